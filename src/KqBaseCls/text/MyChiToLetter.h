#pragma once
// Pinyin letters of Chinese text: 中国 becomes ZHONGGUO, or ZG with the initials only.
#include <afx.h>

/// Turns Chinese text into toneless pinyin syllables by the GB2312 code of each character. Characters below
/// 128 pass through; characters without a GB2312 code of their own (GBK extensions, characters outside the
/// Chinese code page) pass through unchanged; a GB2312 code the table does not know gives "?". The result is
/// the same whatever the machine's ANSI code page. Set the fields between construction and use.
class AFX_EXT_CLASS CMyChiToLetter
{
public:
    CMyChiToLetter();

    /// Non-zero: an apostrophe follows every character below 128.
    int m_bAddQuote;
    /// 0: the first letter of each syllable is lowered (its code plus 32; "?" becomes "_", ü stays).
    int m_bFirstUpper;
    /// 0: every further letter of each syllable is lowered the same way.
    int m_bRestUpper;
    /// Non-zero: each syllable is cut to its first letter.
    int m_bFirstOnly;

    CString GetLetter(CString text);

private:
    /// The upper-case syllable of an area-position code (area × 100 + position), "?" when unknown.
    CString FindLetter(int code);
    CString Shape(CString syllable) const;
};
