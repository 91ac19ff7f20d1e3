// The grid control's current cell, scrolling, selection, redrawing and editing.
#include "UGCtrl.h"

#include "UGCellType.h"
#include "UGEdit.h"
#include "UGGrid.h"
#include "UGScroll.h"
#include "UGSideHdg.h"
#include "UGTopHdg.h"

int CUGCtrl::MoveCurrentCell(int col, long row, BOOL)
{
    CUGGridInfo& gi = *m_GI;
    if (col < 0 || row < 0 || col >= gi.GetNumberCols() || row >= gi.GetNumberRows())
        return UG_ERROR;
    const int oldCol = gi.m_currentCol;
    const long oldRow = gi.m_currentRow;
    if ((col != oldCol || row != oldRow) && !OnCanMove(oldCol, oldRow, col, row))
        return UG_ERROR;
    if (m_editing && m_CUGEdit)
        m_CUGEdit->Finish(FALSE, 0);
    // The old focus frame's surroundings are drawn again with the new one.
    int hc, hec;
    long hr, her;
    if (m_CUGGrid && m_CUGGrid->GetSafeHwnd() && m_CUGGridDrawHint.GetTotalRange(&hc, &hr, &hec, &her))
    {
        RECT old = gi.GetRangeRect(hc, hr, hec, her);
        m_CUGGrid->InvalidateRect(&old, FALSE);
    }
    // Cell types hear when their cell stops or starts being the current one.
    const bool moved = col != oldCol || row != oldRow;
    CUGCell cell;
    if (moved && gi.IsValidCell(oldCol, oldRow))
    {
        GetCellIndirect(oldCol, oldRow, &cell);
        GetCellTypeOf(oldCol, oldRow)->OnKillFocus(oldCol, oldRow, &cell);
    }
    gi.m_currentCol = col;
    gi.m_currentRow = row;
    if (moved)
    {
        GetCellIndirect(col, row, &cell);
        GetCellTypeOf(col, row)->OnSetFocus(col, row, &cell);
    }
    gi.m_dragCol = col;
    gi.m_dragRow = row;
    if (col != oldCol)
        OnColChange(oldCol, col);
    if (row != oldRow)
        OnRowChange(oldRow, row);
    if (col != oldCol || row != oldRow)
        OnCellChange(oldCol, col, oldRow, row);
    const int oldLeft = gi.m_leftCol;
    const long oldTop = gi.m_topRow;
    if (gi.ScrollIntoView(col, row))
    {
        if (oldLeft != gi.m_leftCol)
            OnLeftColChange(oldLeft, gi.m_leftCol);
        if (oldTop != gi.m_topRow)
            OnTopRowChange(oldTop, gi.m_topRow);
        AdjustComponentSizes();
    }
    else
        RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::GotoCell(int col, long row)
{
    return MoveCurrentCell(col, row, TRUE);
}

int CUGCtrl::GotoCol(int col)
{
    return GotoCell(col, GetCurrentRow());
}

int CUGCtrl::GotoRow(long row)
{
    return GotoCell(GetCurrentCol(), row);
}

int CUGCtrl::GetCurrentCol() const
{
    return m_GI->m_currentCol;
}

long CUGCtrl::GetCurrentRow() const
{
    return m_GI->m_currentRow;
}

int CUGCtrl::MoveLeftCol(int col)
{
    CUGGridInfo& gi = *m_GI;
    const int old = gi.m_leftCol;
    gi.m_leftCol = col;
    gi.UpdateVisibleRange();
    if (gi.m_leftCol == old)
        return UG_SUCCESS;
    OnLeftColChange(old, gi.m_leftCol);
    OnViewMoved(UG_HSCROLL, old, gi.m_leftCol);
    if (m_CUGHScroll)
        m_CUGHScroll->Update();
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::MoveTopRow(long row)
{
    CUGGridInfo& gi = *m_GI;
    const long old = gi.m_topRow;
    gi.m_topRow = row;
    gi.UpdateVisibleRange();
    if (gi.m_topRow == old)
        return UG_SUCCESS;
    OnTopRowChange(old, gi.m_topRow);
    OnViewMoved(UG_VSCROLL, old, gi.m_topRow);
    if (m_CUGVScroll)
        m_CUGVScroll->Update();
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::SetLeftCol(int col)
{
    if (col < 0 || col >= GetNumberCols())
        return UG_ERROR;
    return MoveLeftCol(col);
}

int CUGCtrl::GetLeftCol() const
{
    return m_GI->m_leftCol;
}

int CUGCtrl::GetRightCol() const
{
    return m_GI->m_rightCol;
}

int CUGCtrl::SetTopRow(long row)
{
    if (row < 0 || row >= GetNumberRows())
        return UG_ERROR;
    return MoveTopRow(row);
}

long CUGCtrl::GetTopRow() const
{
    return m_GI->m_topRow;
}

long CUGCtrl::GetBottomRow() const
{
    return m_GI->m_bottomRow;
}

int CUGCtrl::GetCellRect(int col, long row, RECT* rect) const
{
    if (!rect || !m_GI->IsValidCell(col, row))
        return UG_ERROR;
    *rect = m_GI->GetCellRect(col, row);
    return UG_SUCCESS;
}

int CUGCtrl::GetRangeRect(int startCol, long startRow, int endCol, long endRow, RECT* rect) const
{
    if (!rect || !m_GI->IsValidCell(startCol, startRow) || !m_GI->IsValidCell(endCol, endRow))
        return UG_ERROR;
    *rect = m_GI->GetRangeRect(startCol, startRow, endCol, endRow);
    return UG_SUCCESS;
}

int CUGCtrl::SetMultiSelectMode(int mode)
{
    m_GI->m_multiSelectFlag = mode;
    m_GI->m_multiSelect.SetSelectMode(mode);
    m_GI->m_multiSelect.SetLastCol(GetNumberCols() - 1);
    return UG_SUCCESS;
}

int CUGCtrl::Select(int col, long row)
{
    return SelectRange(col, row, col, row);
}

int CUGCtrl::SelectRange(int startCol, long startRow, int endCol, long endRow)
{
    if (m_GI->m_multiSelectFlag == UG_MULTISELECT_OFF || !m_GI->IsValidCell(startCol, startRow) ||
        !m_GI->IsValidCell(endCol, endRow))
        return UG_ERROR;
    m_GI->m_multiSelect.ClearAll();
    m_GI->m_multiSelect.StartBlock(startCol, startRow);
    m_GI->m_multiSelect.EndBlock(endCol, endRow);
    OnSelectionChanged(std::min(startCol, endCol), std::min(startRow, endRow), std::max(startCol, endCol),
                       std::max(startRow, endRow), 1);
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::IsSelected(int col, long row, int* blockNum) const
{
    const CUGMultiSelect& select = m_GI->m_multiSelect;
    if (blockNum)
        *blockNum = select.GetNumberBlocks();
    if (!select.GetNumberBlocks())
        return col == GetCurrentCol() && row == GetCurrentRow();
    return select.IsSelected(col, row);
}

int CUGCtrl::ClearSelections()
{
    m_GI->m_multiSelect.ClearAll();
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::EnumFirstSelected(int* col, long* row)
{
    if (!col || !row)
        return UG_ERROR;
    if (m_GI->m_multiSelect.GetNumberBlocks())
        return m_GI->m_multiSelect.EnumFirstSelected(col, row);
    *col = GetCurrentCol();
    *row = GetCurrentRow();
    return UG_SUCCESS;
}

int CUGCtrl::EnumNextSelected(int* col, long* row)
{
    if (!col || !row || !m_GI->m_multiSelect.GetNumberBlocks())
        return UG_ERROR;
    return m_GI->m_multiSelect.EnumNextSelected(col, row);
}

int CUGCtrl::EnumFirstBlock(int* startCol, long* startRow, int* endCol, long* endRow)
{
    if (!startCol || !startRow || !endCol || !endRow)
        return UG_ERROR;
    return m_GI->m_multiSelect.EnumFirstBlock(startCol, startRow, endCol, endRow);
}

int CUGCtrl::EnumNextBlock(int* startCol, long* startRow, int* endCol, long* endRow)
{
    if (!startCol || !startRow || !endCol || !endRow)
        return UG_ERROR;
    return m_GI->m_multiSelect.EnumNextBlock(startCol, startRow, endCol, endRow);
}

void CUGCtrl::RedrawRange(int startCol, long startRow, int endCol, long endRow)
{
    if (!m_enableUpdate || !m_CUGGrid || !m_CUGGrid->GetSafeHwnd())
        return;
    if (startRow < 0 || endRow < 0)
        m_CUGTopHdg->Invalidate(FALSE);
    if (startCol < 0 || endCol < 0)
        m_CUGSideHdg->Invalidate(FALSE);
    RECT rect = m_GI->GetRangeRect(std::max(0, startCol), std::max(0L, startRow), std::max(0, endCol),
                                   std::max(0L, endRow));
    m_CUGGrid->InvalidateRect(&rect, FALSE);
}

void CUGCtrl::RedrawCell(int col, long row)
{
    int endCol;
    long endRow;
    m_GI->GetJoinRange(&col, &row, &endCol, &endRow);
    RedrawRange(col, row, endCol, endRow);
}

void CUGCtrl::RedrawCol(int col)
{
    RedrawRange(col, -1, col, std::max(0L, GetNumberRows() - 1));
}

void CUGCtrl::RedrawRow(long row)
{
    RedrawRange(-1, row, std::max(0, GetNumberCols() - 1), row);
}

int CUGCtrl::StartEdit()
{
    return StartEdit(GetCurrentCol(), GetCurrentRow(), 0);
}

int CUGCtrl::StartEdit(int key)
{
    return StartEdit(GetCurrentCol(), GetCurrentRow(), key);
}

int CUGCtrl::StartEdit(int col, long row, int key)
{
    if (m_editing && m_CUGEdit)
        m_CUGEdit->Finish(FALSE, 0);
    if (col < 0 || row < 0 || GotoCell(col, row) != UG_SUCCESS)
        return UG_ERROR;
    CUGCell cell;
    GetCellIndirect(col, row, &cell);
    CUGCellType* type = GetCellType(cell.GetCellType());
    CUGEdit* editor = GetEditor();
    if (cell.GetReadOnly() || !type->CanTextEdit() || !editor)
        return UG_ERROR;
    CWnd* edit = editor;
    if (!OnEditStart(col, row, &edit))
        return UG_ERROR;
    RECT rect = m_GI->GetCellRect(col, row);
    InflateRect(&rect, -1, -1);
    if (type->GetEditArea(&rect) != UG_SUCCESS)
        return UG_ERROR;
    m_editing = TRUE;
    m_editCol = col;
    m_editRow = row;
    CString text;
    if (key > 0)
        text = CString(static_cast<TCHAR>(key));
    else if (cell.GetText())
        text = cell.GetText();
    editor->Begin(col, row, rect, text, cell.GetFont(), key <= 0);
    return UG_SUCCESS;
}

int CUGCtrl::EditCtrlFinished(LPCTSTR text, BOOL cancelled, BOOL continueFlag, int continueCol,
                              long continueRow)
{
    if (!m_editing)
        return UG_ERROR;
    m_editing = FALSE;
    const int col = m_editCol;
    const long row = m_editRow;
    if (!OnEditFinish(col, row, m_CUGEdit, text, cancelled) || cancelled)
        continueFlag = FALSE;
    else
    {
        // Only the text changes; the cell's other properties keep following the defaults.
        CUGCell cell;
        if (const CUGCell* stored = m_GI->m_data.Find(GetColTranslation(col), row))
            cell = *stored;
        cell.SetText(text);
        OnSetCell(col, row, &cell);
        m_GI->SetCell(col, row, &cell);
    }
    RedrawCell(col, row);
    if (m_CUGGrid && m_CUGGrid->GetSafeHwnd())
        m_CUGGrid->SetFocus();
    if (continueFlag)
    {
        int newCol = std::clamp(continueCol, 0, std::max(0, GetNumberCols() - 1));
        long newRow = std::clamp(continueRow, 0L, std::max(0L, GetNumberRows() - 1));
        if (OnEditContinue(col, row, &newCol, &newRow))
        {
            if (m_GI->m_multiSelectFlag != UG_MULTISELECT_OFF)
            {
                m_GI->m_multiSelect.ClearAll();
                m_GI->m_multiSelect.StartBlock(newCol, newRow);
            }
            GotoCell(newCol, newRow);
        }
    }
    return UG_SUCCESS;
}
