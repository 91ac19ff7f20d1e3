// KqMfc::Fun's conversions between UTF-16 and the ANSI code page (936 on the test machine), splitting,
// and the number, colour and comparison helpers, through KqBase.dll.
#include <KqBase.h>
#include <afxwin.h>
#include <KQMemoryManager.h>

#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{

constexpr const char* kTag = ".\\Tests\\KqMfcFunText";

// Takes over a conversion buffer: it must be registered, and is released as its caller must.
template <class T> std::basic_string<T> Take(T* buffer)
{
    EXPECT_NE(nullptr, buffer);
    EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(buffer));
    // The text is copied out before the buffer goes, so the returned string stays valid after the
    // delete below.
    std::basic_string<T> text(buffer);
    // The entry leaves the registry before the memory is freed, so the registry does not list an
    // address that a later allocation could reuse.
    CKQMemoryManager::Instance()->RemoveMemoryInfo(buffer, kTag, __LINE__);
    delete[] buffer;
    return text;
}

// Copies the parts in order, empty ones included, into a type that can be compared with an
// expected list in one step.
std::vector<std::wstring> Pieces(const CStringArray& parts)
{
    std::vector<std::wstring> pieces;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        pieces.emplace_back(static_cast<const wchar_t*>(parts[i]));
    return pieces;
}

using Texts = std::vector<std::wstring>;

} // namespace

TEST(KqMfcFunText, ConvertsBetweenUtf16AndTheAnsiCodePage)
{
    // Declared first, so it is destroyed last, after every buffer and string of this test has been
    // released.
    CExpectNoNewBlocks noNewBlocks;
    // "工程" in code page 936.
    const std::string gbk = "\xB9\xA4\xB3\xCC";
    // Each character becomes two bytes, B9 A4 and then B3 CC, so a two-character text gives four
    // bytes before the terminator.
    EXPECT_EQ(gbk, Take(KqMfc::Fun::KQ_W2A(L"工程")));
    EXPECT_EQ(gbk, Take(KqMfc::Fun::KQ_T2A(L"工程")));
    EXPECT_EQ(L"工程", Take(KqMfc::Fun::KQ_A2W(gbk.c_str())));
    EXPECT_EQ(L"工程", Take(KqMfc::Fun::KQ_A2T(gbk.c_str())));
    EXPECT_EQ(L"abc工", Take(KqMfc::Fun::KQ_T2W(L"abc工")));
    EXPECT_EQ(L"abc工", Take(KqMfc::Fun::KQ_W2T(L"abc工")));
    // A null text gives an empty buffer that is registered all the same.
    EXPECT_EQ("", Take(KqMfc::Fun::KQ_W2A(nullptr)));
    EXPECT_EQ(L"", Take(KqMfc::Fun::KQ_A2W(nullptr)));
    EXPECT_EQ("", Take(KqMfc::Fun::KQ_W2A(L"")));
    // A character that the code page lacks becomes its default character.
    EXPECT_EQ("a?b", Take(KqMfc::Fun::KQ_W2A(L"a\u0E01"
                                             L"b")));
}

TEST(KqMfcFunText, SplitCStringDropsOnlyATrailingEmptyPiece)
{
    // Only one empty piece at the end is dropped, and inner or leading ones stay: "a;;b" gives
    // three pieces and "a;" gives one. Both ";" and the empty text give a single empty piece, not
    // an empty list.
    const struct
    {
        const wchar_t* text;
        const wchar_t* sep;
        Texts pieces;
    } cases[] = {
        {L"a;;b", L";", {L"a", L"", L"b"}},
        {L";a", L";", {L"", L"a"}},
        {L"a;", L";", {L"a"}},
        {L";", L";", {L""}},
        {L"", L";", {L""}},
        {L"abc", L";", {L"abc"}},
        {L"1::2::3", L"::", {L"1", L"2", L"3"}},
        {L"工程；造价；", L"；", {L"工程", L"造价"}},
        {L"a;b", L"", {L"a;b"}}, // an empty separator: the whole text, and no endless loop
    };
    for (const auto& c : cases)
    {
        CStringArray parts;
        // The old entry must be gone afterwards: SplitCString replaces what the output holds,
        // whereas Split, tested below, adds to it.
        parts.Add(L"stale");
        KqMfc::Fun::SplitCString(c.text, parts, CString(c.sep));
        EXPECT_EQ(c.pieces, Pieces(parts)) << c.text << " at " << c.sep;
        std::vector<std::wstring> vector{L"stale"};
        KqMfc::Fun::SplitCString(c.text, vector, CString(c.sep));
        EXPECT_EQ(c.pieces, vector) << c.text << " at " << c.sep;
        // The overload that takes a single character can stand in only for separators of length
        // one, so "::" and the empty separator skip it. Both outputs still hold the pieces of the
        // calls above, which checks the replacing again.
        if (std::wcslen(c.sep) == 1)
        {
            KqMfc::Fun::SplitCString(c.text, parts, c.sep[0]);
            EXPECT_EQ(c.pieces, Pieces(parts));
            KqMfc::Fun::SplitCString(c.text, vector, c.sep[0]);
            EXPECT_EQ(c.pieces, vector);
        }
    }
}

TEST(KqMfcFunText, SplitAppendsAndKeepsATrailingEmptyPiece)
{
    CStringArray parts;
    EXPECT_TRUE(KqMfc::Fun::Split(L"a;b;", L";", parts));
    EXPECT_EQ((Texts{L"a", L"b", L""}), Pieces(parts));
    EXPECT_TRUE(KqMfc::Fun::Split(L"c", L";", parts));
    EXPECT_EQ((Texts{L"a", L"b", L"", L"c"}), Pieces(parts)) << "a second call appends";
    // An empty text returns false and adds no piece, so the count stays at four.
    EXPECT_FALSE(KqMfc::Fun::Split(L"", L";", parts));
    EXPECT_EQ(4, parts.GetSize());
    EXPECT_TRUE(KqMfc::Fun::Split(L"x;y", L"", parts));
    EXPECT_STREQ(L"x;y", parts[4]) << "an empty separator appends the whole text";

    std::vector<CString> vector;
    // The separator is matched as a whole string, so the single ";" stays in the first piece.
    EXPECT_TRUE(KqMfc::Fun::Split(L";1::2", L"::", vector));
    ASSERT_EQ(2u, vector.size());
    EXPECT_STREQ(L";1", vector[0]);
    EXPECT_STREQ(L"2", vector[1]);
}

TEST(KqMfcFunText, NumbersColoursAndComparisons)
{
    EXPECT_STREQ(L"1.5", KqMfc::Fun::DoubleToString(1.500, 3));
    // A half is rounded away from zero here; rounding to even would give 2.
    EXPECT_STREQ(L"3", KqMfc::Fun::DoubleToString(2.5, 0));
    EXPECT_STREQ(L"#FFFF0000", KqMfc::Fun::RGBToHEX(RGB(255, 0, 0)));
    // A COLORREF keeps red in its lowest byte, so this colour is 0x00FF8000. The text starts with
    // FF and then runs red, green, blue: 00, 80, FF.
    EXPECT_STREQ(L"#FF0080FF", KqMfc::Fun::RGBToHEX(RGB(0, 128, 255)));

    const struct
    {
        const wchar_t* text;
        unsigned long value;
    } hex[] = {{L"0x1A", 26},
               {L"0x", 0},
               {L"0xZ1", 1},
               {L"", 0},
               {L"0xff", 255},
               {L"##FFFFFFFF", 0xFFFFFFFFul},
               {L"0x123456789", 0x23456789ul}};
    // The first two characters are skipped whatever they are, as "##FFFFFFFF" shows. A character
    // that is no hex digit counts as zero, so "0xZ1" gives 0 * 16 + 1 = 1. Nine digits keep only
    // the low 32 bits, which drops the leading 1 of 0x123456789.
    for (const auto& h : hex)
        EXPECT_EQ(h.value, KqMfc::Fun::CStringToHex(h.text)) << h.text;
    EXPECT_EQ(9, KqMfc::Fun::CharToHex(L'9'));
    EXPECT_EQ(11, KqMfc::Fun::CharToHex(L'b'));
    EXPECT_EQ(15, KqMfc::Fun::CharToHex(L'F'));
    EXPECT_EQ(0, KqMfc::Fun::CharToHex(L'g'));

    EXPECT_TRUE(KqMfc::Fun::CheckDoubleIsNormal(1.0));
    EXPECT_FALSE(KqMfc::Fun::CheckDoubleIsNormal(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(KqMfc::Fun::CheckDoubleIsNormal(std::nan("")));
    // The values differ by about 1e-7, which is inside the tolerance of 1e-6, so they count as
    // equal.
    EXPECT_EQ(0, KqMfc::Fun::CompareDbl(1.0, 1.0000001, 1e-6));
    EXPECT_EQ(1, KqMfc::Fun::CompareDbl(2, 1, 0.5));
    EXPECT_EQ(-1, KqMfc::Fun::CompareDbl(1, 2, 0.5));
    EXPECT_EQ(1, KqMfc::Fun::CompareDbl(std::nan(""), 1, 0.5)) << "not a number counts as greater";
    EXPECT_TRUE(KqMfc::Fun::KQCompareStringFun(L"工程a", L"工程a"));
    EXPECT_FALSE(KqMfc::Fun::KQCompareStringFun(L"Abc", L"abc"));
    EXPECT_FALSE(KqMfc::Fun::KQCompareStringFun(L"ab", L"abc"));
}

TEST(KqMfcFunText, MeasuresTextInTheContextsFont)
{
    CDC dc;
    // Attach hands the device context to the CDC object, whose destructor deletes it.
    ASSERT_TRUE(dc.Attach(CreateCompatibleDC(nullptr)));
    LOGFONTW description{};
    // A negative height asks for the character height without internal leading, here 24 pixels.
    description.lfHeight = -24;
    description.lfCharSet = GB2312_CHARSET;
    wcscpy_s(description.lfFaceName, L"WenQuanYi Micro Hei");
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ previous = SelectObject(dc.m_hDC, font);
    SIZE expected{};
    // The expected size comes from GDI with the same context and font, so the comparison holds
    // whichever face the font mapper picks.
    ASSERT_TRUE(GetTextExtentPoint32W(dc.m_hDC, L"工程量清单", 5, &expected));
    int width = -1, height = -1;
    EXPECT_TRUE(KqMfc::Fun::GetStringWith_Height(&dc, L"工程量清单", width, height));
    EXPECT_EQ(expected.cx, width);
    EXPECT_EQ(expected.cy, height);
    EXPECT_GT(width, 5 * 12) << "five wide characters at 24 pixels";
    // A font must not be deleted while it is selected into a context, so the previous one goes
    // back first.
    SelectObject(dc.m_hDC, previous);
    DeleteObject(font);

    // The outputs are set to -1 again so that the check below can tell that the failing call left
    // the width alone.
    width = height = -1;
    EXPECT_FALSE(KqMfc::Fun::GetStringWith_Height(nullptr, L"x", width, height));
    EXPECT_EQ(-1, width);
}
