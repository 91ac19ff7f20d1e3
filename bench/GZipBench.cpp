// The archive's gzip-wrapped block against zlib called directly with the same stream settings.
#include "KqBench.h"

#include <KqBase.h>
#include <KQMemoryManager.h>

#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kRepetitions = 3;
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kAutoWindowBits = 15 + 32;
constexpr int kMemoryLevel = 8;
constexpr const char* kTag = ".\\Bench\\GZipBench";

// Text-like data, as the library's clients store it: repeated records with changing numbers.
std::vector<unsigned char> Document()
{
    std::string text;
    for (int i = 0; text.size() < (16u << 20); ++i)
        text += "beam B" + std::to_string(i % 977) + " length " + std::to_string(i * 37 % 10007) +
                " section 300x600 concrete C30;\r\n";
    return {text.begin(), text.end()};
}

unsigned long Deflate(const std::vector<unsigned char>& data, unsigned char* stream, std::size_t capacity)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    z.next_in = const_cast<unsigned char*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = stream;
    z.avail_out = static_cast<uInt>(capacity);
    deflate(&z, Z_FINISH);
    const unsigned long produced = z.total_out;
    deflateEnd(&z);
    return produced;
}

unsigned long Inflate(const unsigned char* stream, unsigned long size, unsigned char* out,
                      std::size_t capacity)
{
    z_stream z{};
    inflateInit2(&z, kAutoWindowBits);
    z.next_in = const_cast<unsigned char*>(stream);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out;
    z.avail_out = static_cast<uInt>(capacity);
    inflate(&z, Z_FINISH);
    const unsigned long produced = z.total_out;
    inflateEnd(&z);
    return produced;
}

} // namespace

KQ_BENCH_MEASURE(gzip)
{
    const std::vector<unsigned char> data = Document();
    CKqArchiveBase source(static_cast<unsigned>(data.size()));
    source.AddData(data.data(), static_cast<unsigned>(data.size()));
    auto ours = [&]
    {
        unsigned char* block = nullptr;
        int size = 0;
        source.GetGZipBufData(block, size);
        CKqArchiveBase target;
        target.TryLoadGZipBuf(block, size);
        KqBench::Keep(static_cast<unsigned long long>(target.GetDataLen()));
        CKQMemoryManager::Instance()->RemoveMemoryInfo(block, kTag, __LINE__);
        delete[] block;
    };
    // Like the archive, the plain caller makes a new block for the stream and a new buffer for the data
    // it unpacks, each time.
    auto reference = [&]
    {
        const std::unique_ptr<unsigned char[]> stream(new unsigned char[data.size()]);
        const unsigned long size = Deflate(data, stream.get(), data.size());
        const std::unique_ptr<unsigned char[]> out(new unsigned char[data.size()]);
        KqBench::Keep(Inflate(stream.get(), size, out.get(), data.size()));
    };
    return KqBench::TakingTurns(kRepetitions, ours, reference);
}
