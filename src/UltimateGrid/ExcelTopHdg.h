// The Excel-like grid's column heading: a press selects whole columns (unless columns can be dragged),
// dragging extends the selection column by column, Shift extends it and Ctrl adds a block.
#pragma once

#include <UGTopHdg.h>

class AFX_EXT_CLASS CExcelTopHdg : public CUGTopHdg
{
public:
    CExcelTopHdg();
    /// 0: no sizing by the mouse, 1: a tracking line and one update on release, 2: live sizing.
    void SetUserSizingMode(int mode);

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_dragSelecting = FALSE;
    /// The column the selection was last extended to; -1 when none.
    int m_lastCol = -1;
};
