// The grid control's rows, columns, sizes and cells.
#include "UGCtrl.h"

#include "UGCellType.h"
#include "UGEdit.h"
#include "UGScroll.h"

int CUGCtrl::SetNumberCols(int count, BOOL redraw)
{
    if (m_GI->SetNumberCols(count) != UG_SUCCESS)
        return UG_ERROR;
    m_GI->m_currentCol = std::clamp(m_GI->m_currentCol, 0, std::max(0, count - 1));
    if (redraw)
        AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::GetNumberCols() const
{
    return m_GI->GetNumberCols();
}

int CUGCtrl::SetNumberRows(long count, BOOL redraw)
{
    if (m_GI->SetNumberRows(count) != UG_SUCCESS)
        return UG_ERROR;
    m_GI->m_currentRow = std::clamp(m_GI->m_currentRow, 0L, std::max(0L, count - 1));
    if (redraw)
        AdjustComponentSizes();
    return UG_SUCCESS;
}

long CUGCtrl::GetNumberRows() const
{
    return m_GI->GetNumberRows();
}

int CUGCtrl::InsertCol(int col)
{
    const int result = m_GI->InsertCol(col);
    if (result == UG_SUCCESS)
        AdjustComponentSizes();
    return result;
}

int CUGCtrl::DeleteCol(int col)
{
    const int result = m_GI->DeleteCol(col);
    if (result == UG_SUCCESS)
        SetNumberCols(GetNumberCols());
    return result;
}

int CUGCtrl::GetColTranslation(int col) const
{
    return m_GI->GetColTranslation(col);
}

int CUGCtrl::SetColTranslation(int col, int translation)
{
    return m_GI->SetColTranslation(col, translation);
}

int CUGCtrl::MoveColPosition(int fromCol, int toCol, BOOL insertBefore)
{
    const int result = m_GI->MoveColPosition(fromCol, toCol, insertBefore);
    if (result == UG_SUCCESS)
        AdjustComponentSizes();
    return result;
}

int CUGCtrl::SetColWidth(int col, int width)
{
    if (col < 0)
        return SetSH_ColWidth(col, width);
    if (m_GI->m_cols.SetSize(col, width) != UG_SUCCESS)
        return UG_ERROR;
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::GetColWidth(int col, int* width) const
{
    if (!width || col >= GetNumberCols())
        return UG_ERROR;
    *width = col < 0 ? GetSH_ColWidth(col) : m_GI->m_cols.GetSize(col);
    return UG_SUCCESS;
}

int CUGCtrl::GetColWidth(int col) const
{
    int width = 0;
    GetColWidth(col, &width);
    return width;
}

int CUGCtrl::SetRowHeight(long row, int height)
{
    if (row < 0)
    {
        if (-row > GetTH_NumberRows())
            return UG_ERROR;
        return SetTH_RowHeight(static_cast<int>(row), height);
    }
    if (row >= GetNumberRows())
        return UG_ERROR;
    // Cell types, the row-sized slot and the hook hear of the change only while it can be seen.
    if (GetSafeHwnd() && IsWindowVisible() == TRUE && m_paintMode == 1)
    {
        for (int col = m_GI->m_leftCol; col < m_GI->m_rightCol; ++col)
            GetCellTypeOf(col, row)->OnChangedCellHeight(col, row, &height);
        OnRowSized(row, &height);
        AfterChangeRowHeight(static_cast<int>(row), height);
    }
    m_GI->m_rows.SetSize(row, height);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::GetRowHeight(long row, int* height) const
{
    if (!height || row >= GetNumberRows() || -row > GetTH_NumberRows())
        return UG_ERROR;
    *height = row < 0 ? GetTH_RowHeight(static_cast<int>(row)) : m_GI->m_rows.GetSize(row);
    return UG_SUCCESS;
}

int CUGCtrl::GetRowHeight(long row) const
{
    int height = 0;
    GetRowHeight(row, &height);
    return height;
}

int CUGCtrl::SetDefColWidth(int width)
{
    m_GI->m_cols.SetDefaultSize(width);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::SetDefRowHeight(int height)
{
    m_GI->m_rows.SetDefaultSize(height);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::SetUniformRowHeight(int flag)
{
    m_GI->m_rows.SetUniform(flag != 0);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::LockColumns(int count)
{
    if (count < 0 || count > GetNumberCols())
        return UG_ERROR;
    m_GI->m_cols.SetLocked(count);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::LockRows(int count)
{
    if (count < 0 || count > GetNumberRows())
        return UG_ERROR;
    m_GI->m_rows.SetLocked(count);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

// The heading sizes: the total of a heading's rows or columns; a new total goes to the one next to
// the grid.
namespace
{
int SetTotal(CUGAxis& axis, int total)
{
    if (total < 0 || axis.GetCount() == 0)
        return UG_ERROR;
    const long long others = axis.Span(1, axis.GetCount());
    return axis.SetSize(0, static_cast<int>(std::max(0LL, total - others)));
}
} // namespace

int CUGCtrl::SetSH_Width(int width)
{
    const int result = SetTotal(m_GI->m_shCols, width);
    AdjustComponentSizes();
    return result;
}

int CUGCtrl::GetSH_Width() const
{
    return static_cast<int>(m_GI->m_shCols.Span(0, m_GI->m_shCols.GetCount()));
}

int CUGCtrl::SetSH_NumberCols(int count)
{
    if (count < 0)
        return UG_ERROR;
    m_GI->m_shCols.SetCount(count);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::GetSH_NumberCols() const
{
    return static_cast<int>(m_GI->m_shCols.GetCount());
}

int CUGCtrl::SetSH_ColWidth(int col, int width)
{
    if (col >= 0 || m_GI->m_shCols.SetSize(-col - 1, width) != UG_SUCCESS)
        return UG_ERROR;
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::GetSH_ColWidth(int col) const
{
    return col < 0 ? m_GI->m_shCols.GetSize(-col - 1) : 0;
}

int CUGCtrl::SetTH_Height(int height)
{
    const int result = SetTotal(m_GI->m_thRows, height);
    AdjustComponentSizes();
    return result;
}

int CUGCtrl::GetTH_Height() const
{
    return static_cast<int>(m_GI->m_thRows.Span(0, m_GI->m_thRows.GetCount()));
}

int CUGCtrl::SetTH_NumberRows(int count)
{
    if (count < 0)
        return UG_ERROR;
    m_GI->m_thRows.SetCount(count);
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::GetTH_NumberRows() const
{
    return static_cast<int>(m_GI->m_thRows.GetCount());
}

int CUGCtrl::SetTH_RowHeight(int row, int height)
{
    if (row >= 0 || m_GI->m_thRows.SetSize(-row - 1, height) != UG_SUCCESS)
        return UG_ERROR;
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::GetTH_RowHeight(int row) const
{
    return row < 0 ? m_GI->m_thRows.GetSize(-row - 1) : 0;
}

int CUGCtrl::GetCell(int col, long row, CUGCell* cell) const
{
    return m_GI->GetCell(col, row, cell);
}

int CUGCtrl::GetCellIndirect(int col, long row, CUGCell* cell)
{
    if (m_GI->GetCell(col, row, cell) != UG_SUCCESS)
        return UG_ERROR;
    OnGetCell(col, row, cell);
    return UG_SUCCESS;
}

int CUGCtrl::SetCell(int col, long row, CUGCell* cell)
{
    if (!cell || !m_GI->IsValidCell(col, row))
        return UG_ERROR;
    OnSetCell(col, row, cell);
    return m_GI->SetCell(col, row, cell);
}

int CUGCtrl::DeleteCell(int col, long row)
{
    return m_GI->DeleteCell(col, row);
}

int CUGCtrl::ResetCells(long startRow, long endRow, int startCol, int endCol)
{
    if (m_CUGEdit && m_editing)
        m_CUGEdit->ShowWindow(SW_HIDE);
    m_editing = FALSE;
    const int result = m_GI->ResetCells(startRow, endRow, startCol, endCol);
    RedrawAll();
    return result;
}

int CUGCtrl::GetGridDefault(CUGCell* cell) const
{
    if (!cell)
        return UG_ERROR;
    cell->CopyInfoFrom(&m_GI->m_gridDefault);
    return UG_SUCCESS;
}

int CUGCtrl::SetGridDefault(CUGCell* cell)
{
    if (!cell)
        return UG_ERROR;
    m_GI->m_gridDefault.CopyInfoFrom(cell);
    return UG_SUCCESS;
}

int CUGCtrl::GetHeadingDefault(CUGCell* cell) const
{
    if (!cell)
        return UG_ERROR;
    cell->CopyInfoFrom(&m_GI->m_hdgDefault);
    return UG_SUCCESS;
}

int CUGCtrl::SetHeadingDefault(CUGCell* cell)
{
    if (!cell)
        return UG_ERROR;
    m_GI->m_hdgDefault.CopyInfoFrom(cell);
    return UG_SUCCESS;
}

int CUGCtrl::GetColDefault(int col, CUGCell* cell) const
{
    return m_GI->GetColDefault(col, cell);
}

int CUGCtrl::SetColDefault(int col, CUGCell* cell)
{
    return m_GI->SetColDefault(col, cell);
}

template <class Change> int CUGCtrl::QuickSet(int col, long row, Change&& change)
{
    CUGCell* cell = m_GI->EditCell(col, row);
    if (!cell)
        return UG_ERROR;
    change(*cell);
    return UG_SUCCESS;
}

int CUGCtrl::QuickSetText(int col, long row, LPCTSTR text)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetText(text); });
}

int CUGCtrl::QuickSetNumber(int col, long row, double number)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetNumber(number); });
}

int CUGCtrl::QuickSetMask(int col, long row, LPCTSTR mask)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetMask(mask); });
}

int CUGCtrl::QuickSetLabelText(int col, long row, LPCTSTR text)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetLabelText(text); });
}

int CUGCtrl::QuickSetTextColor(int col, long row, COLORREF color)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetTextColor(color); });
}

int CUGCtrl::QuickSetBackColor(int col, long row, COLORREF color)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetBackColor(color); });
}

int CUGCtrl::QuickSetHTextColor(int col, long row, COLORREF color)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetHTextColor(color); });
}

int CUGCtrl::QuickSetHBackColor(int col, long row, COLORREF color)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetHBackColor(color); });
}

int CUGCtrl::QuickSetAlignment(int col, long row, short align)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetAlignment(align); });
}

int CUGCtrl::QuickSetBorder(int col, long row, short border)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetBorder(border); });
}

int CUGCtrl::QuickSetBorderColor(int col, long row, CPen* pen)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetBorderColor(pen); });
}

int CUGCtrl::QuickSetFont(int col, long row, CFont* font)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetFont(font); });
}

int CUGCtrl::QuickSetFont(int col, long row, int index)
{
    CFont* font = GetFont(index);
    return font ? QuickSetFont(col, row, font) : UG_ERROR;
}

int CUGCtrl::QuickSetBitmap(int col, long row, CBitmap* bitmap)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetBitmap(bitmap); });
}

int CUGCtrl::QuickSetBitmap(int col, long row, int index)
{
    CBitmap* bitmap = GetBitmap(index);
    return bitmap ? QuickSetBitmap(col, row, bitmap) : UG_ERROR;
}

int CUGCtrl::QuickSetCellType(int col, long row, long type)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetCellType(static_cast<int>(type)); });
}

int CUGCtrl::QuickSetCellTypeEx(int col, long row, long typeEx)
{
    return QuickSet(col, row, [&](CUGCell& c) { c.SetCellTypeEx(typeEx); });
}

int CUGCtrl::QuickSetRange(int startCol, long startRow, int endCol, long endRow, CUGCell* cell)
{
    if (!cell)
        return UG_ERROR;
    if (startCol > endCol)
        std::swap(startCol, endCol);
    if (startRow > endRow)
        std::swap(startRow, endRow);
    if (!m_GI->IsValidCell(startCol, startRow) || !m_GI->IsValidCell(endCol, endRow))
        return UG_ERROR;
    for (long row = startRow; row <= endRow; ++row)
        for (int col = startCol; col <= endCol; ++col)
            m_GI->EditCell(col, row)->AddInfoFrom(cell);
    return UG_SUCCESS;
}

int CUGCtrl::QuickGetText(int col, long row, CString* text) const
{
    LPCTSTR value = QuickGetText(col, row);
    if (!text || !m_GI->IsValidCell(col, row))
        return UG_ERROR;
    *text = value ? value : _T("");
    return UG_SUCCESS;
}

LPCTSTR CUGCtrl::QuickGetText(int col, long row) const
{
    if (!m_GI->IsValidCell(col, row))
        return nullptr;
    const CUGCell* stored = m_GI->m_data.Find(GetColTranslation(col), row);
    if (stored && stored->IsPropertySet(UGCELL_TEXT_SET))
        return stored->GetText();
    // Without a text of its own the cell shows its default's text: the heading default for heading
    // cells, else the column's and then the grid's.
    if (col < 0 || row < 0)
        return m_GI->m_hdgDefault.GetText();
    const CUGCell& column = m_GI->m_colInfo[col].defaults;
    return column.IsPropertySet(UGCELL_TEXT_SET) ? column.GetText() : m_GI->m_gridDefault.GetText();
}

int CUGCtrl::JoinCells(int startCol, long startRow, int endCol, long endRow)
{
    const int result = m_GI->JoinCells(startCol, startRow, endCol, endRow);
    RedrawAll();
    return result;
}

int CUGCtrl::UnJoinCells(int col, long row)
{
    const int result = m_GI->UnJoinCells(col, row);
    RedrawAll();
    return result;
}

CUGCellType* CUGCtrl::GetCellTypeOf(int col, long row) const
{
    const CUGCell* stored = m_GI->m_data.Find(GetColTranslation(col), row);
    int index = 0;
    if (stored && stored->IsPropertySet(UGCELL_CELLTYPE_SET))
        index = stored->GetCellType();
    else if (col >= 0 && col < GetNumberCols() && row >= 0 &&
             m_GI->m_colInfo[col].defaults.IsPropertySet(UGCELL_CELLTYPE_SET))
        index = m_GI->m_colInfo[col].defaults.GetCellType();
    else
        index = (col < 0 || row < 0 ? m_GI->m_hdgDefault : m_GI->m_gridDefault).GetCellType();
    return GetCellType(index);
}
