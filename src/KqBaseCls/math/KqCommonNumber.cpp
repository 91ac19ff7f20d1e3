// Number text, comparison, rounding, numeric text, hexadecimal text and units of kqcommon.
#include "KqBaseCls/math/KqCommonNumber.h"

#include <KqCast.h>
#include <Timing.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace
{

constexpr double kHalf = 0.5;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;
constexpr int kUnitDecimals = 3;
constexpr double kMillimetresPerMetre = 1e3;
constexpr double kSquareMillimetresPerSquareMetre = 1e6;
constexpr double kCubicMillimetresPerCubicMetre = 1e9;
// Beyond this many decimals the fraction times 10^n no longer fits a signed 64-bit integer.
constexpr int kMaxRoundedDecimals = 18;

// "%.nf"; the C formatter takes the precision as an argument, so no format text is built.
CString FormatFixed(double value, int digits)
{
    CString text;
    text.Format(L"%.*f", digits, value);
    return text;
}

// The value with its fractional part rounded half up to `digits` decimals.
double RoundFraction(double value, int digits)
{
    // Floor keeps the fraction at zero or above for negative values too, which is what sends ties
    // upwards: -2.5 with 0 digits splits into -3 and 0.5, the half rounds up to 1, and the sum is
    // -2.
    const double integral = std::floor(value);
    const double fraction = value - integral;
    double scale = 0.0;
    // CStr lets only 0 to 18 digits through, so Pow succeeds and scale is at least 1.
    kqcommon::Pow(static_cast<double>(kDecimalBase), digits, scale);
    const double scaled = fraction * scale;
    std::int64_t units = static_cast<std::int64_t>(std::floor(scaled));
    if (scaled - static_cast<double>(units) >= kHalf)
        ++units;
    // A carry out of the decimals needs no special case: 2.9996 with 3 digits gives 1000 units,
    // and 1000 / 1000 + 2 is 3.
    return static_cast<double>(units) / scale + integral;
}

int HexDigitValue(wchar_t c)
{
    if (c >= L'A' && c <= L'F')
        return c - L'A' + kDecimalBase;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + kDecimalBase;
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    return 0;
}

// Divides the caller's variable itself, lowest digit first, so each digit goes in at the front: 26
// gives A, then 1, hence "1A". Testing at the end of the loop lets 0 print as "0".
template <class Integer> CString ToHexDigits(Integer& value)
{
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    CString text;
    do
    {
        const Integer digit = value % kHexBase;
        value /= kHexBase;
        if (digit >= 0 && digit < kHexBase)
            text.Insert(0, kDigits[digit]);
    } while (value != 0);
    return text;
}

// Both ends count as inside. When low exceeds high, as after narrowing a range shorter than twice
// the tolerance, nothing is inside.
bool Within(double x, double low, double high)
{
    return x >= low && x <= high;
}

} // namespace

namespace kqcommon
{

// Goes straight to the C formatter without RoundFraction, so ties are settled by the formatter
// here and not by the half-up rule of the overload with a digit count.
const CString CStr(double value)
{
    return FormatFixed(value, kUnitDecimals);
}

const CString CStr(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

const CString CStr(double value, int digits)
{
    if (digits < 0)
        digits = 0;
    // RoundFraction converts to a 64-bit integer, so NaN, infinities and digit counts that could
    // overflow it must be turned away first.
    if (!std::isfinite(value) || digits > kMaxRoundedDecimals)
        return FormatFixed(value, digits);
    return FormatFixed(RoundFraction(value, digits), digits);
}

const CString SimpleStr_Zero(double value, int digits)
{
    return CStr(value, digits);
}

const CString SimpleStr(double value, int digits)
{
    return SimpleStr(SimpleStr_Zero(value, digits));
}

const CString CStrUseFloat(double value, int digits)
{
    return SimpleStr(value, digits);
}

const CString SimpleStr(const CString& text)
{
    const int point = text.Find(L'.');
    if (point < 0)
        return text;
    int cut = text.GetLength();
    // The bound at the point protects the zeros of the whole part: "10.00" is cut back to "10",
    // while "100" has already been returned above.
    while (cut - 1 >= point && (text[cut - 1] == L'0' || text[cut - 1] == L'.'))
        --cut;
    // The cut reaches 0 only when the text starts with the point and nothing but zeros or points
    // follows, as in ".00"; it is returned whole instead of empty.
    if (cut == text.GetLength() || cut == 0)
        return text;
    return text.Left(cut);
}

bool Pow(double base, int n, double& out)
{
    if (n < 0)
        return false;
    if (n == 0)
    {
        out = base == 0.0 ? 0.0 : 1.0;
        return true;
    }
    double product = base;
    for (int i = 1; i < n; ++i)
        product *= base;
    out = product;
    return true;
}

__int64 PowTen(int n)
{
    static constexpr std::array<std::int64_t, 11> kTable{
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000};
    if (n < 0)
        return 1;
    if (n < static_cast<int>(kTable.size()))
        return kTable[n];
    // Carries on from the last table entry, 10^10, so n = 12 takes two more multiplications.
    // Unsigned arithmetic makes the wrap past 64 bits well defined.
    std::uint64_t value = static_cast<std::uint64_t>(kTable.back());
    for (int i = static_cast<int>(kTable.size()) - 1; i < n; ++i)
        value *= kDecimalBase;
    return static_cast<__int64>(value);
}

int CompareDbl(double a, double b)
{
    return CompareDbl(a, b, kDefaultTolerance);
}

int CompareDbl(double a, double b, double tol)
{
    const double difference = a - b;
    if (std::fabs(difference) <= tol)
        return 0;
    return difference > tol ? 1 : -1;
}

int CompareDblV2(double a, double b, double tol)
{
    const double difference = a - b;
    if (std::fabs(difference) <= tol)
        return 0;
    // The sign is taken against zero, not tol. The two comparisons agree for a tol of zero or
    // more, but with a - b = -0.5 and tol = -1 CompareDbl gives 1 and this one -1.
    return difference > 0 ? 1 : -1;
}

double GetAbs(double x)
{
    return x > 0 ? x : -x;
}

bool IsNormalNum(double x)
{
    return std::isfinite(x);
}

int GetNear(double x)
{
    // The floor already saturates at the ends of the int range; rounding up from the largest int stays there.
    const int k = KqCast::ToInt(std::floor(x));
    // For -2.5 the floor is -3 and the remainder 0.5, so the result is -2.
    return x - k >= kHalf && k < std::numeric_limits<int>::max() ? k + 1 : k;
}

double GetNear(double x, int n)
{
    if (n == 0)
        return x;
    // Only the fraction is scaled: 1.26 with n = 1 gives 2.6, which rounds to 3, and 1 + 3 / 10 is
    // 1.3. The units stay a double, so the 18-decimal limit of CStr does not apply.
    const double integral = std::floor(x);
    const double scale = std::pow(static_cast<double>(kDecimalBase), n);
    const double scaled = (x - integral) * scale;
    const double units = std::floor(scaled);
    return integral + (scaled - units >= kHalf ? units + 1 : units) / scale;
}

int GetTolNum(double tol)
{
    constexpr int kMaxDigits = 10;
    int n = 1;
    while (n < kMaxDigits && tol < 1)
    {
        // The factor grows with each step (10, 20, 30 and so on): 0.001 becomes 0.01, 0.2 and then
        // 6, which gives 4. A tol of zero or below never reaches 1 and stops at kMaxDigits.
        tol *= kDecimalBase * n;
        ++n;
    }
    return n;
}

int IsRangeInsect(double a1, double a2, double b1, double b2, int touch, double tol)
{
    const double aLow = std::fmin(a1, a2), aHigh = std::fmax(a1, a2);
    const double bLow = std::fmin(b1, b2), bHigh = std::fmax(b1, b2);
    // Widened by tol when touching counts, narrowed by it when the ranges must really overlap.
    const double margin = touch ? tol : -tol;
    // Both directions are tested because, when one range contains the other, only the ends of the
    // inner one lie inside the outer. With 0..5 and 5..9 the shared end counts if touch is set,
    // but falls outside 0 + tol..5 - tol if not.
    const bool endOfBInA =
        Within(b1, aLow - margin, aHigh + margin) || Within(b2, aLow - margin, aHigh + margin);
    const bool endOfAInB =
        Within(a1, bLow - margin, bHigh + margin) || Within(a2, bLow - margin, bHigh + margin);
    if (endOfBInA || endOfAInB)
        return 1;
    if (touch)
        return 0;
    // The narrowed test misses equal ranges, since their ends coincide, so they are matched here,
    // in the same or the opposite direction (0..5 and 5..0).
    const bool same = std::fabs(a1 - b1) <= tol && std::fabs(a2 - b2) <= tol;
    const bool reversed = std::fabs(a2 - b1) <= tol && std::fabs(a1 - b2) <= tol;
    return (same || reversed) ? 1 : 0;
}

int IsNumeric(const CString& text)
{
    CTiming timing(L"IsNumeric(const CString & sData)", true, L"IsNumeric(const CString & sData)", false);
    const int length = text.GetLength();
    if (length == 0)
        return 0;
    if (length == 1 && text[0] >= L'0' && text[0] <= L'9')
        return 1;
    int i = text[0] == L'-' ? 1 : 0;
    if (i < length)
    {
        const wchar_t first = text[i];
        if (first == L'0')
        {
            // After a leading zero only a point may follow, so "0.5" and "-0" pass and "05" does
            // not.
            if (i + 1 < length && text[i + 1] != L'.')
                return 0;
        }
        else if (first < L'1' || first > L'9')
            return 0;
        ++i;
    }
    bool seenPoint = false;
    for (; i < length; ++i)
    {
        const wchar_t c = text[i];
        if (c == L'.' && !seenPoint)
            seenPoint = true;
        else if (!std::iswdigit(c))
            return 0;
    }
    return 1;
}

int GetTailNumeric(const CString& text, int& pos, double& value)
{
    const int length = text.GetLength();
    // Scanning from the left makes the first match the longest. "Beam07" gives position 5 and
    // value 7, because "07" is not numeric; a minus sign belongs to the number, so "B-3" gives
    // position 1 and value -3.
    for (int i = 0; i < length; ++i)
    {
        const CString tail = text.Mid(i);
        if (IsNumeric(tail))
        {
            value = std::wcstod(tail, nullptr);
            pos = i;
            return 1;
        }
    }
    pos = -1;
    value = 0.0;
    return 0;
}

CString IncreaseName(const CString& name)
{
    constexpr int kIncreaseDecimals = 1;
    int pos = -1;
    double value = 0.0;
    if (!GetTailNumeric(name, pos, value))
        return name + L"1";
    // A zero left in front of the tail survives: "Beam07" becomes "Beam0" plus "8". One decimal is
    // kept, so "A1.5" gives "A2.5" and "A1.25" gives "A2.3".
    return name.Left(pos) + SimpleStr(value + 1, kIncreaseDecimals);
}

int IsChineseChar(wchar_t ch)
{
    constexpr wchar_t kFirstWide = 0x00A0;
    // A plain threshold, not a test for a script: an accented Latin letter such as 0x00E9 counts
    // as well.
    return ch >= kFirstWide ? 1 : 0;
}

int IsHex(CString& text)
{
    constexpr int kMinLength = 3;
    return (text.GetLength() >= kMinLength && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) ? 1
                                                                                                       : 0;
}

long Hex2Ten(CString& text)
{
    constexpr int kPrefixLength = 2;
    constexpr int kBitsPerDigit = 4;
    constexpr int kDigitsInValue = 8;
    const int length = text.GetLength();
    std::uint32_t sum = 0;
    for (int i = kPrefixLength; i < length; ++i)
    {
        // The number of digits to the right sets the weight: in "0x1A" the 1 is shifted by 4 bits
        // and the A by 0, giving 16 + 10 = 26. Skipping distances of 8 and more keeps the shift
        // below the 32 bits of the type.
        const int distance = length - 1 - i;
        if (distance < kDigitsInValue)
            sum += static_cast<std::uint32_t>(HexDigitValue(text[i])) << (distance * kBitsPerDigit);
    }
    // With the 32-bit long of Windows, values from 0x80000000 up come out negative; "0xFFFFFFFF"
    // gives -1.
    return static_cast<long>(sum);
}

CString Ten2Hex(long& v)
{
    return ToHexDigits(v);
}

CString Ten64ToHex(__int64& v)
{
    return ToHexDigits(v);
}

double ConvertMmToM(double x)
{
    return x / kMillimetresPerMetre;
}

double ConvertSmToM(double x)
{
    return x / kSquareMillimetresPerSquareMetre;
}

double ConvertCmToM(double x)
{
    return x / kCubicMillimetresPerCubicMetre;
}

double ConvertMToMm(double x)
{
    return x * kMillimetresPerMetre;
}

CString ConvertMmToMStr(double x)
{
    // Rounding follows the conversion, so 1500 gives "1.5" and 0.4 gives "0".
    return SimpleStr(ConvertMmToM(x), kUnitDecimals);
}

CString ConvertSmToMStr(double x)
{
    return SimpleStr(ConvertSmToM(x), kUnitDecimals);
}

CString ConvertCmToMStr(double x)
{
    return SimpleStr(ConvertCmToM(x), kUnitDecimals);
}

CString ConvertMToMmStr(double x)
{
    return SimpleStr(ConvertMToMm(x), kUnitDecimals);
}

} // namespace kqcommon
