// gzip blocks through the kernel library: round trips, RFC 1952 framing, and every way a block can be
// wrong or too large for its target.
#include <KqKernelGzip.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

using namespace KqKernel::Fun;

namespace
{
using Bytes = std::vector<unsigned char>;

// Builds the same bytes for the same size on every run. Each seventh byte comes from bits 16 to 23
// of a linear congruential generator, the others cycle through 'a' to 'e' by index: index 1 gives
// 'b', index 8 gives 'd', index 7 a generated byte. The mix compresses well without being trivial.
Bytes Sample(std::size_t size)
{
    Bytes data(size);
    unsigned state = 12345;
    for (std::size_t i = 0; i < size; ++i)
    {
        state = state * 1103515245 + 12345;
        data[i] = static_cast<unsigned char>((i % 7 == 0) ? (state >> 16) : 'a' + i % 5);
    }
    return data;
}

// The length goes in as the room in the target and comes back as the bytes written, hence the
// final resize. The 64 spare bytes leave room for the gzip framing when the data is tiny or empty.
Bytes Compress(const Bytes& data)
{
    Bytes target(data.size() + 64);
    unsigned long length = static_cast<unsigned long>(target.size());
    EXPECT_EQ(0, gzcompress(data.data(), static_cast<unsigned long>(data.size()), target.data(), &length));
    target.resize(length);
    return target;
}

// Allocates one byte more than the capacity it reports and fills everything with 0xEE, so a write
// just past the end shows up. With capacity 0 the target pointer is therefore still valid. On
// success the resize drops the guard byte; on failure the buffer keeps its capacity + 1 bytes.
int Decompress(const Bytes& block, Bytes& out, std::size_t capacity)
{
    out.assign(capacity + 1, 0xEE);
    unsigned long length = static_cast<unsigned long>(capacity);
    const int status =
        gzdecompress(block.data(), static_cast<unsigned long>(block.size()), out.data(), &length);
    EXPECT_EQ(0xEE, out[capacity]) << "wrote past the capacity";
    if (status == 0)
        out.resize(length);
    else
        EXPECT_EQ(capacity, length) << "a failure leaves the length unchanged";
    return status;
}
} // namespace

TEST(KernelGzip, RoundTripsAndWritesAGzipMember)
{
    for (std::size_t size : {0u, 1u, 1000u, 300000u})
    {
        const Bytes data = Sample(size);
        const Bytes block = Compress(data);
        // A gzip member has at least a 10-byte header and an 8-byte trailer, so the trailer
        // indexing below cannot run before the start of the block.
        ASSERT_GE(block.size(), 18u);
        EXPECT_EQ(0x1f, block[0]);
        EXPECT_EQ(0x8b, block[1]);
        EXPECT_EQ(8, block[2]) << "deflate";
        // The trailer holds the CRC-32 and the length, little-endian (RFC 1952, 2.3.1).
        const uLong crc = crc32(0, data.data(), static_cast<uInt>(data.size()));
        const std::size_t n = block.size();
        // Only the top byte is widened before its shift: shifted by 24 as an int it could reach
        // the sign bit, while the lower three bytes fit.
        EXPECT_EQ(crc, block[n - 8] | block[n - 7] << 8 | block[n - 6] << 16 | uLong(block[n - 5]) << 24);
        EXPECT_EQ(size,
                  block[n - 4] | block[n - 3] << 8 | block[n - 2] << 16 | std::size_t(block[n - 1]) << 24);
        Bytes out;
        ASSERT_EQ(0, Decompress(block, out, size));
        EXPECT_EQ(data, out);
    }
}

TEST(KernelGzip, TargetsTooSmallFail)
{
    const Bytes data = Sample(5000);
    const Bytes block = Compress(data);
    // One byte less than the compressed size just proven sufficient, so this is the tightest
    // target that has to fail. The length must come back untouched, as it does for a failed
    // decompression.
    Bytes small(block.size() - 1);
    unsigned long length = static_cast<unsigned long>(small.size());
    EXPECT_NE(0, gzcompress(data.data(), 5000, small.data(), &length));
    EXPECT_EQ(small.size(), length);

    Bytes out;
    EXPECT_EQ(0, Decompress(block, out, data.size())) << "an exact fit succeeds";
    EXPECT_EQ(Z_BUF_ERROR, Decompress(block, out, data.size() - 1));
    EXPECT_EQ(Z_BUF_ERROR, Decompress(block, out, 0));
}

TEST(KernelGzip, DamagedBlocksFail)
{
    const Bytes data = Sample(5000);
    const Bytes good = Compress(data);
    struct Case
    {
        const char* what;
        Bytes block;
    };
    Bytes badCrc = good;
    // The CRC occupies the bytes from size - 8 to size - 5, so this changes its third byte and
    // leaves the compressed data intact.
    badCrc[good.size() - 6] ^= 0x40;
    Bytes badLength = good;
    // Third byte of the stored length: flipping its lowest bit turns 5000 into 70536, while the
    // CRC still matches.
    badLength[good.size() - 2] ^= 0x01;
    Bytes badBody = good;
    badBody[good.size() / 2] ^= 0xFF;
    Bytes trailing = good;
    trailing.push_back('x');
    const Case cases[] = {
        {"cut in the body", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"cut in the trailer", Bytes(good.begin(), good.end() - 3)},
        {"header only", Bytes(good.begin(), good.begin() + 10)},
        {"wrong CRC", badCrc},
        {"wrong length", badLength},
        {"damaged body", badBody},
        {"bytes after the member", trailing},
        {"not compressed at all", Bytes(data.begin(), data.begin() + 100)},
        {"one byte", Bytes{0x1f}},
    };
    for (const Case& c : cases)
    {
        Bytes out;
        // Twice the original size gives room for the whole undamaged text, so a wrong CRC or
        // length cannot be mistaken for a target that is too small.
        EXPECT_NE(0, Decompress(c.block, out, data.size() * 2)) << c.what;
    }
    unsigned long length = 10;
    unsigned char target[10];
    EXPECT_NE(0, gzdecompress(good.data(), 0, target, &length)) << "empty source";
    EXPECT_NE(0, gzdecompress(nullptr, 5, target, &length));
    EXPECT_NE(0, gzcompress(data.data(), 5, nullptr, &length));
    EXPECT_NE(0, gzcompress(data.data(), 5, target, nullptr));
}

TEST(KernelGzip, ReadsConcatenatedMembersAndZlibStreams)
{
    const Bytes first = Sample(3000);
    const Bytes second(2000, 'z');
    Bytes joined = Compress(first);
    const Bytes tail = Compress(second);
    joined.insert(joined.end(), tail.begin(), tail.end());
    Bytes out;
    // The capacity is exactly 3000 + 2000. Stopping after the first member would also return data,
    // but only 3000 bytes, which the comparison below would catch.
    ASSERT_EQ(0, Decompress(joined, out, 5000));
    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(expected, out);

    // zlib's compress writes a zlib header and an Adler-32 trailer instead of gzip framing; the
    // same decompression call has to recognise both.
    Bytes zlibStream(compressBound(3000));
    uLongf zlibLength = static_cast<uLongf>(zlibStream.size());
    ASSERT_EQ(Z_OK, compress(zlibStream.data(), &zlibLength, first.data(), 3000));
    zlibStream.resize(zlibLength);
    ASSERT_EQ(0, Decompress(zlibStream, out, 3000));
    EXPECT_EQ(first, out);
}

TEST(KernelGzip, MutatedBlocksNeverOverrunTheTarget)
{
    // Seeded, bounded: bit flips, cuts, insertions and overwritten header and trailer bytes.
    const Bytes data = Sample(20000);
    const Bytes good = Compress(data);
    // The standard fixes this generator's sequence, so a given seed repeats the same mutations on
    // every run and a failure can be reproduced.
    std::minstd_rand random(1952);
    constexpr int kMutations = 3000;
    int accepted = 0;
    for (int i = 0; i < kMutations; ++i)
    {
        Bytes block = good;
        const std::size_t at = random() % block.size();
        switch (i % 4)
        {
        case 0:
            block[at] ^= static_cast<unsigned char>(1 << (random() % 8));
            break;
        case 1:
            // The position is below the block's size, so this always shortens the block, and
            // position 0 leaves it empty.
            block.resize(at);
            break;
        case 2:
            block.insert(block.begin() + static_cast<std::ptrdiff_t>(at),
                         static_cast<unsigned char>(random()));
            break;
        default:
            // Overwrites one of the ten header bytes and one of the eight trailer bytes, leaving
            // the compressed body alone.
            block[random() % 10] = static_cast<unsigned char>(random());
            block[block.size() - 1 - random() % 8] = static_cast<unsigned char>(random());
            break;
        }
        Bytes out;
        // Cycles through 20000, 10000 and 6666 bytes. The cycle of three against the four kinds of
        // mutation pairs each kind with each capacity. Decompress checks the guard byte on every
        // call, whether the block is accepted or not.
        const std::size_t capacity = data.size() / (1 + i % 3);
        if (Decompress(block, out, capacity) == 0)
        {
            ++accepted;
            EXPECT_LE(out.size(), capacity);
        }
    }
    // A flipped bit in the header's flags or time can leave the stream valid; anything in the body
    // or the trailer is caught by the CRC and the length.
    EXPECT_LT(accepted, kMutations / 10);
}
