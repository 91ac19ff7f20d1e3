#include "KqKernelGzip.h"

#define ZLIB_CONST
#include <zlib.h>

namespace
{
// Window bits for deflate: 15 (the largest window) plus 16 for a gzip header and trailer.
constexpr int kGzipWindowBits = 15 + 16;
// Window bits for inflate: 15 plus 32 to accept either a gzip or a zlib header.
constexpr int kAutoWindowBits = 15 + 32;
constexpr int kMemoryLevel = 8;
constexpr unsigned char kGzipMagic[] = {0x1f, 0x8b};

bool StartsMember(const z_stream& stream)
{
    return stream.avail_in >= sizeof kGzipMagic && stream.next_in[0] == kGzipMagic[0] &&
           stream.next_in[1] == kGzipMagic[1];
}

// Runs inflate over the whole source; returns Z_OK or the failure status.
int InflateAll(z_stream& stream)
{
    for (;;)
    {
        const int status = inflate(&stream, Z_NO_FLUSH);
        switch (status)
        {
        case Z_STREAM_END:
            if (stream.avail_in == 0)
                return Z_OK;
            if (!StartsMember(stream))
                return Z_DATA_ERROR;
            if (inflateReset(&stream) != Z_OK)
                return Z_STREAM_ERROR;
            break;
        case Z_OK:
            break;
        case Z_BUF_ERROR:
            // No progress: either the target is full or the source ended inside the stream.
            return stream.avail_out == 0 ? Z_BUF_ERROR : Z_DATA_ERROR;
        case Z_MEM_ERROR:
            return Z_MEM_ERROR;
        default:
            return Z_DATA_ERROR;
        }
    }
}
} // namespace

namespace KqKernel
{
namespace Fun
{
int gzcompress(const unsigned char* source, unsigned long sourceLength, unsigned char* target,
               unsigned long* targetLength)
{
    if ((!source && sourceLength) || !target || !targetLength)
        return Z_STREAM_ERROR;
    z_stream stream{};
    int status = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                              Z_DEFAULT_STRATEGY);
    if (status != Z_OK)
        return status;
    stream.next_in = source;
    stream.avail_in = sourceLength;
    stream.next_out = target;
    stream.avail_out = *targetLength;
    status = deflate(&stream, Z_FINISH);
    const unsigned long produced = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return status == Z_OK ? Z_BUF_ERROR : status;
    *targetLength = produced;
    return Z_OK;
}

int gzdecompress(const unsigned char* source, unsigned long sourceLength, unsigned char* target,
                 unsigned long* targetLength)
{
    if (!source || !target || !targetLength)
        return Z_STREAM_ERROR;
    if (sourceLength == 0)
        return Z_DATA_ERROR;
    z_stream stream{};
    stream.next_in = source;
    stream.avail_in = sourceLength;
    int status = inflateInit2(&stream, kAutoWindowBits);
    if (status != Z_OK)
        return status;
    stream.next_out = target;
    stream.avail_out = *targetLength;
    status = InflateAll(stream);
    const unsigned long produced = *targetLength - stream.avail_out;
    inflateEnd(&stream);
    if (status != Z_OK)
        return status;
    *targetLength = produced;
    return Z_OK;
}
} // namespace Fun
} // namespace KqKernel
