// KqMfc::Fun's whole text files and INI values on real files.
#include "KqFilesTestSupport.h"

namespace
{
// "工程" in code page 936 and in UTF-8.
const Bytes kGbk = {0xB9, 0xA4, 0xB3, 0xCC};
const Bytes kUtf8 = {0xE5, 0xB7, 0xA5, 0xE7, 0xA8, 0x8B};
// The same two characters in UTF-16, low byte first: U+5DE5 is stored as E5 5D and U+7A0B as 0B
// 7A.
const Bytes kUtf16 = {0xE5, 0x5D, 0x0B, 0x7A};

// Strings byte runs together in order, so that a case can be spelled as mark, text and stray
// bytes.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace

using KqMfcFunTextFiles = FilesTest;

TEST_F(KqMfcFunTextFiles, SavesAndAppendsAnsiTextWithoutMark)
{
    const CString path = Path(L"out.txt");
    EXPECT_TRUE(KqMfc::Fun::SaveFileContent(path, L"工程"));
    EXPECT_EQ(kGbk, ReadBytes(path));
    EXPECT_TRUE(KqMfc::Fun::AppendCString2File(path, L"ab"));
    EXPECT_EQ(Join({kGbk, {'a', 'b'}}), ReadBytes(path));
    EXPECT_TRUE(KqMfc::Fun::SaveFileContent(path, L"x"));
    EXPECT_EQ((Bytes{'x'}), ReadBytes(path)) << "saving truncates";
    EXPECT_TRUE(KqMfc::Fun::AppendCString2File(Path(L"new.txt"), L"工程"));
    EXPECT_EQ(kGbk, ReadBytes(Path(L"new.txt"))) << "appending creates a missing file";
    // A missing file is created, but a missing folder is not.
    EXPECT_FALSE(KqMfc::Fun::SaveFileContent(Path(L"no\\such\\folder.txt"), L"x"));
    EXPECT_FALSE(KqMfc::Fun::AppendCString2File(Path(L"no\\such\\folder.txt"), L"x"));
}

TEST_F(KqMfcFunTextFiles, ReadsEachEncodingByItsMarkOrItsBytes)
{
    // A null "plain" means that File2CString must succeed but its text is not compared. In the
    // big-endian cases 00 01 F6 00 lies beyond the first plane and becomes the pair D83D DE00,
    // while 00 11 00 00 is above the last code point, 10FFFF, and becomes FFFD. The single byte
    // that ends "utf16-be" is dropped like the one in "utf16-odd".
    const struct
    {
        const wchar_t* name;
        Bytes bytes;
        const wchar_t* plain; // File2CString
        const wchar_t* more;  // File2CStringMore
    } cases[] = {
        {L"ansi", kGbk, L"工程", L"工程"},
        {L"utf16", Join({{0xFF, 0xFE}, kUtf16}), L"工程", L"工程"},
        {L"utf16-odd", Join({{0xFF, 0xFE}, kUtf16, {0x41}}), L"工程", L"工程"}, // the odd byte is dropped
        {L"mark-only", {0xFF, 0xFE}, L"", L""},
        {L"utf8-mark", Join({{0xEF, 0xBB, 0xBF}, kUtf8}), nullptr, L"工程"},
        {L"ascii", {'a', 'b'}, L"ab", L"ab"},
        {L"empty", {}, L"", L""},
        {L"utf16-be", {0xFE, 0xFF, 0x5D, 0xE5, 0x7A, 0x0B, 0x00}, nullptr, L"工程"},
        {L"utf32-be",
         {0, 0, 0xFE, 0xFF, 0, 0, 0x5D, 0xE5, 0, 1, 0xF6, 0x00, 0, 0x11, 0, 0},
         nullptr,
         L"工\xD83D\xDE00\xFFFD"}, // a character beyond the first plane, and one beyond Unicode
    };
    for (const auto& c : cases)
    {
        const CString path = Path(c.name);
        WriteBytes(path, c.bytes);
        // Old text in the argument shows, above all for the empty and mark-only files, that
        // reading replaces it.
        CString text = L"stale";
        EXPECT_TRUE(KqMfc::Fun::File2CString(path, text)) << c.name;
        if (c.plain)
        {
            EXPECT_STREQ(c.plain, text) << c.name;
        }
        EXPECT_TRUE(KqMfc::Fun::File2CStringMore(path, text)) << c.name;
        EXPECT_STREQ(c.more, text) << c.name;
    }

    // UTF-8 without a mark: recognised by its bytes, and misread as ANSI by the plain reader.
    const CString utf8 = Path(L"utf8");
    WriteBytes(utf8, kUtf8);
    CString text;
    ASSERT_TRUE(KqMfc::Fun::File2CStringMore(utf8, text));
    EXPECT_STREQ(L"工程", text);
    ASSERT_TRUE(KqMfc::Fun::File2CString(utf8, text));
    EXPECT_STRNE(L"工程", text);

    text = L"stale";
    EXPECT_FALSE(KqMfc::Fun::File2CString(Path(L"missing"), text));
    // A failed read also clears the argument, so a caller who ignores the result does not go on
    // with old text.
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(KqMfc::Fun::File2CStringMore(Path(L""), text));
}

TEST_F(KqMfcFunTextFiles, ReadsAndWritesIniValuesOnlyInExistingFiles)
{
    const CString ini = Path(L"settings.ini");
    CString value = L"stale";
    // Writing needs an existing file. The Windows profile functions would create one by
    // themselves, so the refusal has to come from WriteIniFileInfo.
    EXPECT_FALSE(KqMfc::Fun::WriteIniFileInfo(L"Main", L"Key", L"v", ini));
    EXPECT_FALSE(Exists(ini)) << "the file is never created";
    EXPECT_FALSE(KqMfc::Fun::ReadIniFileInfo(L"Main", L"Key", value, ini));

    WriteText(ini, "[Main]\r\nSentinel=error\r\n");
    EXPECT_TRUE(KqMfc::Fun::WriteIniFileInfo(L"Main", L"Key", L"工程值", ini));
    EXPECT_TRUE(KqMfc::Fun::ReadIniFileInfo(L"Main", L"Key", value, ini));
    EXPECT_STREQ(L"工程值", value);
    EXPECT_FALSE(KqMfc::Fun::ReadIniFileInfo(L"Main", L"Missing", value, ini));
    // The word "error" as a value cannot be told from a missing key, so it is no use as a stored
    // setting.
    EXPECT_FALSE(KqMfc::Fun::ReadIniFileInfo(L"Main", L"Sentinel", value, ini))
        << "a stored error reads as missing";

    const CString longValue(L'v', 1500);
    EXPECT_TRUE(KqMfc::Fun::WriteIniFileInfo(L"Main", L"Long", longValue, ini));
    EXPECT_TRUE(KqMfc::Fun::ReadIniFileInfo(L"Main", L"Long", value, ini));
    // Of the 1500 characters 999 come back, and the result is still TRUE: a long value is cut
    // without notice.
    EXPECT_EQ(999, value.GetLength());
}
