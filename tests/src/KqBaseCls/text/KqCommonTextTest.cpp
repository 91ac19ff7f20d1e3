// Splitting, joining, whole-word replacement, square-root display and the std::wstring helpers.
#include <gtest/gtest.h>

#include <KqBaseCls/text/KqCommonText.h>

#include <string>
#include <vector>

namespace
{
// CStringArray cannot be compared with ==, so the items are copied into a vector that can be
// compared as a whole.
std::vector<CString> Items(const CStringArray& arr)
{
    std::vector<CString> items;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        items.push_back(arr[i]);
    return items;
}

using Texts = std::vector<CString>;
} // namespace

TEST(KqCommonText, SplitKeepsEmptyPiecesAndAppends)
{
    // Each separator cuts, so one at the start, at the end or next to another yields an empty
    // piece. Empty text is the exception: it returns 0 and yields no piece at all.
    const struct
    {
        const wchar_t* text;
        const wchar_t* sep;
        int result;
        Texts pieces;
    } cases[] = {
        {L"a;b;", L";", 1, {L"a", L"b", L""}},
        {L";a;;b", L";", 1, {L"", L"a", L"", L"b"}},
        {L"1::2::3", L"::", 1, {L"1", L"2", L"3"}},
        {L"abc", L";", 1, {L"abc"}},
        {L"", L";", 0, {}},
        {L"a;b", L"", 1, {L"a;b"}}, // an empty separator cuts nothing
    };
    for (const auto& c : cases)
    {
        CStringArray out;
        // An item already in the array must survive, as Split appends and leaves clearing to the
        // caller.
        out.Add(L"held");
        EXPECT_EQ(c.result, kqcommon::Split(c.text, c.sep, out)) << c.text;
        Texts expected{L"held"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(expected, Items(out)) << c.text;
    }
}

TEST(KqCommonText, OtherSplitters)
{
    CStringArray regular;
    // Surrounding blanks and the closing separator are dropped, giving two items where Split would
    // add an empty piece at the end. Text of blanks alone still succeeds with one empty item.
    EXPECT_EQ(1, kqcommon::SplitRegularFormat(L"  a;b;  ", L";", regular));
    EXPECT_EQ((Texts{L"a", L"b"}), Items(regular));
    CStringArray blankOnly;
    EXPECT_EQ(1, kqcommon::SplitRegularFormat(L" \t ", L";", blankOnly));
    EXPECT_EQ((Texts{L""}), Items(blankOnly));

    CStringArray tokens;
    // Runs of spaces count as one cut and produce no empty tokens. A tab does not separate here,
    // so y and z stay together.
    EXPECT_EQ(1, kqcommon::SplitByBlank(L"  x   y\tz ", tokens));
    EXPECT_EQ((Texts{L"x", L"y\tz"}), Items(tokens));
    EXPECT_EQ(0, kqcommon::SplitByBlank(L"   ", tokens));
    EXPECT_EQ(0, kqcommon::SplitByBlank(L"", tokens));
    // The two failed calls neither added to the array nor cleared it.
    EXPECT_EQ(2, tokens.GetSize());
}

TEST(KqCommonText, KeyValueSplitAndCombineAreInverse)
{
    CStringArray keys;
    CStringArray values;
    EXPECT_EQ(1, kqcommon::Split(L"a=1;b=2;", L";", L"=", keys, values));
    EXPECT_EQ((Texts{L"a", L"b"}), Items(keys));
    EXPECT_EQ((Texts{L"1", L"2"}), Items(values));
    // The last argument decides whether a separator also follows the final pair; with 1 the
    // original text comes back exactly.
    EXPECT_EQ(CString(L"a=1;b=2;"), kqcommon::Combine(L";", L"=", keys, values, 1));
    EXPECT_EQ(CString(L"a=1;b=2"), kqcommon::Combine(L";", L"=", keys, values, 0));
    // Now there is one key against three values: pairs are built as far as both arrays reach, and
    // the surplus values are ignored.
    values.Add(L"3");
    keys.RemoveAt(1);
    EXPECT_EQ(CString(L"a=1"), kqcommon::Combine(L";", L"=", keys, values, 0));

    // A pair must hold exactly one equals sign. A pair without one, an empty pair in the middle
    // and a pair with two each fail the whole split; the last text is the valid counterpart.
    const wchar_t* broken[] = {L"a=1;b", L"a=1;;b=2", L"a=1=2", L"a=1"};
    for (const wchar_t* text : broken)
    {
        CStringArray k;
        CStringArray v;
        // Unlike the plain Split, a failed pair split leaves both arrays empty, so even this
        // earlier key is gone and no half-read result remains.
        k.Add(L"old");
        const int expected = std::wstring(text) == L"a=1" ? 1 : 0;
        EXPECT_EQ(expected, kqcommon::Split(text, L";", L"=", k, v)) << text;
        if (!expected)
        {
            EXPECT_EQ(0, k.GetSize()) << text;
            EXPECT_EQ(0, v.GetSize()) << text;
        }
    }
    CStringArray k;
    CStringArray v;
    EXPECT_EQ(0, kqcommon::Split(L"a=1", L";", L"", k, v)) << "an empty separator cuts no pair";
    // Empty text counts as a valid list without pairs, where the plain Split returns 0.
    EXPECT_EQ(1, kqcommon::Split(L"", L";", L"=", k, v));
}

TEST(KqCommonText, ArrayUtilities)
{
    CStringArray texts;
    for (const wchar_t* t : {L"a", L"b", L"c"})
        texts.Add(t);
    // The result is the position, with -1 for no match, and the search is case-sensitive.
    EXPECT_EQ(1, kqcommon::LookUpStringArray(texts, L"b"));
    EXPECT_EQ(-1, kqcommon::LookUpStringArray(texts, L"B"));
    CUIntArray numbers;
    for (UINT n : {4u, 3u, 2u, 1u})
        numbers.Add(n);
    // The array overload of Find returns a position, 2 for the third number, while the text
    // overload tested further down returns 1 or 0.
    EXPECT_EQ(2, kqcommon::Find(numbers, 2));
    EXPECT_EQ(-1, kqcommon::Find(numbers, 9));
}

TEST(KqCommonText, ReversesArraysOfOddAndEvenLength)
{
    const struct
    {
        Texts texts;
        Texts reversed;
    } cases[] = {
        {{}, {}},
        {{L"a"}, {L"a"}},
        {{L"a", L"b"}, {L"b", L"a"}},
        {{L"a", L"b", L"c"}, {L"c", L"b", L"a"}},
        {{L"a", L"b", L"c", L"d"}, {L"d", L"c", L"b", L"a"}},
        {{L"a", L"b", L"c", L"d", L"e", L"f"}, {L"f", L"e", L"d", L"c", L"b", L"a"}},
    };
    for (const auto& c : cases)
    {
        CStringArray texts;
        CUIntArray numbers;
        for (const CString& text : c.texts)
        {
            texts.Add(text);
            // The character code of each text serves as its number, so the same table checks both
            // overloads.
            numbers.Add(text[0]);
        }
        kqcommon::Reverse(texts);
        kqcommon::Reverse(numbers);
        EXPECT_EQ(c.reversed, Items(texts)) << c.texts.size();
        // The lengths must agree before the loop below indexes the numbers.
        ASSERT_EQ(static_cast<INT_PTR>(c.reversed.size()), numbers.GetSize());
        for (size_t i = 0; i < c.reversed.size(); ++i)
            EXPECT_EQ(static_cast<UINT>(c.reversed[i][0]), numbers[static_cast<INT_PTR>(i)])
                << c.texts.size() << " numbers, at " << i;
    }
}

TEST(KqCommonText, WholeWordReplacementAndSearch)
{
    // A match counts if no word character touches it, and the underscore, the dot and digits are
    // word characters here: _a, b.a and H1 stay. Inserted text is not searched again, so H can
    // become (H+1) without recursion, and both words in a a are still found although the
    // replacement ends in an underscore.
    const struct
    {
        const wchar_t* text;
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* result;
    } cases[] = {
        {L"a+ab+b.a+_a+a", L"a", L"1", L"1+ab+b.a+_a+1"},
        {L"H*2+H1+H", L"H", L"(H+1)", L"(H+1)*2+H1+(H+1)"},
        {L"x", L"x", L"xx", L"xx"},
        {L"aa a", L"a", L"b", L"aa b"},
        {L"a a", L"a", L"b_", L"b_ b_"},
        {L"abc", L"", L"z", L"abc"}, // an empty search text changes nothing
    };
    for (const auto& c : cases)
    {
        CString text = c.text;
        kqcommon::Replace(text, c.from, c.to);
        EXPECT_EQ(CString(c.result), text) << c.text;
    }
    // The result says whether the word occurs, not where: the standalone B is at position 3, yet 1
    // is returned.
    EXPECT_EQ(1, kqcommon::Find(L"B1+B", L"B"));
    EXPECT_EQ(0, kqcommon::Find(L"B1+xB", L"B"));
    EXPECT_EQ(0, kqcommon::Find(L"abc", L""));
}

TEST(KqCommonText, SquareRootsGetTheirOverbarLine)
{
    // The bar goes on a line of its own above, padded to start after the root sign: one space,
    // then five underscores for the five characters of (a+b), brackets included.
    EXPECT_EQ(CString(L" _____\n\u221A(a+b)"), kqcommon::ChangeSqrtSym(L"sqrt(a+b)"));
    // The bar line is inserted directly above the line that has the roots, leaving x=1 untouched.
    // For the second root the index [b] is skipped, and the bar covers (c) alone.
    EXPECT_EQ(CString(L"x=1\n     ___     ___\ny=2*\u221A(a)+\u221A[b](c)"),
              kqcommon::ChangeSqrtSym(L"x=1\ny=2*sqrt(a)+sqrt[b](c)"));
    // The bar runs to the matching bracket and not to the first closing one, so it is six long for
    // (a(b)).
    EXPECT_EQ(CString(L"  ______\n2\u221A(a(b))"), kqcommon::ChangeSqrtSym(L"2sqrt(a(b))"));
    EXPECT_EQ(CString(L"\u221A(a\n(b)"), kqcommon::ChangeSqrtSym(L"sqrt(a\n(b)")) << "unclosed: signs only";
    EXPECT_EQ(CString(L"plain"), kqcommon::ChangeSqrtSym(L"plain"));

    EXPECT_EQ(6, kqcommon::GetMatchBlankPos(L"(a(b)c)", 0));
    EXPECT_EQ(-1, kqcommon::GetMatchBlankPos(L"(a", 0));
    EXPECT_EQ(3, kqcommon::GetMatchBlankPos(L"{[]}", 0));
    // The opening and closing signs are the same character here, so the next one closes the pair.
    EXPECT_EQ(2, kqcommon::GetMatchBlankPos(L"|a|", 0));
    EXPECT_EQ(-1, kqcommon::GetMatchBlankPos(L"()", 5));
    EXPECT_EQ(CString(L"ababab"), kqcommon::AllocStr(3, L"ab"));
    EXPECT_EQ(CString(), kqcommon::AllocStr(-1, L"ab"));
    // The range reaches past the end of the text and is cut off there, so the length stays 3.
    EXPECT_EQ(CString(L"a__"), kqcommon::ReplaceStrTo(L"abc", 1, 9, L'_'));
}

TEST(KqCommonText, WideStringHelpers)
{
    std::wstring s = L"aaa";
    // The replacement contains the search text, so the search has to go on behind the inserted
    // part or it would never end.
    kqcommon::replace(s, std::wstring(L"a"), std::wstring(L"aa"));
    EXPECT_EQ(L"aaaaaa", s);
    kqcommon::replace(s, std::wstring(), L"x");
    EXPECT_EQ(L"aaaaaa", s);
    // Matches do not overlap: six letters hold three pairs, giving three replacements.
    kqcommon::replace(s, CString(L"aa"), CString(L"b"));
    EXPECT_EQ(L"bbb", s);
    EXPECT_EQ(1, kqcommon::find(L"abcabc", std::wstring(L"bc"), 0));
    // The search starts at 2, which skips the match at 1, but the result still counts from the
    // start of the text.
    EXPECT_EQ(4, kqcommon::find(std::wstring(L"abcabc"), CString(L"bc"), 2));
    EXPECT_EQ(-1, kqcommon::find(L"abc", std::wstring(L"x"), 0));

    std::wstring out = L"old";
    // Long enough to show that the result is not cut to a short fixed buffer.
    const std::wstring long3000(3000, L'x');
    // In the wide formatter %S takes a narrow string, and in the narrow one it takes a wide
    // string. The earlier content of out is replaced, not extended.
    kqcommon::format(out, L"%s|%d|%.2f|%S", long3000.c_str(), 42, 1.5, "n");
    EXPECT_EQ(long3000 + L"|42|1.50|n", out);
    kqcommon::format(out, L"%s", L"中文");
    EXPECT_EQ(L"中文", out);
    std::string narrow = "old";
    kqcommon::format_A(narrow, "%s-%03d", "ab", 7);
    EXPECT_EQ("ab-007", narrow);
    kqcommon::format_A(narrow, "");
    EXPECT_EQ("", narrow);
    // A wide argument that the code page cannot hold makes the narrow formatter fail: the call ends, empty.
    narrow = "old";
    kqcommon::format_A(narrow, "%S", L"\U0001F600");
    EXPECT_EQ("", narrow);
}
