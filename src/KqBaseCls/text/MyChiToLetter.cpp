#include "MyChiToLetter.h"
#include "PinyinTable.h"

#include <windows.h>

namespace
{
const UINT kChineseCodePage = 936;
const unsigned char kFirstCodeByte = 0xA1; // both bytes of a GB2312 character are at least this
const int kCodeByteOffset = 160;           // byte minus this is the area or the position
const int kAreaWeight = 100;
const wchar_t kCaseShift = 32;
const wchar_t kUmlaut = L'\u00FC'; // the GB2312 letter ü of lü and nü, which has no upper-case form there
const wchar_t kUnknown[] = L"?";

/// The area-position code of a character in the Chinese code page, or 0 when it has no two-byte GB2312 code.
int GB2312Code(const wchar_t* units, int count)
{
    char bytes[4] = {};
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(kChineseCodePage, 0, units, count, bytes, sizeof bytes, nullptr, &usedDefault);
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    const unsigned char trail = static_cast<unsigned char>(bytes[1]);
    if (length != 2 || usedDefault || lead < kFirstCodeByte || trail < kFirstCodeByte)
        return 0;
    return (lead - kCodeByteOffset) * kAreaWeight + (trail - kCodeByteOffset);
}

wchar_t Lowered(wchar_t letter)
{
    return letter == kUmlaut ? letter : static_cast<wchar_t>(letter + kCaseShift);
}
} // namespace

CMyChiToLetter::CMyChiToLetter() : m_bAddQuote(0), m_bFirstUpper(1), m_bRestUpper(1), m_bFirstOnly(0) {}

CString CMyChiToLetter::FindLetter(int code)
{
    const wchar_t* syllable = KqPinyin::FindSyllable(code);
    return CString(syllable ? syllable : kUnknown);
}

CString CMyChiToLetter::Shape(CString syllable) const
{
    if (m_bFirstOnly && !syllable.IsEmpty())
        syllable = syllable.Left(1);
    for (int i = 0; i < syllable.GetLength(); ++i)
    {
        const bool lower = i == 0 ? !m_bFirstUpper : !m_bRestUpper;
        if (lower)
            syllable.SetAt(i, Lowered(syllable[i]));
    }
    return syllable;
}

CString CMyChiToLetter::GetLetter(CString text)
{
    CString result;
    const int length = text.GetLength();
    const wchar_t* units = text;
    for (int i = 0; i < length; ++i)
    {
        const wchar_t unit = units[i];
        if (unit < 128)
        {
            result += unit;
            if (m_bAddQuote)
                result += L'\'';
            continue;
        }
        const int count = IS_HIGH_SURROGATE(unit) && i + 1 < length && IS_LOW_SURROGATE(units[i + 1]) ? 2 : 1;
        const int code = GB2312Code(units + i, count);
        if (code)
            result += Shape(FindLetter(code));
        else
            result += CString(units + i, count);
        i += count - 1;
    }
    return result;
}
