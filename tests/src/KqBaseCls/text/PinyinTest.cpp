// Pinyin letters of Chinese text, with the table's rows checked at characters chosen by their GB2312 codes.
#include <gtest/gtest.h>

#include <KqBaseCls/text/MyChiToLetter.h>

#include <windows.h>

namespace
{
/// The character with this GB2312 area-position code, decoded from code page 936 independently of the class.
CString CharOf(int code)
{
    // The code's hundreds are the area and the rest is the position, each raised by 160. For 1601
    // that gives 16 + 160 = B0 and 1 + 160 = A1.
    const char bytes[] = {static_cast<char>(code / 100 + 160), static_cast<char>(code % 100 + 160)};
    wchar_t wide[2] = {};
    MultiByteToWideChar(936, 0, bytes, 2, wide, 1);
    return CString(wide, 1);
}

CString Letters(const CString& text, int firstUpper = 1, int restUpper = 1, int firstOnly = 0, int quote = 0)
{
    // A new object for each call keeps one case's settings from reaching the next.
    CMyChiToLetter letters;
    letters.m_bFirstUpper = firstUpper;
    letters.m_bRestUpper = restUpper;
    letters.m_bFirstOnly = firstOnly;
    letters.m_bAddQuote = quote;
    return letters.GetLetter(text);
}
} // namespace

TEST(Pinyin, SettingsShapeTheSyllables)
{
    CMyChiToLetter defaults;
    EXPECT_EQ(0, defaults.m_bAddQuote);
    EXPECT_EQ(1, defaults.m_bFirstUpper);
    EXPECT_EQ(1, defaults.m_bRestUpper);
    EXPECT_EQ(0, defaults.m_bFirstOnly);
    EXPECT_EQ(CString(L"ZHONGGUOabc"), defaults.GetLetter(L"中国abc"));
    // With first letters only, each syllable shrinks to one letter, while Latin text passes
    // unchanged.
    EXPECT_EQ(CString(L"ZGabc"), Letters(L"中国abc", 1, 1, 1));
    EXPECT_EQ(CString(L"ZhongGuo"), Letters(L"中国", 1, 0));
    EXPECT_EQ(CString(L"zhongguo"), Letters(L"中国", 0, 0));
    // Quotes go around the digit, but not around the Latin letter or the syllable.
    EXPECT_EQ(CString(L"a'1'ZHONG"), Letters(L"a1中", 1, 1, 0, 1));
    EXPECT_EQ(CString(), Letters(L""));
}

TEST(Pinyin, TableRowsAtTheirCodes)
{
    // Several rows sit on both sides of a change of syllable, such as 1615 (AI) and 1616 (AN), so
    // a boundary that is off by one shows. From 5601 on, even neighbouring codes have unrelated
    // syllables.
    const struct
    {
        int code;
        const wchar_t* syllable;
    } rows[] = {
        {1601, L"A"},   {1602, L"A"},   {1603, L"AI"},   {1615, L"AI"},    {1616, L"AN"},
        {1624, L"AN"},  {1625, L"ANG"}, {1628, L"AO"},   {1637, L"BA"},    {1654, L"BA"},
        {1655, L"BAI"}, {1663, L"BAN"}, {1677, L"BAN"},  {5576, L"ZUI"},   {5579, L"ZUI"},
        {5580, L"ZUN"}, {5582, L"ZUO"}, {5589, L"ZUO"},  {5448, L"ZHONG"}, {5601, L"CHU"},
        {5603, L"WU"},  {5604, L"GAI"}, {5605, L"NIAN"}, {8793, L"HAN"},   {8794, L"ZHA"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CString(row.syllable), Letters(CharOf(row.code))) << row.code;
}

TEST(Pinyin, UmlautSymbolsAndCharactersOutsideTheTable)
{
    EXPECT_EQ(CString(L"L\u00FC"), Letters(L"吕")) << "the GB2312 letter ü";
    EXPECT_EQ(CString(L"l\u00FC"), Letters(L"吕", 0, 0)) << "lowering leaves ü as it is";
    EXPECT_EQ(CString(L"N\u00FCE"), Letters(L"虐"));
    EXPECT_EQ(CString(L"?"), Letters(L"，")) << "a full-width mark of area 3";
    // The replacement for a symbol depends on the first-upper setting: "?" when it is on, "_" when
    // it is off.
    EXPECT_EQ(CString(L"_"), Letters(L"，", 0));
    // 丂 is a GBK extension character (81 40): it passes through whole and what follows is read as usual.
    EXPECT_EQ(CString(L"\u4E02ZHONG"), Letters(L"\u4E02中"));
    // The emoji is a surrogate pair, so both of its UTF-16 units must come through.
    EXPECT_EQ(CString(L"a\u20AC\U0001F600b"), Letters(L"a\u20AC\U0001F600b"))
        << "no GB2312 code of their own";
}
