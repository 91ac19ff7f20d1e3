// The expression calculator: arithmetic text such as 2*sqrt(H)+max(a,b) evaluated by the process's Lua
// interpreter. Function names (sqrt, sin, asin, cos, acos, tan, atan, max, min, ceil, floor, fmod, ABS) and
// pi or _pi reach Lua's math library; any other Lua operator or math.* name may be used as well. There is no
// round, and only the upper-case ABS is known. An expression reaches no file, no bytecode and none of the
// interpreter's insides, runs for a bounded number of steps and holds a bounded amount of memory.
// Evaluations are serialised by one process-wide lock, so any thread may call these functions.
#pragma once

#include <afx.h>

namespace kqcommon
{
/// The value of the expression; 0.0 for null or on any failure. A plain decimal number is read directly,
/// without the interpreter.
AFX_EXT_API double Calc(const wchar_t* expr);
/// True and out = the value on success; false on failure, with out = 0.0 unless expr is null. Every text,
/// plain numbers too, goes to the interpreter.
AFX_EXT_API bool CalcString(const wchar_t* expr, double& out);
/// Calc rounded half up to an integer.
AFX_EXT_API int CalcAsInt(const wchar_t* expr);
} // namespace kqcommon
