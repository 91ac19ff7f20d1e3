// The grid control's rows and columns, their sizes and order, and the sizes of the headings.
#include "UGCtrl.h"

#include "UGCellType.h"

#include <algorithm>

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

// The two headings are written once over their own axis: the top heading's rows or the side heading's
// columns. Heading rows and columns are numbered -1, -2, ... from the grid outward; a new total size
// goes to the one next to the grid.
namespace
{
int SetTotal(CUGAxis& axis, int total)
{
    if (total < 0 || axis.GetCount() == 0)
        return UG_ERROR;
    const long long others = axis.Span(1, axis.GetCount());
    return axis.SetSize(0, static_cast<int>(std::max(0LL, total - others)));
}

int Total(const CUGAxis& axis)
{
    return static_cast<int>(axis.Span(0, axis.GetCount()));
}

int SetCount(CUGAxis& axis, int count)
{
    if (count < 0)
        return UG_ERROR;
    axis.SetCount(count);
    return UG_SUCCESS;
}

int SetSizeAt(CUGAxis& axis, int number, int size)
{
    return number < 0 ? axis.SetSize(-number - 1, size) : UG_ERROR;
}

int SizeAt(const CUGAxis& axis, int number)
{
    return number < 0 ? axis.GetSize(-number - 1) : 0;
}
} // namespace

int CUGCtrl::AdjustedAfter(int result, BOOL always)
{
    if (always || result == UG_SUCCESS)
        AdjustComponentSizes();
    return result;
}

int CUGCtrl::SetSH_Width(int width)
{
    return AdjustedAfter(SetTotal(m_GI->m_shCols, width), TRUE);
}

int CUGCtrl::GetSH_Width() const
{
    return Total(m_GI->m_shCols);
}

int CUGCtrl::SetSH_NumberCols(int count)
{
    return AdjustedAfter(SetCount(m_GI->m_shCols, count), FALSE);
}

int CUGCtrl::GetSH_NumberCols() const
{
    return static_cast<int>(m_GI->m_shCols.GetCount());
}

int CUGCtrl::SetSH_ColWidth(int col, int width)
{
    return AdjustedAfter(SetSizeAt(m_GI->m_shCols, col, width), FALSE);
}

int CUGCtrl::GetSH_ColWidth(int col) const
{
    return SizeAt(m_GI->m_shCols, col);
}

int CUGCtrl::SetTH_Height(int height)
{
    return AdjustedAfter(SetTotal(m_GI->m_thRows, height), TRUE);
}

int CUGCtrl::GetTH_Height() const
{
    return Total(m_GI->m_thRows);
}

int CUGCtrl::SetTH_NumberRows(int count)
{
    return AdjustedAfter(SetCount(m_GI->m_thRows, count), FALSE);
}

int CUGCtrl::GetTH_NumberRows() const
{
    return static_cast<int>(m_GI->m_thRows.GetCount());
}

int CUGCtrl::SetTH_RowHeight(int row, int height)
{
    return AdjustedAfter(SetSizeAt(m_GI->m_thRows, row, height), FALSE);
}

int CUGCtrl::GetTH_RowHeight(int row) const
{
    return SizeAt(m_GI->m_thRows, row);
}
