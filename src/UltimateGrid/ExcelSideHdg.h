// The Excel-like grid's row heading: a press selects whole rows, dragging extends the selection row
// by row, Shift extends the current selection and Ctrl adds a block; sizing stays the kit's.
#pragma once

#include <UGSideHdg.h>

class AFX_EXT_CLASS CExcelSideHdg : public CUGSideHdg
{
public:
    CExcelSideHdg();

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_dragSelecting = FALSE;
    /// The row the selection was last extended to; -1 when none.
    long m_lastRow = -1;
};
