// The rich-edit control.
#include "afxwinstate.h"
#include <algorithm>

// The rich-edit control is a window whose class comes from riched20.dll, so Create loads that
// library first. The selection methods translate between pairs of positions and CHARRANGE, and
// GetSelText sizes its buffer from the selected range.
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL AFXAPI AfxInitRichEdit2()
{
    // Loaded once and kept for the life of the process: its window class must stay registered.
    static HMODULE library = ::LoadLibraryW(L"riched20.dll");
    // A failed load is remembered too: later calls return FALSE without trying again.
    return library != nullptr;
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!AfxInitRichEdit2())
        return FALSE;
    return CWnd::Create(RICHEDIT_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    CHARRANGE range{};
    GetSel(range);
    nStartChar = range.cpMin;
    nEndChar = range.cpMax;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    CHARRANGE range{nStartChar, nEndChar};
    SetSel(range);
}

CString CRichEditCtrl::GetSelText() const
{
    CHARRANGE range{};
    GetSel(range);
    // An empty selection gives 0, and the buffer then holds just the terminator.
    const int length = std::max<int>(0, range.cpMax - range.cpMin);
    CString text;
    const int copied =
        static_cast<int>(SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.GetBuffer(length + 1))));
    // The control may copy fewer characters than the range spans, so the smaller count becomes the
    // length.
    text.ReleaseBuffer(std::min(copied, length));
    return text;
}
