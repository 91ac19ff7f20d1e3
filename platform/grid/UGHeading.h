// What the top and side headings share: painting their cells, finding the cell under the pointer,
// and sizing rows, columns and the heading itself with the mouse. Written once over the grid axis
// that the heading runs along (columns for the top heading, rows for the side heading).
#pragma once

#include <afxwin.h>

#include "UGGridInfo.h"

class CUGCtrl;

class UG_CLASS_DECL CUGHeading : public CWnd
{
public:
    /// `alongCols`: TRUE for the top heading.
    explicit CUGHeading(BOOL alongCols);
    ~CUGHeading() override;

    /// Set by the control when it takes the heading over.
    void SetOwner(CUGCtrl* ctrl);
    /// The heading cell under a point of this window and its rectangle; UG_ERROR when there is none.
    int GetCellFromPoint(CPoint point, int* col, long* row, RECT* rect) const;
    /// Paints now.
    void Update();
    /// Looks for a sizing edge within 2 pixels of the pointer. When there is one that the control
    /// allows to size, records what would be sized, sets m_canSize and shows the sizing cursor.
    BOOL CheckForUserResize(CPoint* point);
    /// The rectangle of a heading cell in this window.
    RECT GetCellRect(int col, long row) const;

protected:
    /// Pixel offset along the grid axis (x for the top heading) and across it.
    int Along(CPoint p) const { return m_alongCols ? p.x : p.y; }
    int Across(CPoint p) const { return m_alongCols ? p.y : p.x; }
    /// The grid axis that the heading runs along and its own axis of heading rows or columns.
    CUGAxis& AlongAxis() const;
    CUGAxis& AcrossAxis() const;
    long FirstScrolled() const;
    /// A cell from an index along the grid and a heading index (0 next to the grid).
    void MakeCell(long along, int across, int* col, long* row) const;
    /// Start of a heading index across the heading, counted from the outer edge.
    int AcrossStart(int index) const;
    int AcrossIndexAt(int offset) const;
    int AcrossExtent() const;

    /// Begins sizing what CheckForUserResize found; captures the mouse.
    void BeginSizing(CPoint point);
    /// The start of every left-button press on a heading: gives the grid window the focus and, on a
    /// sizing edge, begins sizing. TRUE when sizing took the press.
    BOOL PressBeginsSizing(CPoint point);
    /// Follows the pointer while sizing.
    void SizeTo(CPoint point);
    /// Ends sizing with the size reached.
    void EndSizing(CPoint point);
    /// Sends the click of the left button to the cell type and the control.
    void ClickCell(CPoint point, int updn);
    /// Column or row click slot of the control for this heading.
    virtual void NotifyClick(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) = 0;
    virtual void NotifyRClick(int col, long row, int updn, RECT* rect, POINT* point) = 0;
    virtual void NotifyDClick(int col, long row, RECT* rect, POINT* point) = 0;
    virtual int Section() const = 0;
    void DrawTrackingLine(int offset);

    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    CUGCtrl* m_ctrl = nullptr;
    CUGGridInfo* m_GI = nullptr;
    BOOL m_alongCols;

    // Sizing state.
    BOOL m_canSize = FALSE;
    BOOL m_isSizing = FALSE;
    /// TRUE when a heading row or column (or the heading's total size) is sized, FALSE for a grid
    /// column or row.
    BOOL m_sizingHeading = FALSE;
    long m_sizingIndex = -1;
    int m_sizingStartSize = 0;
    int m_sizingStartPos = 0;
    int m_sizingStartTotal = 0;
    long m_sizingNumRowsDown = 0;
    /// The tracking line drawn across the grid window while sizing with a tracking line; top and
    /// bottom (or left and right) -1 when none is drawn.
    RECT m_focusRect{-1, -1, -1, -1};
};
