#include "UGEdit.h"

#include "UGCtrl.h"

namespace
{
// Keys that end an edit and the cell they move to.
struct FinishKey
{
    UINT key;
    int colStep;
    long rowStep;
};
constexpr FinishKey kFinishKeys[] = {{VK_RETURN, 0, 1}, {VK_TAB, 1, 0}, {VK_UP, 0, -1}, {VK_DOWN, 0, 1}};
} // namespace

BEGIN_MESSAGE_MAP(CUGEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void CUGEdit::Begin(int col, long row, const RECT& rect, LPCTSTR text, CFont* font, BOOL selectAll)
{
    m_col = col;
    m_row = row;
    m_active = TRUE;
    if (font)
        SetFont(font);
    SetWindowText(text ? text : _T(""));
    MoveWindow(&rect);
    ShowWindow(SW_SHOW);
    SetFocus();
    const int length = GetWindowTextLength();
    SetSel(selectAll ? 0 : length, length);
}

void CUGEdit::Finish(BOOL cancelled, UINT key)
{
    if (!m_active || !m_ctrl)
        return;
    m_active = FALSE;
    CString text;
    GetWindowText(text);
    int col = m_col;
    long row = m_row;
    BOOL moveOn = FALSE;
    for (const FinishKey& finish : kFinishKeys)
        if (finish.key == key)
        {
            const bool back = key == VK_TAB && GetKeyState(VK_SHIFT) < 0;
            col += back ? -finish.colStep : finish.colStep;
            row += finish.rowStep;
            moveOn = TRUE;
        }
    ShowWindow(SW_HIDE);
    m_ctrl->EditCtrlFinished(text, cancelled, moveOn, col, row);
}

UINT CUGEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
}

void CUGEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (m_ctrl && m_ctrl->OnEditKeyDown(m_col, m_row, this, &key) == FALSE)
        return;
    if (key == VK_ESCAPE)
    {
        Finish(TRUE, 0);
        return;
    }
    for (const FinishKey& finish : kFinishKeys)
        if (finish.key == key)
        {
            Finish(FALSE, key);
            return;
        }
    CEdit::OnKeyDown(key, repeat, flags);
}

void CUGEdit::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (m_ctrl && m_ctrl->OnEditKeyUp(m_col, m_row, this, &key) == FALSE)
        return;
    CEdit::OnKeyUp(key, repeat, flags);
}

void CUGEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    // Enter, Tab and Escape were handled as keys; the edit control would only beep at them.
    if (ch == L'\r' || ch == L'\t' || ch == 0x1B)
        return;
    if (m_ctrl && !m_ctrl->OnEditVerify(m_col, m_row, this, &ch))
        return;
    CEdit::OnChar(ch, repeat, flags);
}

void CUGEdit::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    Finish(FALSE, 0);
}
