// The in-place text editor that the grid shows over a cell while it is edited.
#pragma once

#include <afxwin.h>

#include "UGDefine.h"

class CUGCtrl;

/// Enter, Tab and the up and down arrows finish the edit and move on; Escape cancels it; losing the
/// focus finishes it where it is. The control's OnEditVerify sees every character and
/// OnEditKeyDown/Up every key.
class UG_CLASS_DECL CUGEdit : public CEdit
{
public:
    void SetOwner(CUGCtrl* ctrl) { m_ctrl = ctrl; }
    /// Places the editor over `rect` (grid-window coordinates) with a text and shows it focused.
    void Begin(int col, long row, const RECT& rect, LPCTSTR text, CFont* font, BOOL selectAll);
    /// Hides the editor and hands its text to the control; `key` says where to continue (0 stays).
    void Finish(BOOL cancelled, UINT key);

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    CUGCtrl* m_ctrl = nullptr;
    int m_col = -1;
    long m_row = -1;
    BOOL m_active = FALSE;
};
