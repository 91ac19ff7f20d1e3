// The numeric casts: integral doubles come back unchanged, the rest is truncated and saturated.
#include <KqCast.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(KqCast, DoublesToInt32)
{
    struct Case
    {
        double value;
        int expected;
    };
    // Fractions are cut towards zero, so -2.9 gives -2 where floor would give -3. 2147483648.0 is
    // the first whole value above the range and saturates to INT_MAX; NaN has no nearest integer
    // and gives 0.
    const Case cases[] = {
        {0.0, 0},
        {7.0, 7},
        {-7.0, -7},
        {std::floor(2.75), 2},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, INT_MAX},
        {-2147483648.0, INT_MIN},
        {2147483648.0, INT_MAX},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {HUGE_VAL, INT_MAX},
        {-HUGE_VAL, INT_MIN},
        {std::nan(""), 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, KqCast::ToInt(c.value)) << c.value;
        // long has 32 bits on Windows, so both casts share the same limits and expected values.
        EXPECT_EQ(static_cast<long>(c.expected), KqCast::ToLong(c.value)) << c.value;
    }
}

TEST(KqCast, UnsignedSizeToInt)
{
    EXPECT_EQ(0, KqCast::ToInt(0u));
    EXPECT_EQ(INT_MAX, KqCast::ToInt(static_cast<unsigned int>(INT_MAX)));
    // One above INT_MAX: a plain conversion would turn it into INT_MIN, a negative size.
    EXPECT_EQ(INT_MAX, KqCast::ToInt(0x80000000u));
    EXPECT_EQ(INT_MAX, KqCast::ToInt(UINT_MAX));
}
