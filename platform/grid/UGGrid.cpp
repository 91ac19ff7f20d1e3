#include "UGGrid.h"

#include "UGCellType.h"
#include "UGCtrl.h"
#include "UGHint.h"
#include "UGPainter.h"

namespace
{
constexpr int kWheelRows = 3;

// The position and movement of a key press, as a change of the current cell.
struct KeyMove
{
    UINT key;
    int colStep;
    long rowStep;
};
constexpr KeyMove kArrowMoves[] = {{VK_LEFT, -1, 0}, {VK_RIGHT, 1, 0}, {VK_UP, 0, -1}, {VK_DOWN, 0, 1}};

bool KeyHeld(int key)
{
    return GetKeyState(key) < 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CUGGrid, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSELEAVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CUGGrid::CUGGrid() = default;
CUGGrid::~CUGGrid() = default;

BOOL CUGGrid::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CUGGrid::OnPaint()
{
    CPaintDC dc(this);
    if (!m_ctrl || !m_ctrl->m_enableUpdate || m_ctrl->GetPaintMode() == 0)
        return;
    CUGGridInfo& gi = *m_ctrl->m_GI;
    CRect client;
    GetClientRect(&client);
    std::vector<CUGGridInfo::CellPlace> cells;
    gi.GetVisibleCells(cells);
    {
        CUGPainter painter(m_ctrl, &dc, client, dc.m_ps.rcPaint);
        painter.Paint({&cells, true, UG_GRID});
        if (gi.GetNumberCols() > 0 && gi.GetNumberRows() > 0)
        {
            RECT focus = gi.GetCellRect(gi.m_currentCol, gi.m_currentRow);
            m_ctrl->OnDrawFocusRect(painter.GetDC(), &focus);
        }
    }
    m_ctrl->m_CUGGridDrawHint.ClearHints();
}

void CUGGrid::OnLButtonDown(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    SetFocus();
    CUGGridInfo& gi = *m_ctrl->m_GI;
    int col;
    long row;
    if (!gi.GetCellFromPoint(point.x, point.y, &col, &row))
        return;
    CUGMultiSelect& select = gi.m_multiSelect;
    const BOOL multi = gi.m_multiSelectFlag != UG_MULTISELECT_OFF;
    if (multi && KeyHeld(VK_SHIFT))
    {
        ExtendSelectionTo(col, row, false);
    }
    else
    {
        if (multi && !KeyHeld(VK_CONTROL))
            select.ClearAll();
        if (multi)
            select.StartBlock(col, row);
        m_ctrl->MoveCurrentCell(col, row, TRUE);
        m_ctrl->RedrawAll();
    }
    // The click reaches the cell type once the cell is current; a cell type that handles it (a
    // button, say) keeps the press for itself.
    RECT rect = gi.GetCellRect(col, row);
    const BOOL processed = m_ctrl->GetCellTypeOf(col, row)->OnLClicked(col, row, 1, &rect, &point);
    m_ctrl->OnLClicked(col, row, 1, &rect, &point, processed);
    if (processed || !::IsWindow(m_hWnd))
        return;
    m_dragging = TRUE;
    SetCapture();
}

void CUGGrid::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_ctrl)
        return;
    CUGGridInfo& gi = *m_ctrl->m_GI;
    if (!m_tracking)
    {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
        m_tracking = TrackMouseEvent(&track);
    }
    int col;
    long row;
    // While a drag selection runs the pointer may leave the window: the nearest cell is used.
    CPoint inside(std::clamp<int>(point.x, 0, std::max(0, gi.m_gridWidth - 1)),
                  std::clamp<int>(point.y, 0, std::max(0, gi.m_gridHeight - 1)));
    if (!gi.GetCellFromPoint(m_dragging ? inside.x : point.x, m_dragging ? inside.y : point.y, &col, &row))
    {
        m_ctrl->OnMouseMove(-1, -1, &point, flags, FALSE);
        return;
    }
    const BOOL processed = m_ctrl->GetCellTypeOf(col, row)->OnMouseMove(col, row, &point, flags);
    if (m_dragging && (flags & MK_LBUTTON) && gi.m_multiSelectFlag != UG_MULTISELECT_OFF &&
        (col != gi.m_dragCol || row != gi.m_dragRow))
    {
        ExtendSelectionTo(col, row, true);
    }
    m_ctrl->OnMouseMove(col, row, &point, flags, processed);
    if (m_ctrl->m_useHints && !(flags & MK_LBUTTON))
        ShowHint(col, row, point);
}

void CUGGrid::OnMouseLeave()
{
    m_tracking = FALSE;
    m_hintCol = -1;
    m_hintRow = -1;
    if (m_ctrl && m_ctrl->m_CUGHint)
        m_ctrl->m_CUGHint->Hide();
}

void CUGGrid::ShowHint(int col, long row, CPoint point)
{
    if (col == m_hintCol && row == m_hintRow)
        return;
    m_hintCol = col;
    m_hintRow = row;
    CString text;
    m_ctrl->QuickGetText(col, row, &text);
    CPoint screen = point;
    ClientToScreen(&screen);
    if (m_ctrl->OnHint(col, row, UG_GRID, &text) && !text.IsEmpty())
        m_ctrl->m_CUGHint->Show(text, screen);
    else
        m_ctrl->m_CUGHint->Hide();
}

void CUGGrid::OnLButtonUp(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    if (m_dragging)
    {
        m_dragging = FALSE;
        ReleaseCapture();
    }
    CUGGridInfo& gi = *m_ctrl->m_GI;
    int col;
    long row;
    if (!gi.GetCellFromPoint(point.x, point.y, &col, &row))
        return;
    RECT rect = gi.GetCellRect(col, row);
    const BOOL processed = m_ctrl->GetCellTypeOf(col, row)->OnLClicked(col, row, 0, &rect, &point);
    m_ctrl->OnLClicked(col, row, 0, &rect, &point, processed);
}

void CUGGrid::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    CUGGridInfo& gi = *m_ctrl->m_GI;
    int col;
    long row;
    if (!gi.GetCellFromPoint(point.x, point.y, &col, &row))
        return;
    RECT rect = gi.GetCellRect(col, row);
    // The second press of a double click is still a press for a cell type's button.
    if (m_ctrl->GetCellTypeOf(col, row)->OnLClicked(col, row, 1, &rect, &point))
        return;
    const BOOL processed = m_ctrl->GetCellTypeOf(col, row)->OnDClicked(col, row, &rect, &point);
    m_ctrl->OnDClicked(col, row, &rect, &point, processed);
    // A double click on a cell that nothing else handled edits it.
    if (!processed && ::IsWindow(m_hWnd) && ::GetFocus() == m_hWnd && !m_ctrl->IsEditing())
        m_ctrl->StartEdit(col, row, 0);
}

void CUGGrid::OnRButtonDown(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    SetFocus();
    int col;
    long row;
    if (!m_ctrl->m_GI->GetCellFromPoint(point.x, point.y, &col, &row))
        return;
    RECT rect = m_ctrl->m_GI->GetCellRect(col, row);
    const BOOL processed = m_ctrl->GetCellTypeOf(col, row)->OnRClicked(col, row, 1, &rect, &point);
    m_ctrl->OnRClicked(col, row, 1, &rect, &point, processed);
}

void CUGGrid::OnRButtonUp(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    int col;
    long row;
    if (!m_ctrl->m_GI->GetCellFromPoint(point.x, point.y, &col, &row))
        return;
    RECT rect = m_ctrl->m_GI->GetCellRect(col, row);
    const BOOL processed = m_ctrl->GetCellTypeOf(col, row)->OnRClicked(col, row, 0, &rect, &point);
    m_ctrl->OnRClicked(col, row, 0, &rect, &point, processed);
    CPoint screen = point;
    ClientToScreen(&screen);
    m_ctrl->PopupMenu(col, row, UG_GRID, screen);
}

BOOL CUGGrid::OnMouseWheel(UINT, short delta, CPoint)
{
    if (m_ctrl)
        m_ctrl->MoveTopRow(m_ctrl->GetTopRow() - (delta / WHEEL_DELTA) * kWheelRows);
    return TRUE;
}

UINT CUGGrid::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CUGGrid::OnKeyDown(UINT key, UINT, UINT)
{
    HandleKey(key);
}

void CUGGrid::HandleKey(UINT key)
{
    if (!m_ctrl || m_ctrl->GetNumberCols() == 0 || m_ctrl->GetNumberRows() == 0)
        return;
    CUGGridInfo& gi = *m_ctrl->m_GI;
    const BOOL processed = m_ctrl->GetCellTypeOf(gi.m_currentCol, gi.m_currentRow)
                               ->OnKeyDown(gi.m_currentCol, gi.m_currentRow, &key);
    m_ctrl->OnKeyDown(&key, processed);
    if (!key || processed)
        return;
    int col = gi.m_currentCol;
    long row = gi.m_currentRow;
    const int lastCol = gi.GetNumberCols() - 1;
    const long lastRow = gi.GetNumberRows() - 1;
    const long page = std::max(1L, gi.m_bottomRow - gi.m_topRow);
    const bool ctrl = KeyHeld(VK_CONTROL);
    switch (key)
    {
    case VK_PRIOR:
        row = std::max(0L, row - page);
        break;
    case VK_NEXT:
        row = std::min(lastRow, row + page);
        break;
    case VK_HOME:
        col = 0;
        row = ctrl ? 0 : row;
        break;
    case VK_END:
        col = lastCol;
        row = ctrl ? lastRow : row;
        break;
    case VK_F2:
        m_ctrl->StartEdit();
        return;
    default:
        for (const KeyMove& move : kArrowMoves)
            if (move.key == key)
            {
                const long c = gi.m_cols.NextShown(col + move.colStep, move.colStep ? move.colStep : 1);
                const long r = gi.m_rows.NextShown(row + move.rowStep, move.rowStep ? move.rowStep : 1);
                col = move.colStep && c >= 0 ? static_cast<int>(c) : col;
                row = move.rowStep && r >= 0 ? r : row;
            }
        break;
    }
    if (col == gi.m_currentCol && row == gi.m_currentRow)
        return;
    // Shift extends the selection from its anchor; a plain move starts it again at the new cell.
    if (gi.m_multiSelectFlag != UG_MULTISELECT_OFF)
    {
        if (KeyHeld(VK_SHIFT))
        {
            ExtendSelectionTo(col, row, true);
            return;
        }
        gi.m_multiSelect.ClearAll();
        gi.m_multiSelect.StartBlock(col, row);
    }
    m_ctrl->MoveCurrentCell(col, row, TRUE);
}

void CUGGrid::OnKeyUp(UINT key, UINT, UINT)
{
    if (m_ctrl)
        m_ctrl->OnKeyUp(&key, FALSE);
}

void CUGGrid::OnChar(UINT ch, UINT, UINT)
{
    if (!m_ctrl || m_ctrl->GetNumberCols() == 0 || m_ctrl->GetNumberRows() == 0)
        return;
    CUGGridInfo& gi = *m_ctrl->m_GI;
    const BOOL processed = m_ctrl->GetCellTypeOf(gi.m_currentCol, gi.m_currentRow)
                               ->OnCharDown(gi.m_currentCol, gi.m_currentRow, &ch);
    m_ctrl->OnCharDown(&ch, processed);
    // Typing a printable character into a cell edits it, starting with that character.
    if (!processed && ch >= L' ' && ch != 0x7F && !m_ctrl->IsEditing())
        m_ctrl->StartEdit(static_cast<int>(ch));
}

void CUGGrid::OnSetFocus(CWnd*)
{
    TellFocus(TRUE);
}

void CUGGrid::OnKillFocus(CWnd*)
{
    TellFocus(FALSE);
}

void CUGGrid::ExtendSelectionTo(int col, long row, bool scroll)
{
    CUGGridInfo& gi = *m_ctrl->m_GI;
    if (!gi.m_multiSelect.GetNumberBlocks())
        gi.m_multiSelect.StartBlock(gi.m_currentCol, gi.m_currentRow);
    gi.m_multiSelect.EndBlock(col, row);
    gi.m_dragCol = col;
    gi.m_dragRow = row;
    if (scroll && gi.ScrollIntoView(col, row))
        m_ctrl->AdjustComponentSizes();
    m_ctrl->RedrawAll();
}

void CUGGrid::TellFocus(BOOL gained)
{
    if (!m_ctrl)
        return;
    CUGGridInfo& gi = *m_ctrl->m_GI;
    CUGCell cell;
    m_ctrl->GetCellIndirect(gi.m_currentCol, gi.m_currentRow, &cell);
    CUGCellType* type = m_ctrl->GetCellTypeOf(gi.m_currentCol, gi.m_currentRow);
    if (gained)
        type->OnSetFocus(gi.m_currentCol, gi.m_currentRow, &cell);
    else
        type->OnKillFocus(gi.m_currentCol, gi.m_currentRow, &cell);
    m_ctrl->ChildFocusChanged(UG_GRID, gained);
}
