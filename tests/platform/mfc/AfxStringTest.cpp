// The string classes through KqAfx.dll: editing, searching, formatting and the ANSI code page 936.
#include <afx.h>
#include <gtest/gtest.h>
#include <climits>
#include <string>

namespace
{
// "中文" in the code page 936 (GBK) and in UTF-16, as independent references.
const char kGbkChinese[] = "\xD6\xD0\xCE\xC4";
// The universal character names keep this text independent of the source encoding: U+4E2D is D6 D0
// and U+6587 is CE C4 in GBK, so two characters stand against four bytes.
const wchar_t kWideChinese[] = L"\u4E2D\u6587";
} // namespace

TEST(AfxString, IsOnePointerAndReadsAsItsText)
{
    CString s(L"abc");
    EXPECT_EQ(sizeof(void*), sizeof(s));
    // The object's own bytes are read as a raw text pointer. That equality is what lets a CString
    // go through the variable arguments of Format, where no conversion operator is applied.
    EXPECT_EQ(s.GetString(), *reinterpret_cast<const wchar_t* const*>(&s));
    EXPECT_STREQ(L"abc", static_cast<LPCTSTR>(s));
    EXPECT_EQ(3, s.GetLength());
    CString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_STREQ(L"", empty.GetString());
    CString fromNull(static_cast<LPCTSTR>(nullptr));
    EXPECT_TRUE(fromNull.IsEmpty());
}

TEST(AfxString, ConvertsThroughTheChineseCodePage)
{
    // The byte values below hold only where the active code page is 936, so the test stops here on
    // other systems.
    ASSERT_EQ(936u, GetACP());
    CStringW wide(kGbkChinese);
    EXPECT_STREQ(kWideChinese, wide);
    CStringA narrow(wide);
    EXPECT_STREQ(kGbkChinese, narrow);
    // The length of a narrow string counts bytes, not characters: two characters of two bytes give
    // 4.
    EXPECT_EQ(4, narrow.GetLength());
    CStringA assigned;
    // Assignment converts too: three wide units become 1 + 2 + 1 bytes.
    assigned = CStringW(L"x\u4E2Dy");
    EXPECT_STREQ("x\xD6\xD0y", assigned);
}

TEST(AfxString, NarrowSearchesStepOverDoubleByteCharacters)
{
    // In GBK the trail byte of U+8868 is 0x5C, the backslash: a naive search would find it.
    CStringA path("\xB1\x5C"
                  "a\\b");
    // The bytes are B1 5C 61 5C 62. Index 1 holds the trail byte and index 3 the real backslash,
    // from either direction of search.
    EXPECT_EQ(3, path.Find('\\'));
    EXPECT_EQ(3, path.ReverseFind('\\'));
    EXPECT_EQ(3, path.FindOneOf("\\/"));
    // A whole double-byte character is found at its lead byte.
    EXPECT_EQ(0, path.Find("\xB1\x5C"));
    EXPECT_EQ(1, path.Replace('\\', '/'));
    EXPECT_STREQ("\xB1\x5C"
                 "a/b",
                 path);
    CStringA trailing("ab\xB1\x5C");
    // The last byte equals the trimmed character, but it belongs to the pair B1 5C. Cutting it
    // would leave a lone lead byte.
    trailing.TrimRight('\\');
    EXPECT_STREQ("ab\xB1\x5C", trailing);
    // A trail byte with the value of a letter is not folded by CompareNoCase ("\x81\x41" vs "\x81\x61").
    EXPECT_NE(0, CStringA("\x81\x41").CompareNoCase("\x81\x61"));
    EXPECT_EQ(0, CStringA("ABC").CompareNoCase("abc"));
    // The literal is split because a following "a" is itself a hex digit and would be taken into
    // the escape.
    CStringA mixed("\x81\x61"
                   "a");
    // Folding the trail byte 61 to 41 would turn the pair into another character, so only the
    // final letter may change.
    mixed.MakeUpper();
    EXPECT_STREQ("\x81\x61"
                 "A",
                 mixed)
        << "a trail byte is not a letter";
    mixed.MakeLower();
    EXPECT_STREQ("\x81\x61"
                 "a",
                 mixed);
}

TEST(AfxString, FormatTakesWideTextStringObjectsAndNumbers)
{
    CString name(L"\u4E2D\u6587");
    CString s;
    // In a wide format %s takes wide text and %S narrow text. The object `name` is passed as it
    // is, and %5.1f pads 2.2 to five places with two spaces.
    s.Format(L"%s|%s|%d|%.3f|%S|%5.1f|%c", L"wide", name, -42, 3.14159, "narrow", 2.24, L'Z');
    EXPECT_STREQ(L"wide|\u4E2D\u6587|-42|3.142|narrow|  2.2|Z", s);
    CStringA a;
    // The narrow Format swaps the two: %s is narrow and %S is wide.
    a.Format("%s/%S/%d", CStringA("n"), L"w", 7);
    EXPECT_STREQ("n/w/7", a);
    // The format may be the string itself.
    s = L"%d-%d";
    s.Format(s, 1, 2);
    EXPECT_STREQ(L"1-2", s);
    // An argument may be the string being formatted.
    s = L"ab";
    // Both arguments point into the buffer being replaced, so the output has to be complete before
    // the old text is overwritten or freed.
    s.Format(L"%s|%s", s, s.GetString() + 1);
    EXPECT_STREQ(L"ab|b", s);
    // Long output grows the buffer.
    s.Format(L"%s%s", std::wstring(3000, L'x').c_str(), L"!");
    // 3000 letters and the mark give 3001, with the mark at index 3000.
    EXPECT_EQ(3001, s.GetLength());
    EXPECT_EQ(L'!', s[3000]);
}

TEST(AfxString, FormatFollowsTheRunTimeLengthModifiers)
{
    struct Case
    {
        CString got;
        const wchar_t* want;
    };
    // Parameters taken by value decay, so literals reach Format as plain pointers, just as in a
    // direct call.
    auto f = [](const wchar_t* format, auto... args)
    {
        CString s;
        s.Format(format, args...);
        return s;
    };
    // The 64-bit values do not fit 32 bits, so a length modifier that was ignored would show in
    // the text. %hs and %ls fix the width of the argument whatever the width of the format.
    const Case cases[] = {
        {f(L"%I64d", -9000000000LL), L"-9000000000"},
        {f(L"%lld", 9000000000LL), L"9000000000"},
        {f(L"%llu", 18446744073709551615ULL), L"18446744073709551615"},
        {f(L"0x%.8x", 0xC0000005u), L"0xc0000005"},
        {f(L"%hs|%ls", "h", L"l"), L"h|l"},
        {f(L"%-4d|%04d", 7, 7), L"7   |0007"},
        {f(L"%g", 0.0001), L"0.0001"},
        {f(L"%%"), L"%"},
        {f(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.want, c.got);
}

TEST(AfxString, SlicesClampOutOfRangeArguments)
{
    const CString s(L"hello");
    // A negative start counts as 0 without shortening the count: Mid(-2, 3) gives "hel", not "h".
    // A count past the end is cut, and a start past the end gives an empty string.
    struct Case
    {
        CString got;
        const wchar_t* want;
    } cases[] = {
        {s.Mid(1, 3), L"ell"},  {s.Mid(-2, 3), L"hel"}, {s.Mid(3, 99), L"lo"},
        {s.Mid(9), L""},        {s.Mid(2), L"llo"},     {s.Left(-1), L""},
        {s.Left(99), L"hello"}, {s.Right(2), L"lo"},    {s.Right(9), L"hello"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.want, c.got);
}

TEST(AfxString, SearchesReportPositionsOrMinusOne)
{
    const CString s(L"a,b,,c");
    EXPECT_EQ(1, s.Find(L','));
    // The commas are at 1, 3 and 4. The result is an index into the whole string, not one relative
    // to the start.
    EXPECT_EQ(3, s.Find(L',', 2));
    EXPECT_EQ(3, s.Find(L",,"));
    EXPECT_EQ(-1, s.Find(L"x"));
    EXPECT_EQ(-1, s.Find(L',', 7));
    // Unlike in Mid, a negative start is not moved to 0: the search fails.
    EXPECT_EQ(-1, s.Find(L',', -1));
    EXPECT_EQ(4, s.ReverseFind(L','));
    EXPECT_EQ(-1, s.ReverseFind(L'z'));
    EXPECT_EQ(1, s.FindOneOf(L";,"));
    EXPECT_EQ(-1, s.FindOneOf(L""));
}

TEST(AfxString, EditsChangeTheTextAndReportCounts)
{
    CString s(L"  one two one  ");
    s.Trim();
    EXPECT_STREQ(L"one two one", s);
    EXPECT_EQ(2, s.Replace(L"one", L"three"));
    EXPECT_STREQ(L"three two three", s);
    // An empty pattern matches nowhere, so the text stays as it is.
    EXPECT_EQ(0, s.Replace(L"", L"x"));
    // A null replacement deletes each match.
    EXPECT_EQ(2, s.Replace(L" ", nullptr));
    EXPECT_STREQ(L"threetwothree", s);
    EXPECT_EQ(4, s.Replace(L"e", nullptr));
    EXPECT_STREQ(L"thrtwothr", s);
    EXPECT_EQ(11, s.Insert(3, L"--"));
    // An index past the end appends: 11 characters become 12.
    EXPECT_EQ(12, s.Insert(99, L'!'));
    EXPECT_STREQ(L"thr--twothr!", s);
    // This removes "--t" and leaves "thrwothr!", nine characters. A start past the end then
    // removes nothing, and a count of 50 from index 7 stops at the end, leaving seven.
    EXPECT_EQ(9, s.Delete(3, 3));
    EXPECT_EQ(9, s.Delete(20, 3));
    EXPECT_EQ(7, s.Delete(7, 50));
    EXPECT_STREQ(L"thrwoth", s);
    s.MakeUpper();
    EXPECT_STREQ(L"THRWOTH", s);
    s.MakeLower();
    EXPECT_STREQ(L"thrwoth", s);
    CString x(L"xxaxx");
    x.Trim(L'x');
    EXPECT_STREQ(L"a", x);
    CString y(L"[(b)]");
    // The argument is a set of characters, not a prefix, and each call returns the string itself
    // so that they chain.
    y.TrimLeft(L"[(").TrimRight(L")]");
    EXPECT_STREQ(L"b", y);
    CString z(L'-', 3);
    z += L"+";
    z += CString(L"=");
    z += L'#';
    EXPECT_STREQ(L"---+=#", z);
    EXPECT_STREQ(L"a-b", L"a" + CString(L"-") + L'b');
    s.SetAt(0, L'H');
    EXPECT_EQ(L'H', s.GetAt(0));
    // Framework exceptions are thrown as pointers, hence the pointer type here.
    EXPECT_THROW(s.GetAt(99), CException*);
}

TEST(AfxString, AppendingAPieceOfItselfIsSafe)
{
    CString s(L"abcdef");
    // The source lies in the buffer that may have to grow, so it must stay readable until it is
    // copied. Six rounds of "bcd" make 6 + 18 = 24.
    for (int i = 0; i < 6; ++i)
        s.Append(s.GetString() + 1, 3);
    EXPECT_EQ(24, s.GetLength());
    EXPECT_STREQ(L"abcdefbcdbcdbcdbcdbcdbcd", s);
    // Index 20 is the "d" that ends the fifth piece, so the assigned tail of its own text is
    // "dbcd".
    s = s.GetString() + 20;
    EXPECT_STREQ(L"dbcd", s);
    s += s;
    EXPECT_STREQ(L"dbcddbcd", s);
}

TEST(AfxString, ComparesOrdinallyAndByCase)
{
    const CString a(L"apple");
    EXPECT_TRUE(a == L"apple");
    EXPECT_TRUE(L"apple" == a);
    EXPECT_TRUE(a != CString(L"Apple"));
    // Comparison goes by code value: "a" is 0x61 and "A" is 0x41.
    EXPECT_TRUE(a > L"Apple");
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
    EXPECT_GT(0, CString(L"ab").Compare(L"abc"));
    EXPECT_EQ(0, a.CompareNoCase(L"APPLE"));
    // U+00E9 is above "z" (0x7A) by value, though a dictionary order would put it before.
    EXPECT_LT(0, CString(L"\u00E9").Compare(L"z"));
}

TEST(AfxString, BuffersAreWrittenDirectly)
{
    CString s;
    wchar_t* p = s.GetBuffer(10);
    wcscpy(p, L"written");
    // Without an argument ReleaseBuffer measures up to the terminator, so the text written must
    // end with one.
    s.ReleaseBuffer();
    EXPECT_EQ(7, s.GetLength());
    EXPECT_STREQ(L"written", s);
    // The length is cut to 3 first, leaving "wri" for the direct write to change.
    p = s.GetBufferSetLength(3);
    p[0] = L'W';
    s.ReleaseBuffer();
    EXPECT_STREQ(L"Wri", s);
    CString e;
    e.GetBuffer(0);
    e.ReleaseBuffer();
    EXPECT_TRUE(e.IsEmpty());
    CString viaApi;
    // The API returns the length without the terminator, which is what ReleaseBuffer must find by
    // itself.
    const DWORD n = GetWindowsDirectoryW(viaApi.GetBuffer(MAX_PATH), MAX_PATH);
    viaApi.ReleaseBuffer();
    EXPECT_EQ(static_cast<int>(n), viaApi.GetLength());
    EXPECT_THROW(s.GetBuffer(-1), CException*);
    // A size whose bytes do not fit an int is refused before anything is allocated.
    try
    {
        // INT_MAX / 2 is 1073741823 characters, or 2147483646 bytes. The two bytes of the
        // terminator take that one past INT_MAX.
        s.GetBuffer(INT_MAX / 2);
        ADD_FAILURE() << "no exception";
    }
    catch (CException* e)
    {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
        e->Delete();
    }
    EXPECT_STREQ(L"Wri", s);
}
