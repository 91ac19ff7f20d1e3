// The grid control's cells: reading and writing them, their defaults, joins and cell types.
#include "UGCtrl.h"

#include "UGCellType.h"
#include "UGEdit.h"

#include <utility>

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
