// Numeric casts that are defined for every input: a value beyond the target's range gives the nearest
// value the target holds, and NaN gives 0.
#pragma once

#include "KQBaseOpr18Api.h"

namespace KqCast
{
/// The double's integer part (truncated toward zero, as a cast does), saturated to the int range.
KQBASEOPR_API int ToInt(double value);
/// A size as a signed int: values above INT_MAX give INT_MAX.
KQBASEOPR_API int ToInt(unsigned int value);
/// The double's integer part, saturated to the range of long (32 bits on Windows).
KQBASEOPR_API long ToLong(double value);
} // namespace KqCast
