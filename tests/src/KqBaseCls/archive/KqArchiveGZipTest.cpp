// The gzip-wrapped block: when data is wrapped, its header, loading it back, and blocks that are cut,
// damaged or lie about their length.
#include "KqArchiveTestSupport.h"

#include <random>

namespace
{

// Takes content through GetGZipBufData and back through TryLoadGZipBuf, and fixes the layout of a
// wrapped block: six marker bytes, the original length in four little-endian bytes, then the gzip
// stream from offset 10. Content that is small or doesn't shrink is passed on raw, unless it
// begins with the marker itself. BlockOf and Loaded do the two directions and check who owns the
// memory on the way.
const Bytes kMarker = {'#', 'G', 'Z', 'I', 'P', '#'};

// An empty archive gives a null block and size 0; size starts at -1 to prove that it gets set.
// Otherwise the block is registered with the memory manager and belongs to the caller, so it is
// copied out before FreeBlock releases it.
Bytes BlockOf(CKqArchiveBase& archive)
{
    unsigned char* block = nullptr;
    int size = -1;
    EXPECT_TRUE(archive.GetGZipBufData(block, size));
    if (!block)
    {
        EXPECT_EQ(0, size);
        return {};
    }
    EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(block));
    Bytes bytes(block, block + size);
    FreeBlock(block);
    return bytes;
}

// Loads from a copy because TryLoadGZipBuf takes a non-const pointer, and compares afterwards to
// show that the input wasn't altered. Pass ok where the result matters, since the returned bytes
// alone don't tell a refused block from an empty one.
Bytes Loaded(const Bytes& block, bool* ok = nullptr)
{
    CKqArchiveBase archive;
    Bytes copy = block;
    const bool loaded = archive.TryLoadGZipBuf(copy.data(), static_cast<int>(copy.size()));
    if (ok)
        *ok = loaded;
    EXPECT_EQ(block, copy) << "the caller keeps its block unchanged";
    return DataOf(archive);
}

// A fixed seed gives the same bytes on every run, since the standard defines the sequence of
// mt19937.
Bytes RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(random());
    return bytes;
}

} // namespace

using ArchiveGZip = ArchiveTest;

TEST_F(ArchiveGZip, SmallAndIncompressibleDataTravelsAsItIs)
{
    CKqArchiveBase empty;
    EXPECT_TRUE(BlockOf(empty).empty());

    // Two separate reasons to stay raw: 31 zeros would compress but are too few, while 1000 random
    // bytes are enough but don't get smaller.
    for (const Bytes& data : {Bytes(31, 0), RandomBytes(1000, 1)})
    {
        CKqArchiveBase archive;
        Write(archive, data);
        const Bytes block = BlockOf(archive);
        EXPECT_EQ(data, block) << data.size() << " bytes";
        EXPECT_EQ(data, Loaded(block));
    }
}

TEST_F(ArchiveGZip, CompressibleDataIsWrappedWithTheMarkerAndItsLength)
{
    const struct
    {
        std::size_t size;
        Bytes length;
        // Exclusive limit for the whole block. For 32 bytes it is 42, so the gzip stream alone
        // must be shorter than the data.
        std::size_t below;
    } cases[] = {
        {4000, {0xA0, 0x0F, 0, 0}, 200},
        // The smallest data that is wrapped (31 bytes travel as they are).
        {32, {0x20, 0, 0, 0}, 32 + 10},
    };
    for (const auto& c : cases)
    {
        CKqArchiveBase archive;
        Write(archive, Bytes(c.size, 0));
        const Bytes block = BlockOf(archive);
        // Guards the reads of block[10] and block[11] below.
        ASSERT_GT(block.size(), 11u) << c.size;
        EXPECT_EQ(Concat({kMarker, c.length}), Bytes(block.begin(), block.begin() + 10)) << c.size;
        EXPECT_LT(block.size(), c.below) << c.size;
        EXPECT_EQ(0x1F, block[10]) << "a gzip stream follows";
        EXPECT_EQ(0x8B, block[11]);
        EXPECT_EQ(Bytes(c.size, 0), Loaded(block)) << c.size;
    }
}

TEST_F(ArchiveGZip, DataThatBeginsWithTheMarkerIsAlwaysWrapped)
{
    // Short, incompressible or both: raw, it would be taken for a wrapped block and not load back.
    for (const Bytes& data :
         {kMarker, Concat({kMarker, {1, 2, 3, 4, 5}}), Concat({kMarker, RandomBytes(5000, 2)})})
    {
        CKqArchiveBase archive;
        Write(archive, data);
        const Bytes block = BlockOf(archive);
        ASSERT_GE(block.size(), 10u);
        EXPECT_EQ(kMarker, Bytes(block.begin(), block.begin() + 6));
        bool ok = false;
        EXPECT_EQ(data, Loaded(block, &ok)) << data.size() << " bytes";
        EXPECT_TRUE(ok);
    }
}

TEST_F(ArchiveGZip, LoadsPlainBlocksOfAnySize)
{
    // 5 and 6 lie on either side of having enough bytes for the marker. Size 0 must load
    // successfully as empty content.
    for (std::size_t size : {0u, 1u, 5u, 6u, 100u})
    {
        const Bytes data = RandomBytes(size, static_cast<unsigned>(size) + 7);
        bool ok = false;
        EXPECT_EQ(data, Loaded(data, &ok)) << size;
        EXPECT_TRUE(ok);
    }
}

TEST_F(ArchiveGZip, RefusesCutDamagedAndLyingBlocksAndKeepsTheOldContent)
{
    CKqArchiveBase source;
    Write(source, Bytes(5000, 'k'));
    const Bytes good = BlockOf(source);
    // Damage starts at offset 12, behind the two gzip signature bytes, so the block still looks
    // like gzip and has to be refused for what follows.
    Bytes damaged = good;
    for (std::size_t i = 12; i < damaged.size(); ++i)
        damaged[i] ^= 0x5A;
    Bytes lying = good;
    lying[6] = lying[7] = lying[8] = lying[9] = 0xFF; // 4 GB from a few dozen bytes
    // 5000 is 0x1388, so the length field becomes 88 13 00 80, or 0x80001388, which is negative as
    // a signed int.
    Bytes halfLying = good;
    halfLying[9] = 0x80;
    const Bytes cases[] = {
        Bytes(kMarker),                   // no length field
        Concat({kMarker, {1, 0, 0}}),     // a cut length field
        Concat({kMarker, {10, 0, 0, 0}}), // no stream
        damaged,
        lying,
        halfLying,
        Bytes(good.begin(), good.begin() + good.size() / 2), // a cut stream
        Concat({good, {0}}),                                 // bytes after the stream
    };
    for (const Bytes& block : cases)
    {
        CKqArchiveBase archive;
        // 12345 is 0x3039, stored as 39 30 00 00; finding it again shows that a refused load
        // replaced nothing.
        archive.AddData(12345);
        Bytes copy = block;
        EXPECT_FALSE(archive.TryLoadGZipBuf(copy.data(), static_cast<int>(copy.size()))) << block.size();
        EXPECT_EQ((Bytes{0x39, 0x30, 0, 0}), DataOf(archive)) << "the old content stays";
    }
    CKqArchiveBase archive;
    EXPECT_FALSE(archive.TryLoadGZipBuf(nullptr, 10));
    EXPECT_FALSE(archive.TryLoadGZipBuf(const_cast<unsigned char*>(good.data()), -1));
}

TEST_F(ArchiveGZip, AWrappedArchiveLoadsIntoOneNodeAndGrowsOnFromThere)
{
    CKqArchiveBase source;
    for (int i = 0; i < 2000; ++i)
        source.AddData(CString(L"工程量清单"));
    const Bytes block = BlockOf(source);
    CKqArchiveBase target;
    Bytes copy = block;
    ASSERT_TRUE(target.TryLoadGZipBuf(copy.data(), static_cast<int>(copy.size())));
    // The first node alone holds the full length and has no successor, although the source was
    // built by 2000 separate writes.
    EXPECT_EQ(source.GetDataLen(), target.GetNodeSize());
    EXPECT_EQ(nullptr, target.GetArchiveRootNode()->GetNextStringNode());
    CString text;
    ASSERT_TRUE(target.ReadData(text));
    EXPECT_STREQ(L"工程量清单", text);
    // The read position stands after the first text, yet the total grows by four: the write
    // appends and doesn't overwrite at that position.
    target.AddData(1);
    EXPECT_EQ(source.GetDataLen() + 4, target.GetDataLen());
}
