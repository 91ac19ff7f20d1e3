// Text conversions, splitting and small helpers of KqMfc::Fun.
#include "KqBaseCls/text/KqMfcFunText.h"

#include "KqBaseCls/math/KqCommonNumber.h"
#include "KqBaseCls/memory/KqRegisteredInternal.h"

#include <windows.h>

#include <cmath>
#include <cwchar>

namespace
{

constexpr const char* kTag = ".\\KqBaseCls\\KqMfcFun";

// Null counts as length 0, so the conversions below skip the Windows call or the copy and still
// return a buffer.
std::size_t WideLength(const wchar_t* text)
{
    return text ? std::wcslen(text) : 0;
}

std::size_t NarrowLength(const char* text)
{
    return text ? std::strlen(text) : 0;
}

// Calls `emit(begin, length)` for each piece of `text` split at `sep` by the rules of SplitCString: a
// trailing separator adds no empty piece. An empty separator yields the whole text.
template <class Emit> void ForEachPieceNoTrailing(const CString& text, const CString& sep, Emit emit)
{
    const int length = text.GetLength();
    const int sepLength = sep.GetLength();
    // An empty separator is treated as not found. Searching for it would never move start forward,
    // as each step advances by sepLength.
    int found = sepLength > 0 ? text.Find(sep, 0) : -1;
    if (found < 0)
    {
        emit(0, length);
        return;
    }
    int start = 0;
    while (found >= 0)
    {
        emit(start, found - start);
        start = found + sepLength;
        found = text.Find(sep, start);
    }
    // After a trailing separator start equals length and nothing more is emitted. "a,,b," gives
    // pieces at 0, 2 and 3 with lengths 1, 0 and 1, then start is 5, the length of the text.
    if (start < length)
        emit(start, length - start);
}

// The rules of Split: a trailing separator adds an empty last piece.
template <class Emit> void ForEachPieceWithTrailing(const CString& text, const CString& sep, Emit emit)
{
    const int length = text.GetLength();
    const int sepLength = sep.GetLength();
    int start = 0;
    if (sepLength > 0)
    {
        for (int found = text.Find(sep, 0); found >= 0; found = text.Find(sep, start))
        {
            emit(start, found - start);
            start = found + sepLength;
        }
    }
    // Runs even when start has reached the end: "a," emits "a" and then a piece of length 0. With
    // no separator found, start is still 0 and this emits the whole text.
    emit(start, length - start);
}

} // namespace

namespace KqMfc::Fun
{

wchar_t* KQ_A2W(const char* text)
{
    const std::size_t length = NarrowLength(text);
    // One byte of ANSI text yields at most one UTF-16 unit, so length + 1 elements hold the result
    // and its terminator. The conversion is given an explicit length and writes no terminator; the
    // text ends properly only because the array is expected to arrive zero-filled.
    wchar_t* result = KqRegistered::NewArray<wchar_t>(length + 1, kTag);
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), result, static_cast<int>(length));
    return result;
}

char* KQ_W2A(const wchar_t* text)
{
    const std::size_t length = WideLength(text);
    // Two bytes a character suffice for the double-byte code pages; a UTF-8 ANSI code page needs up to
    // three, so the buffer is sized by what the conversion asks for when that is more.
    std::size_t capacity = 2 * length + 2;
    int needed = 0;
    // This first call only measures. Because the length is passed explicitly, the size it reports
    // leaves out the terminator, hence the + 1 when the capacity is raised.
    if (length > 0)
        needed = WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    if (needed > 0 && static_cast<std::size_t>(needed) + 1 > capacity)
        capacity = static_cast<std::size_t>(needed) + 1;
    char* result = KqRegistered::NewArray<char>(capacity, kTag);
    // A failed measurement leaves needed at 0 and skips this call, so the buffer keeps the content
    // it was allocated with.
    if (needed > 0)
        WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), result, needed, nullptr, nullptr);
    return result;
}

wchar_t* KQ_T2W(const wchar_t* text)
{
    const std::size_t length = WideLength(text);
    wchar_t* result = KqRegistered::NewArray<wchar_t>(length + 1, kTag);
    if (length > 0)
        std::wmemcpy(result, text, length);
    return result;
}

char* KQ_T2A(const wchar_t* text)
{
    return KQ_W2A(text);
}

wchar_t* KQ_A2T(const char* text)
{
    return KQ_A2W(text);
}

wchar_t* KQ_W2T(const wchar_t* text)
{
    return KQ_T2W(text);
}

// The output is emptied before the text is read, so neither text nor sep may be an element of
// parts.
void SplitCString(const CString& text, CStringArray& parts, const CString& sep)
{
    parts.RemoveAll();
    ForEachPieceNoTrailing(text, sep, [&](int start, int count) { parts.Add(text.Mid(start, count)); });
}

void SplitCString(const CString& text, CStringArray& parts, wchar_t sep)
{
    SplitCString(text, parts, CString(sep));
}

// The pieces are built straight from the characters of text, without a temporary CString for each;
// chars stays valid because text is not changed during the walk.
void SplitCString(const CString& text, std::vector<std::wstring>& parts, const CString& sep)
{
    parts.clear();
    const wchar_t* chars = text;
    ForEachPieceNoTrailing(text, sep,
                           [&](int start, int count) { parts.emplace_back(chars + start, count); });
}

void SplitCString(const CString& text, std::vector<std::wstring>& parts, wchar_t sep)
{
    SplitCString(text, parts, CString(sep));
}

// The empty text must be turned away first, since the helper would emit one empty piece for it.
// "a,b," appends "a", "b" and "".
int Split(const CString& text, const CString& sep, CStringArray& parts)
{
    if (text.IsEmpty())
        return FALSE;
    ForEachPieceWithTrailing(text, sep, [&](int start, int count) { parts.Add(text.Mid(start, count)); });
    return TRUE;
}

int Split(const CString& text, const CString& sep, std::vector<CString>& parts)
{
    if (text.IsEmpty())
        return FALSE;
    ForEachPieceWithTrailing(text, sep,
                             [&](int start, int count) { parts.push_back(text.Mid(start, count)); });
    return TRUE;
}

CString DoubleToString(double value, int digits)
{
    return kqcommon::SimpleStr(value, digits);
}

// The macros pick red from the lowest byte, so the byte order is reversed in the text: 0x000080FF
// (red 255, green 128, blue 0) becomes "#FFFF8000".
CString RGBToHEX(unsigned long colour)
{
    CString text;
    text.Format(L"#FF%02X%02X%02X", static_cast<unsigned>(GetRValue(colour)),
                static_cast<unsigned>(GetGValue(colour)), static_cast<unsigned>(GetBValue(colour)));
    return text;
}

// Each digit is placed by its distance from the end of the text. For "0x1F" the 1 is shifted by 4
// bits and the F by 0, which gives 16 + 15 = 31. The prefix is skipped by length alone and not
// checked.
unsigned long CStringToHex(const CString& text)
{
    constexpr int kPrefixLength = 2;
    constexpr int kBitsPerDigit = 4;
    constexpr int kDigitsInValue = 8;
    const int length = text.GetLength();
    std::uint32_t value = 0;
    for (int i = kPrefixLength; i < length; ++i)
    {
        const int shift = (length - 1 - i) * kBitsPerDigit;
        // Digits further left would need a shift of 32 bits or more, which is undefined for a
        // 32-bit value, so they are passed over.
        if (length - 1 - i < kDigitsInValue)
            value |= static_cast<std::uint32_t>(CharToHex(text[i])) << shift;
    }
    return value;
}

int CharToHex(wchar_t c)
{
    constexpr int kTen = 10;
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + kTen;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + kTen;
    return 0;
}

// Zero and subnormal values count as normal here; only infinities and NaN give FALSE.
int CheckDoubleIsNormal(double value)
{
    return std::isfinite(value) ? TRUE : FALSE;
}

// With a tolerance of 0.01, 1.005 and 1.0 compare equal while 1.0 against 1.5 gives -1. Equality
// within a tolerance does not carry over from pair to pair, so the result is no strict ordering
// for a sort.
int CompareDbl(double a, double b, double tolerance)
{
    const double difference = a - b;
    // A NaN difference fails this test whatever the tolerance and is turned into 1 by the last
    // line.
    if (std::fabs(difference) <= tolerance)
        return 0;
    return (difference > 0 || std::isnan(difference)) ? 1 : -1;
}

int KQCompareStringFun(const CString& a, const CString& b)
{
    // The lengths must match before the comparison, which reads length characters from both texts.
    // Zero characters inside the texts are compared like others.
    const int length = a.GetLength();
    if (length != b.GetLength())
        return FALSE;
    return std::wmemcmp(static_cast<const wchar_t*>(a), static_cast<const wchar_t*>(b), length) == 0 ? TRUE
                                                                                                     : FALSE;
}

} // namespace KqMfc::Fun
