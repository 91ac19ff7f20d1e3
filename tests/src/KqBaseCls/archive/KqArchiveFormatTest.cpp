// The archive's byte format: the bytes of every typed value, texts in their three encodings, reading
// back, and lengths that the data cannot hold.
#include "KqArchiveTestSupport.h"

#include <string>
#include <vector>

namespace
{

// Fixes the archive's byte layout by comparing written content with hand-built byte lists, then
// reading it back through the same archive. Le32 supplies the four-byte lengths that stand before
// texts and arrays. Reader starts from the other end and puts chosen bytes, also cut or oversized
// ones, in front of the read methods. CCountingArchive checks that typed calls reach the virtual
// raw pair. Fields carry no type tag, so reads must follow the order of the writes, after
// SeekToStart.
Bytes Le32(std::uint32_t value)
{
    return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

// An archive over the given bytes, read from the start.
struct Reader
{
    // Attach gets the pointer from RecordedCopy and not bytes.data(), because tests pass
    // temporaries that are gone once the Reader is built.
    explicit Reader(const Bytes& bytes)
    {
        unsigned char* copy = RecordedCopy(bytes);
        archive.Attach(copy, static_cast<unsigned>(bytes.size()));
    }
    CKqArchiveBase archive;
};

// Counts the bytes that pass through the two raw operations, which every typed value must use.
class CCountingArchive : public CKqArchiveBase
{
public:
    using CKqArchiveBase::AddData;
    using CKqArchiveBase::ReadData;
    // Adds up the size requested, then forwards to the base. The using lines above are needed
    // because declaring one AddData here would hide the typed overloads of the base.
    void AddData(const void* data, unsigned size) override
    {
        written += size;
        CKqArchiveBase::AddData(data, size);
    }
    // Counts before the base call, so a read that fails still adds its full requested size.
    bool ReadData(void* data, unsigned size) const override
    {
        read += size;
        return CKqArchiveBase::ReadData(data, size);
    }
    std::size_t written = 0;
    // Mutable because ReadData is const and still has to count.
    mutable std::size_t read = 0;
};

} // namespace

using ArchiveFormat = ArchiveTest;

TEST_F(ArchiveFormat, WritesEachTypeWithItsFixedWidthLittleEndian)
{
    CKqArchiveBase archive;
    archive.AddData(static_cast<int>(-2));
    archive.AddData(1.5);
    archive.AddData(static_cast<long>(0x11223344));
    archive.AddData(static_cast<short>(0x5566));
    archive.AddData(static_cast<signed char>(-1));
    archive.AddData(static_cast<unsigned long>(0xA1B2C3D4));
    archive.AddData(static_cast<unsigned short>(0xBEEF));
    archive.AddData(static_cast<unsigned char>(0x7F));
    archive.AddChar('Z');
    // The overloads for two and three doubles write the values back to back with no count before
    // them, 16 and 24 bytes.
    archive.AddData(1.0, -2.0);
    archive.AddData(0.0, 0.5, 2.0);
    // 1.5 is 0x3FF8000000000000 as an IEEE double, so in little-endian order the six zero bytes
    // come first and F8 3F last.
    const Bytes onePointFive = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    const Bytes one = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, minusTwo = {0, 0, 0, 0, 0, 0, 0, 0xC0};
    const Bytes zero = Bytes(8, 0), half = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}, two = {0, 0, 0, 0, 0, 0, 0, 0x40};
    // The parts add up to 67 bytes with no padding between them; int and long take four bytes
    // each, and -2 is stored in two's complement as FE FF FF FF.
    const Bytes expected = Concat({{0xFE, 0xFF, 0xFF, 0xFF},
                                   onePointFive,
                                   {0x44, 0x33, 0x22, 0x11},
                                   {0x66, 0x55},
                                   {0xFF},
                                   {0xD4, 0xC3, 0xB2, 0xA1},
                                   {0xEF, 0xBE},
                                   {0x7F},
                                   {'Z'},
                                   one,
                                   minusTwo,
                                   zero,
                                   half,
                                   two});
    EXPECT_EQ(expected, DataOf(archive));

    archive.SeekToStart();
    int i = 0;
    double d = 0, d1 = 0, d2 = 0, d3 = 0;
    long l = 0;
    short s = 0;
    signed char sc = 0;
    unsigned long ul = 0;
    unsigned short us = 0;
    unsigned char uc = 0;
    char c = 0;
    // && runs left to right and stops at the first failure, so the reads keep the order of the
    // writes. ASSERT ends the test here, since one failed read would leave the later values unset.
    ASSERT_TRUE(archive.ReadData(i) && archive.ReadData(d) && archive.ReadData(l) && archive.ReadData(s) &&
                archive.ReadData(sc) && archive.ReadData(ul) && archive.ReadData(us) &&
                archive.ReadData(uc) && archive.ReadChar(c));
    EXPECT_EQ(-2, i);
    EXPECT_EQ(1.5, d);
    EXPECT_EQ(0x11223344, l);
    EXPECT_EQ(0x5566, s);
    EXPECT_EQ(-1, sc);
    EXPECT_EQ(0xA1B2C3D4ul, ul);
    EXPECT_EQ(0xBEEF, us);
    EXPECT_EQ(0x7F, uc);
    EXPECT_EQ('Z', c);
    ASSERT_TRUE(archive.ReadData(d1, d2));
    EXPECT_EQ(1.0, d1);
    EXPECT_EQ(-2.0, d2);
    ASSERT_TRUE(archive.ReadData(d1, d2, d3));
    EXPECT_EQ(0.0, d1);
    EXPECT_EQ(0.5, d2);
    EXPECT_EQ(2.0, d3);
    // True only if the reads used up exactly what was written; a type read with the wrong width
    // would leave bytes over or run short.
    EXPECT_TRUE(archive.IsEnd());
}

TEST_F(ArchiveFormat, WritesTextsAsALengthAndTheirBytes)
{
    CKqArchiveBase archive;
    archive.AddData(CString(L"AB"));
    archive.AddData(CString());
    // The length of a wide text counts characters, not bytes: three characters give the prefix 3,
    // followed by six bytes of UTF-16.
    archive.AddData(std::wstring(L"x中y"));
    archive.AddData(std::string("hi"));
    archive.AddData(CString(L"中"));     // code page 936: D6 D0
    archive.AddDataUTF8(CString(L"中")); // UTF-8: E4 B8 AD
    CStringArray texts;
    texts.Add(L"a");
    texts.Add(L"");
    // An array is its element count followed by each element in the form of a single CString, so
    // an empty element still takes four bytes for its length 0.
    archive.AddData(texts);
    const Bytes expected = Concat({Le32(2),
                                   {'A', 'B'},
                                   Le32(0),
                                   Le32(3),
                                   {'x', 0, 0x2D, 0x4E, 'y', 0},
                                   Le32(2),
                                   {'h', 'i'},
                                   Le32(2),
                                   {0xD6, 0xD0},
                                   Le32(3),
                                   {0xE4, 0xB8, 0xAD},
                                   Le32(2),
                                   Le32(1),
                                   {'a'},
                                   Le32(0)});
    EXPECT_EQ(expected, DataOf(archive));

    archive.SeekToStart();
    // The target starts non-empty so that a read which merely left it alone would show.
    CString ab, empty = L"old", ansi, utf8;
    std::wstring wide;
    std::string narrow;
    CStringArray back;
    ASSERT_TRUE(archive.ReadData(ab) && archive.ReadData(empty) && archive.ReadData(wide) &&
                archive.ReadData(narrow) && archive.ReadData(ansi) && archive.ReadDataUTF8(utf8) &&
                archive.ReadData(back));
    EXPECT_STREQ(L"AB", ab);
    EXPECT_TRUE(empty.IsEmpty()) << "a text of length 0 empties the target";
    EXPECT_EQ(L"x中y", wide);
    EXPECT_EQ("hi", narrow);
    EXPECT_STREQ(L"中", ansi);
    EXPECT_STREQ(L"中", utf8);
    ASSERT_EQ(2, back.GetSize());
    EXPECT_STREQ(L"a", back[0]);
    EXPECT_STREQ(L"", back[1]);
}

// Nothing in the data records the encoding. The two characters are stored as six UTF-8 bytes, and
// ReadData accepts those six bytes as code page text. It returns true with the wrong characters,
// so the return value can't reveal the mix-up.
TEST_F(ArchiveFormat, TheAnsiAndUtf8FormsMustBeReadAsWritten)
{
    CKqArchiveBase archive;
    archive.AddDataUTF8(CString(L"工程"));
    archive.SeekToStart();
    CString misread;
    ASSERT_TRUE(archive.ReadData(misread));
    EXPECT_STRNE(L"工程", misread);
}

TEST_F(ArchiveFormat, EmptyTextsEmptyEveryKindOfTarget)
{
    CKqArchiveBase archive;
    // A zero length looks the same in each text form, so four plain zeros serve the four different
    // reads below.
    for (int i = 0; i < 4; ++i)
        archive.AddData(static_cast<unsigned long>(0));
    archive.SeekToStart();
    CString text = L"full";
    std::string narrow = "full";
    std::wstring wide = L"full";
    CString utf8 = L"full";
    ASSERT_TRUE(archive.ReadData(text) && archive.ReadData(narrow) && archive.ReadData(wide) &&
                archive.ReadDataUTF8(utf8));
    EXPECT_TRUE(text.IsEmpty() && narrow.empty() && wide.empty() && utf8.IsEmpty());
}

TEST_F(ArchiveFormat, TextsStopAtTheirFirstZero)
{
    // The first text has length 3 but yields only "a". The read position must still move past all
    // three bytes, or the next length would start at 'b'. The wide text has length 2, meaning four
    // bytes: 'c' and a zero character.
    Reader reader(Concat({Le32(3), {'a', 0, 'b'}, Le32(2), {'c', 0, 0, 0}}));
    std::string narrow;
    std::wstring wide;
    ASSERT_TRUE(reader.archive.ReadData(narrow));
    EXPECT_EQ("a", narrow);
    ASSERT_TRUE(reader.archive.ReadData(wide));
    EXPECT_EQ(L"c", wide);
}

TEST_F(ArchiveFormat, ACutTextLeavesItsTargetAsTheFailureRuleSays)
{
    // Length readable, text cut: the target is empty. Length itself cut: the target is untouched.
    Reader cut(Concat({Le32(10), {'a', 'b'}}));
    CString text = L"old";
    EXPECT_FALSE(cut.archive.ReadData(text));
    EXPECT_TRUE(text.IsEmpty());
    // Two bytes can't hold a four-byte length, so the read fails before it has anything to apply
    // to the target.
    Reader noLength(Bytes{1, 0});
    CString kept = L"old";
    EXPECT_FALSE(noLength.archive.ReadData(kept));
    EXPECT_STREQ(L"old", kept);
    // Claims three elements: the first is whole, the second announces 50 bytes where none are
    // left.
    Reader cutArray(Concat({Le32(3), Le32(1), {'a'}, Le32(50)}));
    CStringArray texts;
    EXPECT_FALSE(cutArray.archive.ReadData(texts));
    // ASSERT, because texts[0] below needs an element to exist.
    ASSERT_EQ(1, texts.GetSize()) << "the elements read before the failure stay";
    EXPECT_STREQ(L"a", texts[0]);
}

TEST_F(ArchiveFormat, ReadingAnArrayReplacesWhatItHeld)
{
    struct Case
    {
        Bytes data;
        bool read;
        std::vector<std::wstring> texts;
    };
    // The last case differs from a single text: when even the count is cut, the array is still
    // emptied, while a CString in the same position keeps its old value.
    const Case cases[] = {
        {Concat({Le32(2), Le32(1), {'a'}, Le32(1), {'b'}}), true, {L"a", L"b"}},
        {Le32(0), true, {}},
        {Concat({Le32(3), Le32(1), {'a'}, Le32(50)}), false, {L"a"}},
        {Bytes{1, 0}, false, {}},
    };
    for (const Case& c : cases)
    {
        CStringArray texts;
        // Three old elements are more than any case delivers, so one left behind would show up in
        // the comparison.
        for (const wchar_t* old : {L"old1", L"old2", L"old3"})
            texts.Add(old);
        EXPECT_EQ(c.read, Reader(c.data).archive.ReadData(texts)) << c.data.size();
        std::vector<std::wstring> held;
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            held.emplace_back(static_cast<const wchar_t*>(texts[i]));
        EXPECT_EQ(c.texts, held) << c.data.size();
    }
}

TEST_F(ArchiveFormat, LengthsBeyondTheDataFailWithoutAllocatingForThem)
{
    // As signed numbers these are -1, the smallest and the largest int. For wide text the length
    // is also doubled into bytes: 0x80000000 * 2 wraps to 0 in 32 bits, so a limit check on the
    // wrapped product would let it through.
    for (std::uint32_t length : {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu})
    {
        const Bytes block = Concat({Le32(length), {'a', 'b', 'c'}});
        CString text = L"x";
        std::string narrow = "x";
        std::wstring wide = L"x";
        CString utf8 = L"x";
        CStringArray texts;
        // A new Reader for each call makes every read start at the length field, whatever the read
        // before it consumed.
        EXPECT_FALSE(Reader(block).archive.ReadData(text)) << length;
        EXPECT_FALSE(Reader(block).archive.ReadData(narrow)) << length;
        EXPECT_FALSE(Reader(block).archive.ReadData(wide)) << length;
        EXPECT_FALSE(Reader(block).archive.ReadDataUTF8(utf8)) << length;
        EXPECT_FALSE(Reader(block).archive.ReadData(texts)) << length;
        // The length itself was readable, so the targets end up empty and don't keep their "x".
        EXPECT_TRUE(text.IsEmpty() && narrow.empty() && wide.empty() && utf8.IsEmpty());
    }
}

TEST_F(ArchiveFormat, EveryTypedValuePassesThroughTheRawOperations)
{
    CCountingArchive archive;
    archive.AddData(1);
    archive.AddData(2.0, 3.0, 4.0);
    archive.AddData(CString(L"abc"));
    archive.AddData(std::wstring(L"de"));
    archive.AddChar('f');
    // In order: the int, three doubles, length and bytes of "abc", length and two wide characters,
    // one char; 44 bytes in all. A value or length that went round the raw AddData would make the
    // sum smaller.
    EXPECT_EQ(4u + 24u + 4u + 3u + 4u + 4u + 1u, archive.written);
    archive.SeekToStart();
    int i = 0;
    double a = 0, b = 0, c = 0;
    CString text;
    std::wstring wide;
    char ch = 0;
    ASSERT_TRUE(archive.ReadData(i) && archive.ReadData(a, b, c) && archive.ReadData(text) &&
                archive.ReadData(wide) && archive.ReadChar(ch));
    // Reading must ask for the same 44 bytes, lengths included, through the raw ReadData.
    EXPECT_EQ(archive.written, archive.read);
}
