// Splitting text at a separator of one or several characters.
#include <KqKernelText.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The array starts with an old entry. As no expected list contains it, a split that appended
// instead of replacing would fail every case. The pieces are copied into a vector because that can
// be compared as a whole.
std::vector<CString> Split(const wchar_t* text, const wchar_t* separator)
{
    CStringArray parts;
    parts.Add(L"left over from before");
    KqKernel::Fun::SplitCString(text, parts, separator);
    std::vector<CString> list;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        list.push_back(parts[i]);
    return list;
}
} // namespace

TEST(KernelText, SplitsAtEverySeparator)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* separator;
        std::vector<CString> pieces;
    };
    // A text with n separators gives n + 1 pieces, empty ones included, so an empty text still
    // gives one. Matching runs from the left and resumes after the whole separator: in "1:::2" the
    // match takes the first two colons and leaves ":2".
    const Case cases[] = {
        {L"a;;b", L";", {L"a", L"", L"b"}},
        {L";a", L";", {L"", L"a"}},
        {L"a;", L";", {L"a", L""}},
        {L";", L";", {L"", L""}},
        {L"abc", L";", {L"abc"}},
        {L"", L";", {L""}},
        {L"hwnd::pid::param::", L"::", {L"hwnd", L"pid", L"param", L""}},
        {L"1::2::3", L"::", {L"1", L"2", L"3"}},
        {L"1:::2", L"::", {L"1", L":2"}},
        {L"C:\\工程\\造价\\文件.kq", L"\\", {L"C:", L"工程", L"造价", L"文件.kq"}},
        {L"a;b", L"", {L"a;b"}},
        {L"甲和乙和丙", L"和", {L"甲", L"乙", L"丙"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pieces, Split(c.text, c.separator)) << CStringA(c.text).GetString();
}
