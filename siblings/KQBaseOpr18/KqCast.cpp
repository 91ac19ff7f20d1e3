#include "KqCast.h"

#include <cmath>
#include <limits>

namespace
{
template <class Int> Int SaturatingCast(double value)
{
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    // The bounds of a 32-bit type are exact in a double, so these comparisons are exact too.
    if (truncated <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (truncated >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Int>(truncated);
}
} // namespace

namespace KqCast
{
int ToInt(double value)
{
    return SaturatingCast<int>(value);
}

int ToInt(unsigned int value)
{
    constexpr unsigned int kMax = static_cast<unsigned int>(std::numeric_limits<int>::max());
    return value > kMax ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

long ToLong(double value)
{
    return SaturatingCast<long>(value);
}
} // namespace KqCast
