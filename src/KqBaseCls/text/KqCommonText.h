// Cutting text into string arrays and joining it again, small array utilities, whole-word search and
// replacement in formula text, a display form of square roots, and helpers on std::wstring. Stateless.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <string>

namespace kqcommon
{
// Splitting and joining. Results are appended to the given arrays, which are not emptied first unless
// stated. An empty separator cuts nothing: the whole text is one piece.

/// The pieces between separators, empty ones included, and always the piece after the last separator.
/// 0 for an empty text (nothing appended), else 1.
AFX_EXT_API int Split(const CString& text, const CString& sep, CStringArray& out);
/// Items at sep1 (an empty last item is skipped), each cut at sep2 into exactly a key and a value. When an
/// item does not give two pieces, both arrays are emptied entirely and the result is 0; otherwise 1.
AFX_EXT_API int Split(const CString& text, const CString& sep1, const CString& sep2, CStringArray& keys,
                      CStringArray& values);
/// The runs of characters other than the blank (U+0020); a tab belongs to a token. 0 when the text is empty
/// or only white space.
AFX_EXT_API int SplitByBlank(const CString& text, CStringArray& out);
/// Split of the text trimmed of white space, except that an empty last piece is dropped; an empty trimmed
/// text gives one empty piece. Returns 1.
AFX_EXT_API int SplitRegularFormat(const CString& text, const CString& sep, CStringArray& out);
/// keys[i] + sep2 + values[i] for the pairs both arrays hold, joined by sep1; with `trailing` non-zero a
/// non-empty result ends with one more sep1.
AFX_EXT_API CString Combine(const CString& sep1, const CString& sep2, const CStringArray& keys,
                            const CStringArray& values, int trailing);

/// Index of the first element equal to s (case-sensitive), or -1.
AFX_EXT_API int LookUpStringArray(const CStringArray& arr, const CString& s);
AFX_EXT_API void Reverse(CStringArray& arr);
AFX_EXT_API void Reverse(CUIntArray& arr);
/// Index of the first element equal to value, or -1.
AFX_EXT_API int Find(const CUIntArray& arr, int value);
/// A diagnostic hook; it produces nothing.
AFX_EXT_API void TraceStringArray(CStringArray& arr);

// Whole words of formula text: a word stands at the start or end of the text or next to a character that
// is not an ASCII letter, an ASCII digit, "_" or ".". Matching is case-sensitive.

/// Replaces every whole-word occurrence of from, left to right; an empty from changes nothing.
AFX_EXT_API void Replace(CString& text, const CString& from, const CString& to);
/// 1 when word occurs in text as a whole word, else 0.
AFX_EXT_API int Find(const CString& text, const CString& word);

/// Square roots written with the sign "√" (U+221A), each line with bracketed radicands preceded by an
/// overbar line of "_" over the brackets and what they hold; lines joined by "\n". When a root's bracket
/// is not closed, the text with "sqrt" replaced by "√" alone.
AFX_EXT_API CString ChangeSqrtSym(CString text);
/// unit repeated n times; empty for n <= 0.
AFX_EXT_API CString AllocStr(int n, CString unit);
/// s with the characters at positions from to to (inclusive, within the text) set to ch.
AFX_EXT_API CString ReplaceStrTo(CString s, int from, int to, wchar_t ch);
/// Position of the bracket that closes the one at pos ("(", "[", "{"; any other character is closed by its
/// next occurrence), or -1.
AFX_EXT_API int GetMatchBlankPos(CString s, int pos);

/// Position of sub at or after start, or -1.
AFX_EXT_API int find(const std::wstring& s, const std::wstring& sub, int start);
AFX_EXT_API int find(const std::wstring& s, const CString& sub, int start);
/// Replaces every occurrence left to right; inserted text is never searched again. An empty from changes
/// nothing.
AFX_EXT_API void replace(std::wstring& s, const std::wstring& from, const std::wstring& to);
AFX_EXT_API void replace(std::wstring& s, const CString& from, const CString& to);
/// out = the printf-style text (in wide formats %s is wide text). When formatting fails, out is left empty.
AFX_EXT_API void format(std::wstring& out, const wchar_t* fmt, ...);
/// The same for narrow text.
AFX_EXT_API void format_A(std::string& out, const char* fmt, ...);
} // namespace kqcommon
