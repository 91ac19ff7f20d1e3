// Numbers shown as text, doubles compared within a tolerance, rounding, numeric text and names that end
// in a number, hexadecimal text, millimetre-to-metre units and overlap of ranges on a line. These are the
// library's standard way of printing a number. All functions are stateless and reentrant.
#pragma once

#include <afx.h>

namespace kqcommon
{

/// The default tolerance of the comparisons.
inline constexpr double kDefaultTolerance = 1e-6;

// Number text. Rounding is half up towards plus infinity (-2.5 becomes -2) and touches only the
// fractional part. A negative decimal count counts as 0; NaN and the infinities print as the C
// formatter prints them.
/// "%.3f".
AFX_EXT_API const CString CStr(double value);
/// "%d".
AFX_EXT_API const CString CStr(int value);
/// Rounded half up to `digits` decimals and printed with exactly that many. Beyond 18 decimals, past what
/// a double holds, the value is printed as it is.
AFX_EXT_API const CString CStr(double value, int digits);
/// Same as CStr(value, digits).
AFX_EXT_API const CString SimpleStr_Zero(double value, int digits);
/// CStr(value, digits) with trailing zeros after the point cut, and the point too when nothing follows.
AFX_EXT_API const CString SimpleStr(double value, int digits);
/// Same as SimpleStr(value, digits).
AFX_EXT_API const CString CStrUseFloat(double value, int digits);
/// The text with trailing zeros after its first point cut; digits before the point are never touched,
/// and a text that starts with the point is returned unchanged.
AFX_EXT_API const CString SimpleStr(const CString& text);

/// base to the power n by repeated multiplication; false (out untouched) for n < 0. 0^0 gives 0.
AFX_EXT_API bool Pow(double base, int n, double& out);
/// 10 to the power n; 1 for negative n. Values past 10^18 wrap in 64 bits.
AFX_EXT_API __int64 PowTen(int n);

/// CompareDbl(a, b, 1e-6).
AFX_EXT_API int CompareDbl(double a, double b);
/// 0 when |a-b| <= tol; 1 when a-b > tol; -1 otherwise (also when a-b is not a number).
AFX_EXT_API int CompareDbl(double a, double b, double tol);
/// 0 when |a-b| <= tol; otherwise 1 when a-b > 0, else -1.
AFX_EXT_API int CompareDblV2(double a, double b, double tol);
/// x when x > 0, else -x.
AFX_EXT_API double GetAbs(double x);
/// True when x is neither NaN nor infinite.
AFX_EXT_API bool IsNormalNum(double x);
/// x rounded half up to an integer.
AFX_EXT_API int GetNear(double x);
/// x rounded half up to n decimals; n = 0 returns x unchanged.
AFX_EXT_API double GetNear(double x, int n);
/// A digit count between 1 and 10 for a tolerance: 1 gives 1, 0.1 gives 2, 0.01 gives 3, 0.001 gives 4.
AFX_EXT_API int GetTolNum(double tol);
/// Whether the ranges a1..a2 and b1..b2 (either end may be the larger) overlap. With `touch` non-zero,
/// ranges that touch within tol count; without it they must overlap by more than tol or coincide.
AFX_EXT_API int IsRangeInsect(double a1, double a2, double b1, double b2, int touch, double tol);

/// Whether the text is a plain decimal number: an optional "-", then "0" or a digit 1-9, more digits and
/// at most one point. "01", ".5", "1e5" and " 1" are not numeric; "1." and a lone "-" are.
AFX_EXT_API int IsNumeric(const CString& text);
/// Finds the longest numeric tail: its position and value, and 1; or pos = -1, value = 0 and 0.
AFX_EXT_API int GetTailNumeric(const CString& text, int& pos, double& value);
/// The name with its trailing number increased by one ("Beam9" gives "Beam10", "Beam" gives "Beam1").
AFX_EXT_API CString IncreaseName(const CString& name);
/// 1 when the code unit is 0x00A0 or above.
AFX_EXT_API int IsChineseChar(wchar_t ch);

/// 1 when the text has at least 3 characters and starts with "0x" or "0X"; the digits are not examined.
AFX_EXT_API int IsHex(CString& text);
/// The value of the hexadecimal digits from the third character on (the prefix is not examined); a
/// character that is neither a decimal digit nor A-F counts as 0. Only the last eight digits count.
AFX_EXT_API long Hex2Ten(CString& text);
/// Upper-case hexadecimal digits of v without prefix; v is consumed (0 on return). A negative v yields
/// no digits.
AFX_EXT_API CString Ten2Hex(long& v);
/// As Ten2Hex, for 64 bits.
AFX_EXT_API CString Ten64ToHex(__int64& v);

/// Millimetres to metres.
AFX_EXT_API double ConvertMmToM(double x);
/// Square millimetres to square metres.
AFX_EXT_API double ConvertSmToM(double x);
/// Cubic millimetres to cubic metres.
AFX_EXT_API double ConvertCmToM(double x);
/// Metres to millimetres.
AFX_EXT_API double ConvertMToMm(double x);
// The same conversions as SimpleStr text with 3 decimals.
AFX_EXT_API CString ConvertMmToMStr(double x);
AFX_EXT_API CString ConvertSmToMStr(double x);
AFX_EXT_API CString ConvertCmToMStr(double x);
AFX_EXT_API CString ConvertMToMmStr(double x);

} // namespace kqcommon
