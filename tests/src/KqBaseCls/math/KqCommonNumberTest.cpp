// kqcommon's number text, comparisons, rounding, numeric text, names, hexadecimal text and units,
// through KqBase.dll. Expected values are worked out by hand from the rules of each operation.
#include <KqBase.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

// fixed is the text with all its decimals, simple the same text without trailing zeros.
struct RoundedCase
{
    double value;
    int digits;
    const wchar_t* fixed;
    const wchar_t* simple;
};

} // namespace

TEST(KqCommonNumber, RoundsHalfUpAndTrimsZeros)
{
    // A tie goes up, towards positive infinity, not away from zero: -1.25 with one digit is -12.5
    // tenths, which becomes -12 and prints as -1.2, while 0.125 with two digits becomes 0.13. A
    // negative number that rounds to zero loses its minus sign.
    const RoundedCase cases[] = {
        {2.5, 0, L"3", L"3"},
        {-2.5, 0, L"-2", L"-2"},
        {-1.25, 1, L"-1.2", L"-1.2"},
        {3.14159, 2, L"3.14", L"3.14"},
        {1.0, 3, L"1.000", L"1"},
        {10.5, 2, L"10.50", L"10.5"},
        {0.125, 2, L"0.13", L"0.13"},
        {-0.0001, 3, L"0.000", L"0"},                            // rounds up to zero
        {1.5, -3, L"2", L"2"},                                   // a negative count counts as 0
        {0.12345678901, 10, L"0.1234567890", L"0.123456789"},    // beyond 9 decimals
        {2.00000000005, 11, L"2.00000000005", L"2.00000000005"}, // rounding at the 11th decimal
    };
    for (const RoundedCase& c : cases)
    {
        EXPECT_STREQ(c.fixed, kqcommon::CStr(c.value, c.digits)) << c.value << " with " << c.digits;
        // SimpleStr_Zero must agree with CStr and keep the zeros; below, CStrUseFloat must agree
        // with SimpleStr and drop them.
        EXPECT_STREQ(c.fixed, kqcommon::SimpleStr_Zero(c.value, c.digits));
        EXPECT_STREQ(c.simple, kqcommon::SimpleStr(c.value, c.digits)) << c.value << " with " << c.digits;
        EXPECT_STREQ(c.simple, kqcommon::CStrUseFloat(c.value, c.digits));
    }
    EXPECT_STREQ(L"0.5000000000000000000000000000000000000000", kqcommon::CStr(0.5, 40))
        << "far beyond a double";
    // Without a digit count a double gets three decimals, while an int is printed with none.
    EXPECT_STREQ(L"1.000", kqcommon::CStr(1.0));
    EXPECT_STREQ(L"-42", kqcommon::CStr(-42));
}

TEST(KqCommonNumber, PrintsNonFiniteValuesWithoutRounding)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double value : values)
    {
        CString expected;
        // The expected text is made by the same runtime formatting, so the test doesn't depend on
        // how that spells infinity or not-a-number.
        expected.Format(L"%.*f", 2, value);
        EXPECT_STREQ(expected, kqcommon::CStr(value, 2));
        EXPECT_FALSE(kqcommon::IsNormalNum(value));
    }
}

TEST(KqCommonNumber, TrimsTextOnlyAfterThePoint)
{
    // Zeros are removed only behind a point that has something before it, so 100 and .000 stay
    // whole. The text form keeps the sign of -0.000, whereas the numeric form above prints a plain
    // 0.
    const struct
    {
        const wchar_t* text;
        const wchar_t* trimmed;
    } cases[] = {{L"1.500", L"1.5"}, {L"100.000", L"100"}, {L"-0.000", L"-0"}, {L"100", L"100"},
                 {L".000", L".000"}, {L"2.05", L"2.05"},   {L"10", L"10"},     {L"", L""}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.trimmed, kqcommon::SimpleStr(CString(c.text))) << c.text;
}

TEST(KqCommonNumber, PowersAndComparisons)
{
    double out = 7.0;
    // Zero to the power 0 gives 0 here, whereas std::pow gives 1.
    EXPECT_TRUE(kqcommon::Pow(0.0, 0, out));
    EXPECT_EQ(0.0, out);
    EXPECT_TRUE(kqcommon::Pow(3.0, 0, out));
    EXPECT_EQ(1.0, out);
    EXPECT_TRUE(kqcommon::Pow(2.0, 10, out));
    EXPECT_EQ(1024.0, out);
    // Reset to 7 to show that a negative exponent is refused without writing to the output.
    out = 7.0;
    EXPECT_FALSE(kqcommon::Pow(2.0, -1, out));
    EXPECT_EQ(7.0, out);
    // Exponents of zero and below give 1, not a fraction, as the result is an integer. 10^18 below
    // is the largest power of ten that fits a signed 64-bit number.
    EXPECT_EQ(1, kqcommon::PowTen(-4));
    EXPECT_EQ(1, kqcommon::PowTen(0));
    EXPECT_EQ(10000000000LL, kqcommon::PowTen(10));
    EXPECT_EQ(1000000000000000000LL, kqcommon::PowTen(18));

    // The default tolerance lies between the two differences: 0.0000005 counts as equal, 0.00001
    // does not. A difference exactly as large as the tolerance is still equal, as 2.0 and 1.0 with
    // tolerance 1.0 show.
    EXPECT_EQ(0, kqcommon::CompareDbl(1.0, 1.0000005));
    EXPECT_EQ(-1, kqcommon::CompareDbl(1.0, 1.00001));
    EXPECT_EQ(1, kqcommon::CompareDbl(2.0, 1.0));
    EXPECT_EQ(0, kqcommon::CompareDbl(2.0, 1.0, 1.0));
    // A negative tolerance: CompareDbl tests the difference against it, CompareDblV2 against zero.
    EXPECT_EQ(1, kqcommon::CompareDbl(1.0, 1.5, -1.0));
    // The difference is 1.0 - 1.5 = -0.5. That is above the tolerance of -1, which makes
    // CompareDbl answer 1, but below zero, which makes this one answer -1.
    EXPECT_EQ(-1, kqcommon::CompareDblV2(1.0, 1.5, -1.0));
    EXPECT_EQ(2.5, kqcommon::GetAbs(-2.5));
    EXPECT_EQ(2.5, kqcommon::GetAbs(2.5));
}

TEST(KqCommonNumber, RoundsToIntegersAndDecimals)
{
    EXPECT_EQ(3, kqcommon::GetNear(2.5));
    // Adding a half and rounding down gives these values: -2.5 becomes -2.0 and stays -2, while
    // -2.6 becomes -2.1 and goes down to -3.
    EXPECT_EQ(-2, kqcommon::GetNear(-2.5));
    EXPECT_EQ(-3, kqcommon::GetNear(-2.6));
    // With a digit count of 0 this form returns the value unrounded, unlike CStr, which rounds 2.5
    // to 3 for the same count.
    EXPECT_EQ(2.345, kqcommon::GetNear(2.345, 0));
    EXPECT_NEAR(2.35, kqcommon::GetNear(2.345, 2), 1e-12);
    EXPECT_NEAR(-1.2, kqcommon::GetNear(-1.25, 1), 1e-12);
    // The digit count grows as the tolerance shrinks: 0.1 gives 2 and 0.01 gives 3. 0.0002 gets
    // the same 4 as 0.001, and even 1e-30 gets no more than 10.
    const struct
    {
        double tolerance;
        int digits;
    } tolerances[] = {{1, 1}, {0.1, 2}, {0.01, 3}, {0.001, 4}, {0.0002, 4}, {1e-30, 10}};
    for (const auto& t : tolerances)
        EXPECT_EQ(t.digits, kqcommon::GetTolNum(t.tolerance)) << t.tolerance;
}

// A double outside the int range has no defined conversion to int in C++, so the limits must be
// applied before the cast. At the edge, 2147483646.5 + 0.5 is exactly the maximum, and
// -2147483647.6 rounds down to the minimum.
TEST(KqCommonNumber, RoundingToAnIntegerSaturatesAtTheEndsOfTheIntRange)
{
    const double kInf = std::numeric_limits<double>::infinity();
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    const struct
    {
        double x;
        int expected;
    } cases[] = {
        {2147483646.4, kMax - 1},
        {2147483646.5, kMax},
        {2147483647.0, kMax},
        {2147483647.5, kMax},
        {2147483648.3, kMax},
        {1e10, kMax},
        {kInf, kMax},
        {-2147483647.5, kMin + 1},
        {-2147483647.6, kMin},
        {-2147483648.0, kMin},
        {-2147483648.4, kMin},
        {-2147483648.5, kMin},
        {-2147483649.5, kMin},
        {-1e10, kMin},
        {-kInf, kMin},
        {std::nan(""), 0}, // no number gives 0, as the cast to int does
    };
    // Fixed notation keeps the rows apart in a failure message: with the default six digits, many
    // would print as the same 2.14748e+09.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, kqcommon::GetNear(c.x)) << std::fixed << c.x;
}

TEST(KqCommonNumber, RangesOverlapWithAndWithoutTouching)
{
    // The ends of a range may come in either order. The touch flag matters only where the ranges
    // meet at an end; in the last row the gap of 0.0000005 is within the tolerance of 1e-6 and
    // counts as touching.
    const struct
    {
        double a1, a2, b1, b2;
        int touch;
        int expected;
    } cases[] = {
        {0, 10, 10, 20, 1, 1}, // touching counts
        {0, 10, 10, 20, 0, 0}, // touching does not
        {10, 0, 0, 10, 0, 1},  // the same range reversed
        {0, 10, 0, 10, 0, 1},  // the same range
        {0, 10, 5, 20, 0, 1},          {0, 10, 11, 20, 1, 0}, {20, 11, 10, 0, 1, 0},
        {0, 10, 2, 3, 0, 1},           {2, 3, 0, 10, 0, 1}, // one inside the other, either way round
        {0, 10, 10.0000005, 20, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, kqcommon::IsRangeInsect(c.a1, c.a2, c.b1, c.b2, c.touch, 1e-6))
            << c.a1 << ".." << c.a2 << " and " << c.b1 << ".." << c.b2 << " touch " << c.touch;
}

TEST(KqCommonNumber, RecognisesPlainDecimalNumbers)
{
    // The check accepts unfinished input such as a lone minus or 1. with no decimals. It refuses a
    // leading zero unless a point follows, a missing digit before the point, exponents, a plus
    // sign, blanks and full-width digits.
    const struct
    {
        const wchar_t* text;
        int numeric;
    } cases[] = {{L"0.5", 1}, {L"12", 1},  {L"1.", 1},    {L"-0", 1},  {L"-", 1},  {L"7", 1},  {L"-12.25", 1},
                 {L"01", 0},  {L".5", 0},  {L"1.2.3", 0}, {L"1e5", 0}, {L" 1", 0}, {L"+1", 0}, {L"", 0},
                 {L"a", 0},   {L"-.5", 0}, {L"00", 0},    {L"0.", 1},  {L"１", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.numeric, kqcommon::IsNumeric(CString(c.text))) << c.text;
}

TEST(KqCommonNumber, IncreasesTheTrailingNumberOfAName)
{
    // Only the longest tail that is a plain number is increased. In Floor01 that is the 1, as 01
    // is not plain, so the 0 stays as part of the name. In A1.25 the tail becomes 2.25, and the
    // tie rounds up to 2.3.
    const struct
    {
        const wchar_t* name;
        const wchar_t* next;
    } cases[] = {{L"Beam9", L"Beam10"},
                 {L"Beam", L"Beam1"},
                 {L"Floor01", L"Floor02"},
                 {L"A1.25", L"A2.3"},
                 {L"12", L"13"},
                 {L"梁9", L"梁10"},
                 {L"", L"1"}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.next, kqcommon::IncreaseName(CString(c.name))) << c.name;

    // The 99s show that both outputs are written in either case: without a trailing number the
    // position becomes -1 and the value 0.
    int pos = 99;
    double value = 99;
    EXPECT_EQ(1, kqcommon::GetTailNumeric(L"Floor01", pos, value));
    EXPECT_EQ(6, pos);
    EXPECT_EQ(1.0, value);
    EXPECT_EQ(0, kqcommon::GetTailNumeric(L"Beam", pos, value));
    EXPECT_EQ(-1, pos);
    EXPECT_EQ(0.0, value);
    EXPECT_EQ(1, kqcommon::IsChineseChar(L'梁'));
    // Code 0x00A0 is a no-break space, so an answer of 1 doesn't prove that the character is
    // Chinese.
    EXPECT_EQ(1, kqcommon::IsChineseChar(0x00A0));
    EXPECT_EQ(0, kqcommon::IsChineseChar(L'z'));
}

TEST(KqCommonNumber, HexadecimalTextBothWays)
{
    CString hex = L"0x1A";
    EXPECT_EQ(1, kqcommon::IsHex(hex));
    EXPECT_EQ(26, kqcommon::Hex2Ten(hex));
    CString lower = L"0Xff";
    EXPECT_EQ(255, kqcommon::Hex2Ten(lower));
    // A character that is no hexadecimal digit counts as 0 and raises no error: Z1 gives 0 * 16 +
    // 1 = 1.
    CString junk = L"0xZ1";
    EXPECT_EQ(1, kqcommon::Hex2Ten(junk));
    CString tooShort = L"0x";
    EXPECT_EQ(0, kqcommon::IsHex(tooShort));
    CString noPrefix = L"1x5";
    EXPECT_EQ(0, kqcommon::IsHex(noPrefix));
    // Only the last eight digits fit the 32-bit result.
    CString long9 = L"0x123456789";
    EXPECT_EQ(0x23456789L, kqcommon::Hex2Ten(long9));

    // The number goes in through a variable that the conversion counts down to 0, so a caller who
    // still needs it must keep a copy. Zero itself must give the text 0, not an empty one.
    long value = 255;
    EXPECT_STREQ(L"FF", kqcommon::Ten2Hex(value));
    EXPECT_EQ(0, value) << "the argument is consumed";
    long zero = 0;
    EXPECT_STREQ(L"0", kqcommon::Ten2Hex(zero));
    __int64 wide = 0x1234567890ABCDEFLL;
    EXPECT_STREQ(L"1234567890ABCDEF", kqcommon::Ten64ToHex(wide));
    EXPECT_EQ(0, wide);
}

TEST(KqCommonNumber, ConvertsMillimetreUnits)
{
    EXPECT_EQ(1.5, kqcommon::ConvertMmToM(1500));
    EXPECT_EQ(2.0, kqcommon::ConvertSmToM(2000000));
    EXPECT_EQ(1.0, kqcommon::ConvertCmToM(1000000000));
    EXPECT_EQ(1500.0, kqcommon::ConvertMToMm(1.5));
    EXPECT_STREQ(L"1.5", kqcommon::ConvertMmToMStr(1500));
    // 1500 / 1000000 is 0.0015, which three decimals round up to 0.002, so this text can't be
    // converted back to the exact value.
    EXPECT_STREQ(L"0.002", kqcommon::ConvertSmToMStr(1500));
    EXPECT_STREQ(L"1", kqcommon::ConvertCmToMStr(1000000000));
    EXPECT_STREQ(L"1234.5", kqcommon::ConvertMToMmStr(1.2345));
}
