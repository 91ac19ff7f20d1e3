/*
 * Serves the top and the side heading with the same code by working on two axes, one shared with
 * the grid and one of its own. SetOwner must supply the control first; without it the click and
 * move handlers do nothing. A move with the left button up looks for a sizing edge and leaves what
 * it found in m_canSize and m_sizingIndex, which the next press uses to begin sizing. Moves then
 * go to SizeTo and the release to EndSizing. Other left clicks are turned into a cell and passed
 * to its cell type, then to NotifyClick.
 */
#include "UGHeading.h"

#include "UGCellType.h"
#include "UGCtrl.h"
#include "UGGrid.h"
#include "UGPainter.h"

#include <cstdlib>

namespace
{
// How close the pointer must come to an edge to size it.
constexpr int kSizingSlack = 2;
constexpr int kTrackingLineWidth = 2;

// With `hold`, keeps the control from redrawing its windows for the scope, then lets it again without
// a redraw of its own: what is changed meanwhile shows at the next redraw.
class HeldRedraws
{
public:
    // The old state is saved before the body changes it, so scopes may nest: an inner one puts
    // back FALSE, the outer one the first value.
    HeldRedraws(CUGCtrl& ctrl, bool hold) : m_ctrl(ctrl), m_was(ctrl.m_enableUpdate)
    {
        if (hold)
            ctrl.m_enableUpdate = FALSE;
    }
    ~HeldRedraws() { m_ctrl.m_enableUpdate = m_was; }
    HeldRedraws(const HeldRedraws&) = delete;
    HeldRedraws& operator=(const HeldRedraws&) = delete;

private:
    CUGCtrl& m_ctrl;
    BOOL m_was;
};
} // namespace

BEGIN_MESSAGE_MAP(CUGHeading, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CUGHeading::CUGHeading(BOOL alongCols) : m_alongCols(alongCols) {}

CUGHeading::~CUGHeading() = default;

void CUGHeading::SetOwner(CUGCtrl* ctrl)
{
    m_ctrl = ctrl;
    m_GI = ctrl ? ctrl->m_GI : nullptr;
}

CUGAxis& CUGHeading::AlongAxis() const
{
    return m_alongCols ? m_GI->m_cols : m_GI->m_rows;
}

CUGAxis& CUGHeading::AcrossAxis() const
{
    return m_alongCols ? m_GI->m_thRows : m_GI->m_shCols;
}

long CUGHeading::FirstScrolled() const
{
    return m_alongCols ? m_GI->m_leftCol : m_GI->m_topRow;
}

// Heading index 0 becomes -1, next to the grid, and index 2 becomes -3; GetCellRect reverses this
// with -(-3) - 1 = 2.
void CUGHeading::MakeCell(long along, int across, int* col, long* row) const
{
    *col = m_alongCols ? static_cast<int>(along) : -(across + 1);
    *row = m_alongCols ? -(across + 1) : along;
}

// Indices count outwards from the grid but pixels count inwards from the outer edge, so a start is
// the sum of the sizes with higher indices. With size 20 at index 0 and 30 at index 1, index 1
// starts at 0 and index 0 at 30.
int CUGHeading::AcrossStart(int index) const
{
    const CUGAxis& axis = AcrossAxis();
    return static_cast<int>(axis.Span(index + 1, axis.GetCount()));
}

int CUGHeading::AcrossExtent() const
{
    return static_cast<int>(AcrossAxis().Span(0, AcrossAxis().GetCount()));
}

// The end of each span is exclusive, so neighbours never both match and a hidden index of size 0
// is never found. -1 means the offset lies outside the heading.
int CUGHeading::AcrossIndexAt(int offset) const
{
    for (int k = static_cast<int>(AcrossAxis().GetCount()) - 1; k >= 0; --k)
        if (offset >= AcrossStart(k) && offset < AcrossStart(k) + AcrossAxis().GetSize(k))
            return k;
    return -1;
}

RECT CUGHeading::GetCellRect(int col, long row) const
{
    const long along = m_alongCols ? col : row;
    const int across = m_alongCols ? -row - 1 : -col - 1;
    const int a0 = AlongAxis().StartOf(along, FirstScrolled()), a1 = a0 + AlongAxis().GetSize(along);
    const int c0 = AcrossStart(across), c1 = c0 + AcrossAxis().GetSize(across);
    return m_alongCols ? RECT{a0, c0, a1, c1} : RECT{c0, a0, c1, a1};
}

int CUGHeading::GetCellFromPoint(CPoint point, int* col, long* row, RECT* rect) const
{
    if (!m_GI)
        return UG_ERROR;
    const long along = AlongAxis().IndexAt(Along(point), FirstScrolled());
    const int across = AcrossIndexAt(Across(point));
    if (along < 0 || across < 0)
        return UG_ERROR;
    MakeCell(along, across, col, row);
    if (rect)
        *rect = GetCellRect(*col, *row);
    return UG_SUCCESS;
}

void CUGHeading::Update()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOERASE);
}

BOOL CUGHeading::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CUGHeading::OnPaint()
{
    // Constructed before the early return because it validates the update region; otherwise
    // Windows would go on sending WM_PAINT while redraws are held.
    CPaintDC dc(this);
    if (!m_ctrl || !m_ctrl->m_enableUpdate || m_ctrl->GetPaintMode() == 0)
        return;
    CRect client;
    GetClientRect(&client);
    std::vector<CUGGridInfo::CellPlace> cells;
    const CUGAxis& along = AlongAxis();
    const long last = m_alongCols ? m_GI->m_rightCol : m_GI->m_bottomRow;
    auto add = [&](long i)
    {
        for (int k = 0; k < AcrossAxis().GetCount(); ++k)
        {
            CUGGridInfo::CellPlace place;
            MakeCell(i, k, &place.col, &place.row);
            place.rect = GetCellRect(place.col, place.row);
            cells.push_back(place);
        }
    };
    for (long i = 0; i < along.GetLocked(); ++i)
        add(i);
    // Starting no lower than the locked count keeps a locked index from being added twice.
    for (long i = std::max(FirstScrolled(), along.GetLocked()); i <= last && i < along.GetCount(); ++i)
        add(i);
    CUGPainter painter(m_ctrl, &dc, client, dc.m_ps.rcPaint);
    painter.Paint({&cells, false, Section()});
}

BOOL CUGHeading::CheckForUserResize(CPoint* point)
{
    m_canSize = FALSE;
    if (!m_GI || m_GI->m_userSizingMode < UG_USERSIZING_TRACK)
        return FALSE;
    const int across = Across(*point), along = Along(*point);
    // The heading's own rows or columns first (their outer edges), then the grid's.
    for (int k = 0; k < AcrossAxis().GetCount(); ++k)
    {
        const int edge = AcrossStart(k) + AcrossAxis().GetSize(k);
        const BOOL allowed = m_alongCols ? m_ctrl->OnCanSizeTopHdg() : m_ctrl->OnCanSizeSideHdg();
        if (std::abs(across - edge) <= kSizingSlack && allowed)
        {
            m_canSize = TRUE;
            m_sizingHeading = TRUE;
            m_sizingIndex = k;
            break;
        }
    }
    const CUGAxis& axis = AlongAxis();
    const long last = m_alongCols ? m_GI->m_rightCol : m_GI->m_bottomRow;
    for (long i = 0; !m_canSize && i < axis.GetCount() && i <= last; ++i)
    {
        // Jumps over the indices scrolled out of view: with 2 locked and the first scrolled at 10,
        // i runs 0, 1, 10.
        if (i >= axis.GetLocked() && i < FirstScrolled())
            i = FirstScrolled();
        const int edge = axis.StartOf(i, FirstScrolled()) + axis.GetSize(i);
        if (std::abs(along - edge) > kSizingSlack)
            continue;
        // A hidden index right after the edge is the one sized, so that it can be shown again.
        long sized = i;
        // When column 3 ends at 200 and column 4 is hidden, a drag from 200 widens column 4 from
        // 0, and the control is asked about 4, not 3.
        if (i + 1 < axis.GetCount() && axis.GetSize(i + 1) == 0)
            sized = i + 1;
        const BOOL allowed =
            m_alongCols ? m_ctrl->OnCanSizeCol(static_cast<int>(sized)) : m_ctrl->OnCanSizeRow(sized);
        if (allowed)
        {
            m_canSize = TRUE;
            m_sizingHeading = FALSE;
            m_sizingIndex = sized;
        }
    }
    if (m_canSize)
    {
        const bool acrossX = m_sizingHeading ? !m_alongCols : m_alongCols;
        SetCursor(LoadCursor(nullptr, acrossX ? IDC_SIZEWE : IDC_SIZENS));
    }
    return m_canSize;
}

BOOL CUGHeading::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The default handling would put the window's own cursor back over the sizing one.
    if (m_canSize || m_isSizing)
        return TRUE;
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CUGHeading::BeginSizing(CPoint point)
{
    m_isSizing = TRUE;
    SetCapture();
    if (m_sizingHeading)
    {
        // Start position and size are kept so that SizeTo works from the whole distance moved and
        // clamping does not build up from move to move.
        m_sizingStartPos = Across(point);
        m_sizingStartSize = AcrossAxis().GetSize(m_sizingIndex);
        m_sizingStartTotal = AcrossExtent();
    }
    else
    {
        m_sizingStartPos = Along(point);
        m_sizingStartSize = AlongAxis().GetSize(m_sizingIndex);
        // With uniform row heights the edge of the n-th row shown lies at n times the height, so the
        // pointer's distance from the top divided by n is the new height of every row.
        const CUGAxis& axis = AlongAxis();
        const long locked = axis.GetLocked();
        // Locked rows come first on screen, then those from the top row on: with 1 locked row, top
        // row 10 and index 12, the rows shown are 0, 10, 11, 12, so the result is 4.
        m_sizingNumRowsDown =
            m_sizingIndex < locked ? m_sizingIndex + 1 : locked + m_sizingIndex - FirstScrolled() + 1;
    }
}

void CUGHeading::DrawTrackingLine(int offset)
{
    CWnd* grid = m_ctrl->m_CUGGrid;
    CDC* dc = grid->GetDC();
    // DrawFocusRect inverts pixels, so drawing the old rectangle again removes it. This must come
    // before m_focusRect is replaced; a negative offset then draws nothing and marks the line as
    // gone.
    if (m_focusRect.top != -1)
        dc->DrawFocusRect(&m_focusRect);
    m_focusRect = m_alongCols ? RECT{offset, 0, offset + kTrackingLineWidth, m_GI->m_gridHeight}
                              : RECT{0, offset, m_GI->m_gridWidth, offset + kTrackingLineWidth};
    if (offset >= 0)
        dc->DrawFocusRect(&m_focusRect);
    else
        m_focusRect = RECT{-1, -1, -1, -1};
    grid->ReleaseDC(dc);
}

void CUGHeading::SizeTo(CPoint point)
{
    if (m_sizingHeading)
    {
        const int size = std::max(0, m_sizingStartSize + Across(point) - m_sizingStartPos);
        AcrossAxis().SetSize(m_sizingIndex, size);
        int total = AcrossExtent();
        if (m_alongCols)
            m_ctrl->OnTopHdgSizing(&total);
        else
            m_ctrl->OnSideHdgSizing(&total);
        m_ctrl->AdjustComponentSizes();
        return;
    }
    int size = std::max(0, m_sizingStartSize + Along(point) - m_sizingStartPos);
    // With rows of one height the distance dragged is ignored: a pointer at 90 while sizing the
    // third row shown gives 90 / 3 = 30. A pointer above the window counts as 1, which rules out a
    // negative height.
    if (!m_alongCols && AlongAxis().IsUniform() && m_sizingNumRowsDown >= 1)
        size = static_cast<int>(std::max(1, Along(point)) / m_sizingNumRowsDown);
    // With a tracking line the grid window keeps its picture until the release, so that the line
    // drawn over it stays and is taken off again by drawing it once more; only the heading follows.
    const bool tracking = m_GI->m_userSizingMode == UG_USERSIZING_TRACK;
    {
        const HeldRedraws held(*m_ctrl, tracking);
        if (m_alongCols)
        {
            const int col = static_cast<int>(m_sizingIndex);
            // Each cell type gets the size by pointer and can change it for the next one; the
            // control comes last, just before the width is stored.
            for (long row = m_GI->m_topRow; row < m_GI->m_bottomRow; ++row)
                m_ctrl->GetCellTypeOf(col, row)->OnChangingCellWidth(col, row, &size);
            m_ctrl->OnColSizing(col, &size);
            m_ctrl->SetColWidth(col, size);
        }
        else
        {
            for (int col = m_GI->m_leftCol; col < m_GI->m_rightCol; ++col)
                m_ctrl->GetCellTypeOf(col, m_sizingIndex)->OnChangingCellHeight(col, m_sizingIndex, &size);
            m_ctrl->OnRowSizing(m_sizingIndex, &size);
            m_ctrl->SetRowHeight(m_sizingIndex, size);
        }
    }
    if (tracking)
    {
        // AdjustComponentSizes is not called while tracking, so the visible range that OnPaint
        // loops over is refreshed here. The hold must have ended by now, as OnPaint draws nothing
        // while m_enableUpdate is FALSE.
        m_GI->UpdateVisibleRange();
        Update();
        DrawTrackingLine(AlongAxis().StartOf(m_sizingIndex, FirstScrolled()) + size);
    }
    else
        m_ctrl->AdjustComponentSizes();
}

void CUGHeading::EndSizing(CPoint)
{
    m_isSizing = FALSE;
    m_canSize = FALSE;
    // Taken off before anything below can repaint the grid; inverting a line that is no longer
    // there would draw one.
    if (m_focusRect.top != -1)
        DrawTrackingLine(-1);
    ReleaseCapture();
    if (m_sizingHeading)
    {
        int total = AcrossExtent();
        if (m_alongCols)
            m_ctrl->OnTopHdgSized(&total);
        else
            m_ctrl->OnSideHdgSized(&total);
    }
    else if (m_alongCols)
    {
        const int col = static_cast<int>(m_sizingIndex);
        // Starts from the size that the last SizeTo stored. The cell types and then the control
        // receive it by pointer, and what they leave is stored again.
        int width = AlongAxis().GetSize(col);
        // Every row's cell type hears of the new width; with uniform row heights, the rows in view.
        const bool uniform = m_GI->m_rows.IsUniform();
        const long first = uniform ? m_GI->m_topRow : 0;
        const long end = uniform ? m_GI->m_bottomRow : m_GI->GetNumberRows();
        for (long row = first; row < end; ++row)
            m_ctrl->GetCellTypeOf(col, row)->OnChangedCellWidth(col, row, &width);
        m_ctrl->OnColSized(col, &width);
        m_ctrl->SetColWidth(col, width);
    }
    else
    {
        int height = AlongAxis().GetSize(m_sizingIndex);
        for (int col = m_GI->m_leftCol; col < m_GI->m_rightCol; ++col)
            m_ctrl->GetCellTypeOf(col, m_sizingIndex)->OnChangedCellHeight(col, m_sizingIndex, &height);
        m_ctrl->OnRowSized(m_sizingIndex, &height);
        m_ctrl->SetRowHeight(m_sizingIndex, height);
    }
    m_ctrl->AdjustComponentSizes();
}

void CUGHeading::ClickCell(CPoint point, int updn)
{
    int col;
    long row;
    RECT rect;
    if (GetCellFromPoint(point, &col, &row, &rect) != UG_SUCCESS)
        return;
    // The cell type goes first and its answer is handed on to the control as `processed`. updn is
    // 1 for a press and 0 for a release.
    const BOOL processed = m_ctrl->GetCellTypeOf(col, row)->OnLClicked(col, row, updn, &rect, &point);
    NotifyClick(col, row, updn, &rect, &point, processed);
}

BOOL CUGHeading::PressBeginsSizing(CPoint point)
{
    CWnd* grid = m_ctrl->m_CUGGrid;
    if (::GetFocus() != grid->GetSafeHwnd())
        grid->SetFocus();
    // Relies on the edge found by the last mouse move, not on `point`. The focus has moved to the
    // grid by then, for sizing presses too.
    if (!m_canSize)
        return FALSE;
    BeginSizing(point);
    return TRUE;
}

void CUGHeading::OnLButtonDown(UINT, CPoint point)
{
    if (m_ctrl && !PressBeginsSizing(point))
        ClickCell(point, 1);
}

void CUGHeading::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_ctrl)
        return;
    // While the left button is held without sizing, edges are not looked for, so a drag across one
    // cannot turn an ordinary press into sizing.
    if (m_isSizing)
        SizeTo(point);
    else if (!(flags & MK_LBUTTON))
        CheckForUserResize(&point);
}

void CUGHeading::OnLButtonUp(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    if (m_isSizing)
        EndSizing(point);
    else
        ClickCell(point, 0);
}

void CUGHeading::OnLButtonDblClk(UINT, CPoint point)
{
    int col;
    long row;
    RECT rect;
    if (m_ctrl && !m_canSize && GetCellFromPoint(point, &col, &row, &rect) == UG_SUCCESS)
        NotifyDClick(col, row, &rect, &point);
}

void CUGHeading::OnRButtonDown(UINT, CPoint point)
{
    int col;
    long row;
    RECT rect;
    if (m_ctrl && GetCellFromPoint(point, &col, &row, &rect) == UG_SUCCESS)
        NotifyRClick(col, row, 1, &rect, &point);
}

void CUGHeading::OnRButtonUp(UINT, CPoint point)
{
    int col;
    long row;
    RECT rect;
    if (!m_ctrl || GetCellFromPoint(point, &col, &row, &rect) != UG_SUCCESS)
        return;
    NotifyRClick(col, row, 0, &rect, &point);
    CPoint screen = point;
    ClientToScreen(&screen);
    // Only the index along the grid is passed, so a right click on column 4 gives (4, -1) in
    // whichever heading row it fell.
    m_ctrl->PopupMenu(m_alongCols ? col : -1, m_alongCols ? -1 : row, Section(), screen);
}
