// The grid control's sorting, finding, sizing to the content, fonts, bitmaps, cell types and menu.
#include "UGCtrl.h"

#include "UGBitmapFile.h"
#include "UGCellType.h"
#include "UGGrid.h"

#include <cwchar>

int CUGCtrl::SortBy(int col, int flag)
{
    return SortBy(&col, 1, flag);
}

int CUGCtrl::SortBy(int* cols, int num, int flag)
{
    const int result = m_GI->SortBy(
        cols, num, flag, [this](CUGCell* a, CUGCell* b, int flags) { return OnSortEvaluate(a, b, flags); });
    RedrawAll();
    return result;
}

int CUGCtrl::FindFirst(CString* text, int* col, long* row, long flags)
{
    if (!text || !col || !row)
        return UG_ERROR;
    m_findText = *text;
    m_findFlags = flags;
    *row = (flags & UG_FIND_UP) ? GetNumberRows() : -1;
    if (flags & UG_FIND_ALLCOLUMNS)
        *col = (flags & UG_FIND_UP) ? GetNumberCols() : -1;
    return m_GI->Find(*text, col, row, flags);
}

int CUGCtrl::FindNext(CString* text, int* col, long* row, int flags)
{
    if (!text || !col || !row)
        return UG_ERROR;
    return m_GI->Find(*text, col, row, flags);
}

int CUGCtrl::BestFit(int startCol, int endCol, int calcRange, int flag)
{
    if (!m_CUGGrid || !m_CUGGrid->GetSafeHwnd())
        return UG_ERROR;
    if (startCol > endCol)
        std::swap(startCol, endCol);
    startCol = std::max(startCol, -GetSH_NumberCols());
    endCol = std::min(endCol, GetNumberCols() - 1);
    CClientDC dc(m_CUGGrid);
    CUGCell cell;
    // The rows measured: the visible ones, or every row that holds a cell of its own.
    std::vector<long> rows;
    if (calcRange == 0)
        for (long r = m_GI->m_topRow; r <= m_GI->m_bottomRow && r < GetNumberRows(); ++r)
            rows.push_back(r);
    else
        for (long r = m_GI->m_data.NextStoredRow(0); r >= 0 && r < GetNumberRows();
             r = m_GI->m_data.NextStoredRow(r + 1))
            rows.push_back(r);
    if (flag & UG_BESTFIT_TOPHEADINGS)
        for (int k = 1; k <= GetTH_NumberRows(); ++k)
            rows.push_back(-k);
    for (int col = startCol; col <= endCol; ++col)
    {
        long best = 0, total = 0;
        for (long row : rows)
        {
            GetCellIndirect(col, row, &cell);
            CSize size(0, 0);
            GetCellType(cell.GetCellType())->GetBestSize(&dc, &size, &cell);
            best = std::max(best, size.cx);
            total += size.cx;
        }
        if (rows.empty())
            continue;
        const long width = (flag & UG_BESTFIT_AVERAGE) ? total / static_cast<long>(rows.size()) : best;
        if (col < 0)
            m_GI->m_shCols.SetSize(-col - 1, width);
        else
            m_GI->m_cols.SetSize(col, width);
    }
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::FitToWindow(int startCol, int endCol)
{
    if (startCol > endCol)
        std::swap(startCol, endCol);
    if (startCol < 0 || endCol >= GetNumberCols())
        return UG_ERROR;
    CUGAxis& cols = m_GI->m_cols;
    const long long inRange = cols.Span(startCol, endCol + 1);
    const long long others = cols.Span(0, GetNumberCols()) - inRange;
    const long long room = m_GI->m_gridWidth - others;
    if (inRange <= 0 || room <= 0)
        return UG_ERROR;
    // Widths grow or shrink in proportion; the last column takes the rounding.
    long long given = 0;
    for (int col = startCol; col < endCol; ++col)
    {
        const int width = static_cast<int>(cols.GetSize(col) * room / inRange);
        cols.SetSize(col, width);
        given += width;
    }
    cols.SetSize(endCol, static_cast<int>(room - given));
    m_GI->m_leftCol = cols.GetLocked();
    AdjustComponentSizes();
    return UG_SUCCESS;
}

int CUGCtrl::AddOwnedFont(CFont* font)
{
    m_ownedFonts.push_back(font);
    return m_fontList.AddPointer(font);
}

int CUGCtrl::AddFont(LPCTSTR face, int height, int weight)
{
    return AddFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

int CUGCtrl::AddFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                     BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                     BYTE quality, BYTE pitchAndFamily, LPCTSTR face)
{
    auto font = std::make_unique<CFont>();
    if (!font->CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                          charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face))
        return -1;
    return AddOwnedFont(font.release());
}

int CUGCtrl::AddFontIndirect(LOGFONT lf)
{
    auto font = std::make_unique<CFont>();
    if (!font->CreateFontIndirect(&lf))
        return -1;
    return AddOwnedFont(font.release());
}

CFont* CUGCtrl::GetFont(int index) const
{
    return static_cast<CFont*>(m_fontList.GetPointer(index));
}

int CUGCtrl::AddBitmap(LPCTSTR fileName)
{
    UGBitmapFile file;
    if (!file.Load(fileName))
        return -1;
    HWND window = m_CUGGrid ? m_CUGGrid->GetSafeHwnd() : nullptr;
    HDC dc = ::GetDC(window);
    HBITMAP made =
        CreateDIBitmap(dc, &file.Header(), CBM_INIT, file.bits.data(), file.Info(), DIB_RGB_COLORS);
    ::ReleaseDC(window, dc);
    if (!made)
        return -1;
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->Attach(made);
    return m_bitmapList.AddPointer(bitmap.release());
}

int CUGCtrl::AddBitmap(UINT resourceID, HINSTANCE instance)
{
    HBITMAP loaded = ::LoadBitmap(instance ? instance : AfxGetResourceHandle(), MAKEINTRESOURCE(resourceID));
    if (!loaded)
        return -1;
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->Attach(loaded);
    return m_bitmapList.AddPointer(bitmap.release());
}

CBitmap* CUGCtrl::GetBitmap(int index) const
{
    return static_cast<CBitmap*>(m_bitmapList.GetPointer(index));
}

int CUGCtrl::ClearAllBitmaps()
{
    for (int i = 0; i < m_bitmapList.GetCount(); ++i)
        delete static_cast<CBitmap*>(m_bitmapList.GetPointer(i));
    m_bitmapList.EmptyList();
    return UG_SUCCESS;
}

int CUGCtrl::AddCellType(CUGCellType* type)
{
    if (!type)
        return -1;
    const int index = m_cellTypeList.AddPointer(type);
    type->SetOwner(this, index);
    return index;
}

int CUGCtrl::RemoveCellType(int index)
{
    if (index == 0)
        return UG_ERROR;
    auto* type = static_cast<CUGCellType*>(m_cellTypeList.GetPointer(index));
    const int result = m_cellTypeList.DeletePointer(index);
    // A type added again since, here or to another control, serves that place instead.
    if (result == UG_SUCCESS && type && type->GetOwner() == this && type->GetID() == index)
    {
        type->OnDetach();
        type->SetOwner(nullptr, -1);
    }
    return result;
}

void CUGCtrl::ForgetCellType(const CUGCellType* type, int index)
{
    if (m_cellTypeList.GetPointer(index) == type)
        m_cellTypeList.DeletePointer(index);
}

CUGCellType* CUGCtrl::GetCellType(int index) const
{
    auto* type = static_cast<CUGCellType*>(m_cellTypeList.GetPointer(index));
    return type ? type : m_normalType.get();
}

int CUGCtrl::EnableMenu(BOOL enable)
{
    m_menuEnabled = enable;
    return UG_SUCCESS;
}

int CUGCtrl::AddMenuItem(int id, LPCTSTR text)
{
    const BOOL added =
        text && *text ? m_menu.AppendMenu(MF_STRING, id, text) : m_menu.AppendMenu(MF_SEPARATOR);
    return added ? UG_SUCCESS : UG_ERROR;
}

int CUGCtrl::EmptyMenu()
{
    while (m_menu.GetMenuItemCount() > 0)
        m_menu.DeleteMenu(0, MF_BYPOSITION);
    return UG_SUCCESS;
}

void CUGCtrl::PopupMenu(int col, long row, int section, CPoint screen)
{
    if (!m_menuEnabled || !OnMenuStart(col, row, section) || m_menu.GetMenuItemCount() <= 0)
        return;
    const UINT item =
        m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this);
    if (item)
        OnMenuCommand(col, row, section, static_cast<int>(item));
}
