// Length-prefixed sections: the written length, skipping what a reader does not know, and damaged
// lengths.
#include "KqArchiveTestSupport.h"

#include <functional>

namespace
{

std::uint32_t U32At(const Bytes& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

} // namespace

using ArchiveSection = ArchiveTest;

TEST_F(ArchiveSection, ALengthCountsItselfAndTheContent)
{
    CKqArchiveBase archive;
    {
        CArchiveWriteProtector section(&archive);
        ASSERT_TRUE(section.StartArchive());
        archive.AddData(42);
        ASSERT_TRUE(section.FitStatus(true));
    }
    archive.AddData(7);
    const Bytes bytes = DataOf(archive);
    ASSERT_EQ(12u, bytes.size());
    EXPECT_EQ(8u, U32At(bytes, 0));

    // A reader that reads nothing inside is moved past the section.
    archive.SeekToStart();
    {
        CArchiveReadProtector section(&archive);
        ASSERT_TRUE(section.StartArchive());
        EXPECT_FALSE(section.FitStatus(true));
    }
    int after = 0;
    ASSERT_TRUE(archive.ReadData(after));
    EXPECT_EQ(7, after);

    // A reader that reads all of it stays where it is.
    archive.SeekToStart();
    {
        CArchiveReadProtector section(&archive);
        ASSERT_TRUE(section.StartArchive());
        int inside = 0;
        ASSERT_TRUE(archive.ReadData(inside));
        EXPECT_EQ(42, inside);
        EXPECT_TRUE(section.FitStatus(true));
    }
    EXPECT_EQ(8, archive.GetCurPos());
}

TEST_F(ArchiveSection, AReaderThatReadsTooMuchIsMovedBackToTheSectionsEnd)
{
    CKqArchiveBase archive;
    CArchiveWriteProtector section(&archive);
    section.StartArchive();
    archive.AddData(static_cast<short>(1));
    section.FitStatus(true);
    archive.AddData(static_cast<short>(2));
    archive.SeekToStart();
    CArchiveReadProtector reader(&archive);
    reader.StartArchive();
    int tooWide = 0;
    ASSERT_TRUE(archive.ReadData(tooWide));
    EXPECT_FALSE(reader.FitStatus(true));
    short next = 0;
    ASSERT_TRUE(archive.ReadData(next));
    EXPECT_EQ(2, next);
}

TEST_F(ArchiveSection, NestedSectionsAndLengthsAcrossNodeBoundaries)
{
    // Node sizes that put the length fields across node boundaries.
    for (unsigned nodeSize : {1u, 2u, 3u, 5u, 7u, 1024u})
    {
        CKqArchiveBase archive(nodeSize);
        archive.AddChar('x');
        CArchiveWriteProtector outer(&archive);
        outer.StartArchive();
        archive.AddData(CString(L"outer"));
        CArchiveWriteProtector inner(&archive);
        inner.StartArchive();
        archive.AddData(1.25);
        inner.FitStatus(true);
        outer.FitStatus(true);
        archive.AddData(99);

        const Bytes bytes = DataOf(archive);
        EXPECT_EQ(4u + 9u + 12u, U32At(bytes, 1)) << nodeSize;
        EXPECT_EQ(12u, U32At(bytes, 1 + 4 + 9)) << nodeSize;

        archive.SeekToStart();
        char x = 0;
        ASSERT_TRUE(archive.ReadChar(x));
        CArchiveReadProtector reader(&archive);
        reader.StartArchive();
        CString text;
        ASSERT_TRUE(archive.ReadData(text));
        EXPECT_STREQ(L"outer", text);
        EXPECT_FALSE(reader.FitStatus(true)) << "the inner section is skipped unread";
        int last = 0;
        ASSERT_TRUE(archive.ReadData(last));
        EXPECT_EQ(99, last) << nodeSize;
    }
}

TEST_F(ArchiveSection, DamagedLengthsCannotHoldAReaderInPlace)
{
    struct Case
    {
        std::uint32_t length;
        int expectedPos;
    };
    // The data: a length and 8 more bytes. Too small a length still moves past the field; too large
    // a one ends at the end of the data.
    for (const Case c : {Case{0, 4}, Case{3, 4}, Case{0xFFFFFFFFu, 12}, Case{0x80000000u, 12}})
    {
        CKqArchiveBase archive;
        archive.AddData(static_cast<unsigned long>(c.length));
        archive.AddData(1);
        archive.AddData(2);
        archive.SeekToStart();
        CArchiveReadProtector reader(&archive);
        ASSERT_TRUE(reader.StartArchive());
        EXPECT_FALSE(reader.FitStatus(true));
        EXPECT_EQ(c.expectedPos, archive.GetCurPos()) << c.length;
    }
    // A length that cannot even be read.
    CKqArchiveBase tiny;
    unsigned char* two = RecordedCopy({1, 0});
    tiny.Attach(two, 2);
    CArchiveReadProtector reader(&tiny);
    ASSERT_TRUE(reader.StartArchive());
    EXPECT_FALSE(reader.FitStatus(true));
    EXPECT_TRUE(tiny.IsEnd());
}

TEST_F(ArchiveSection, GuardsWithoutAnArchiveDoNothing)
{
    CArchiveWriteProtector writer(nullptr);
    EXPECT_FALSE(writer.StartArchive());
    EXPECT_FALSE(writer.FitStatus(true));
    CArchiveReadProtector reader(nullptr);
    EXPECT_FALSE(reader.StartArchive());
    EXPECT_FALSE(reader.FitStatus(true));
}

TEST_F(ArchiveSection, AGuardWhoseArchiveLetItsDataGoWritesNothing)
{
    // What happens to the archive between StartArchive and FitStatus; each leaves other data, or none,
    // where the section was.
    const Bytes other(16, 0xEE);
    struct Case
    {
        const char* name;
        std::function<void(CKqArchiveBase&)> change;
        // Another archive that the change gave the data to, whose bytes must stay too.
        const CKqArchiveBase* taker = nullptr;
    };
    CKqArchiveBase keeper;
    const Case cases[] = {
        {"released", [](CKqArchiveBase& archive) { archive.Release(); }},
        {"released and refilled",
         [&](CKqArchiveBase& archive)
         {
             archive.Release();
             Write(archive, other);
         }},
        {"detached", [](CKqArchiveBase& archive) { archive.Detach(); }},
        {"detached and refilled",
         [&](CKqArchiveBase& archive)
         {
             archive.Detach();
             Write(archive, other);
         }},
        {"attached to a buffer",
         [&](CKqArchiveBase& archive)
         {
             unsigned char* buffer = RecordedCopy(other);
             archive.Attach(buffer, static_cast<unsigned>(other.size()));
         }},
        {"attached to another archive",
         [&](CKqArchiveBase& archive)
         {
             CKqArchiveBase source;
             Write(source, other);
             archive.Attach(source);
         }},
        {"handed to another archive",
         [&](CKqArchiveBase& archive)
         {
             CKqArchiveBase taker;
             taker.Attach(archive);
             Write(archive, other);
         }},
        {"handed to another archive that still holds it",
         [&](CKqArchiveBase& archive)
         {
             keeper.Attach(archive);
             Write(archive, other);
         },
         &keeper},
    };
    for (const Case& c : cases)
    {
        for (unsigned nodeSize : {2u, 16u, 1024u})
        {
            CKqArchiveBase archive(nodeSize);
            archive.AddChar('x');
            CArchiveWriteProtector section(&archive);
            ASSERT_TRUE(section.StartArchive());
            archive.AddData(42);
            c.change(archive);
            const Bytes before = DataOf(archive);
            const Bytes takerBefore = c.taker ? DataOf(*c.taker) : Bytes();
            EXPECT_FALSE(section.FitStatus(true)) << c.name << ", nodes of " << nodeSize;
            EXPECT_EQ(before, DataOf(archive)) << c.name << ", nodes of " << nodeSize;
            if (c.taker)
            {
                EXPECT_EQ(takerBefore, DataOf(*c.taker)) << c.name << ", nodes of " << nodeSize;
            }
        }
    }
}

TEST_F(ArchiveSection, AGuardWhoseNodesWereCutOffWritesNothing)
{
    for (unsigned nodeSize : {1u, 4u, 6u})
    {
        CKqArchiveBase archive(nodeSize);
        Write(archive, {1, 2, 3, 4});
        CArchiveWriteProtector section(&archive);
        ASSERT_TRUE(section.StartArchive());
        archive.AddData(42);
        // The caller takes over every node after the first, frees them and writes on.
        auto* root = const_cast<CKqArchiveBase::CArchiveNode*>(archive.GetArchiveRootNode());
        CKqArchiveBase::CArchiveNode* rest = root->GetNextStringNode();
        root->ClearNextStringNode();
        CKQMemoryManager::Instance()->RemoveMemoryInfo(rest, kTestTag, __LINE__);
        delete rest;
        Write(archive, Bytes(16, 0xEE));
        const Bytes before = DataOf(archive);
        EXPECT_FALSE(section.FitStatus(true)) << "nodes of " << nodeSize;
        EXPECT_EQ(before, DataOf(archive)) << "nodes of " << nodeSize;
    }
}

TEST_F(ArchiveSection, AGuardStaysStaleThroughBillionsOfReleases)
{
    CKqArchiveBase archive;
    CArchiveWriteProtector section(&archive);
    ASSERT_TRUE(section.StartArchive());
    archive.AddData(42);
    // The section's nodes live on in the taker, so a guard that forgot the hand-over would find them
    // still in place.
    CKqArchiveBase taker;
    taker.Attach(archive);
    // With the hand-over, as many changes of the chain as a 32-bit count takes to come round.
    constexpr std::uint64_t kRound = std::uint64_t{1} << 32;
    for (std::uint64_t i = 1; i < kRound; ++i)
        archive.Release();
    const Bytes refill(16, 0xEE);
    Write(archive, refill);
    const Bytes taken = DataOf(taker);
    EXPECT_FALSE(section.FitStatus(true));
    EXPECT_EQ(refill, DataOf(archive));
    EXPECT_EQ(taken, DataOf(taker));
}
