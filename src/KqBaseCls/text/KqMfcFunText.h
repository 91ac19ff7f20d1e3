// Text conversions between UTF-16 and the ANSI code page, splitting at a separator, and the small
// number, colour and comparison helpers of KqMfc::Fun. The functions hold no state.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <string>
#include <vector>

class CDC;

namespace KqMfc::Fun
{

// Conversion buffers: each function returns a new zero-terminated array (array new) that is recorded in
// the memory register under ".\KqBaseCls\KqMfcFun". The caller owns it: forget it in the register
// (CKQMemoryManager::RemoveMemoryInfo) and free it with delete[]. A failed conversion gives an empty text.

/// ANSI code page to UTF-16. A null text gives an empty buffer.
AFX_EXT_API wchar_t* KQ_A2W(const char* text);
/// UTF-16 to the ANSI code page; the buffer holds at least 2n+2 bytes for n characters, more when the code
/// page needs more. A character that the code page lacks becomes its default character. Null gives "".
AFX_EXT_API char* KQ_W2A(const wchar_t* text);
/// A copy of a non-null wide text.
AFX_EXT_API wchar_t* KQ_T2W(const wchar_t* text);
/// Same as KQ_W2A.
AFX_EXT_API char* KQ_T2A(const wchar_t* text);
/// Same as KQ_A2W.
AFX_EXT_API wchar_t* KQ_A2T(const char* text);
/// A copy of a non-null wide text.
AFX_EXT_API wchar_t* KQ_W2T(const wchar_t* text);

// Splitting. SplitCString empties the output first. A text without the separator is one piece (also when
// empty); leading and doubled separators give empty pieces, a trailing separator gives none. An empty
// separator gives the whole text as one piece.
AFX_EXT_API void SplitCString(const CString& text, CStringArray& parts, wchar_t sep);
AFX_EXT_API void SplitCString(const CString& text, CStringArray& parts, const CString& sep);
AFX_EXT_API void SplitCString(const CString& text, std::vector<std::wstring>& parts, wchar_t sep);
AFX_EXT_API void SplitCString(const CString& text, std::vector<std::wstring>& parts, const CString& sep);

// Split appends to `parts` without emptying it, and a trailing separator gives an empty last piece.
// An empty text returns FALSE and appends nothing; an empty separator appends the whole text.
AFX_EXT_API int Split(const CString& text, const CString& sep, CStringArray& parts);
AFX_EXT_API int Split(const CString& text, const CString& sep, std::vector<CString>& parts);

/// The value rounded half up to `digits` decimals, trailing zeros and a trailing point cut.
AFX_EXT_API CString DoubleToString(double value, int digits);
/// An opaque ARGB text "#FFRRGGBB" of a Windows colour value (red in the lowest byte).
AFX_EXT_API CString RGBToHEX(unsigned long colour);
/// Skips the first two characters (a prefix such as "0x") and reads the rest as hexadecimal; only the
/// last eight digits count, and characters that are no digit count as 0. Two characters or fewer give 0.
AFX_EXT_API unsigned long CStringToHex(const CString& text);
/// 0-9, A-F and a-f give their value; any other character gives 0.
AFX_EXT_API int CharToHex(wchar_t c);
/// Non-zero when the value is finite.
AFX_EXT_API int CheckDoubleIsNormal(double value);
/// 0 when |a-b| <= tolerance; else 1 when a-b is positive or not a number, -1 when it is negative.
AFX_EXT_API int CompareDbl(double a, double b, double tolerance);
/// TRUE when the texts are equal character for character (case matters).
AFX_EXT_API int KQCompareStringFun(const CString& a, const CString& b);
/// The extent of the whole text in the font of the context's attribute device context, in logical
/// units. FALSE, with nothing stored, for a null context.
AFX_EXT_API int GetStringWith_Height(CDC* dc, const CString& text, int& width, int& height);

} // namespace KqMfc::Fun
