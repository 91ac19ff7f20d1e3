// The top heading: column headings, column sizing and column dragging.
#pragma once

#include "UGHeading.h"

class UG_CLASS_DECL CUGTopHdg : public CUGHeading
{
public:
    CUGTopHdg();

protected:
    void NotifyClick(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void NotifyRClick(int col, long row, int updn, RECT* rect, POINT* point) override;
    void NotifyDClick(int col, long row, RECT* rect, POINT* point) override;
    int Section() const override { return UG_TOPHEADING; }
    /// Follows a column drag: the target before which the column would go and its tracking bar.
    /// Scrolls one column when the pointer is outside the grid.
    void TrackSwap(CPoint point);
    /// Drops a dragged column before the target when the control allows it, then ends the drag.
    void DropSwap();

    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    /// The column being dragged and the target position, -1 when none.
    int m_swapStartCol = -1;
    int m_swapEndCol = -1;
    /// The tracking bar of a column drag; left and right -1 when none is drawn. The bar at the first
    /// column's edge starts at -1 too, so a drawn bar is told by its width.
    RECT m_swapBar{-1, -1, -1, -1};

private:
    /// Takes the tracking bar off the grid window when one is drawn.
    void EraseSwapBar(CDC& grid);
};
