// The grid window: draws the visible cells with the focus mark and turns the mouse and keys into
// the control's moves, selections, editing and notifications.
#pragma once

#include <afxwin.h>

#include "UGDefine.h"

class CUGCtrl;

class UG_CLASS_DECL CUGGrid : public CWnd
{
public:
    CUGGrid();
    ~CUGGrid() override;
    void SetOwner(CUGCtrl* ctrl) { m_ctrl = ctrl; }

    /// Handles a key as the grid does when it has the focus: slots first, then the kit's moves.
    void HandleKey(UINT key);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

private:
    void ShowHint(int col, long row, CPoint point);
    /// Extends the selection from its anchor (the current cell when none) to the cell, records it as
    /// the drag cell and redraws; with `scroll` the cell is first brought into view.
    void ExtendSelectionTo(int col, long row, bool scroll);
    /// Tells the current cell's type and the control that the grid window gained or lost the focus.
    void TellFocus(BOOL gained);

    CUGCtrl* m_ctrl = nullptr;
    BOOL m_dragging = FALSE;
    int m_hintCol = -1;
    long m_hintRow = -1;
    BOOL m_tracking = FALSE;
};
