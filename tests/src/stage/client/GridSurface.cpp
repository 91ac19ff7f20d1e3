// Reaches the Excel-like grid, its headings, the drop-down grid cell type and the grid control's own
// hooks through the staged headers and import libraries, derived from as a client derives from them,
// so that the link fails when one of them is declared but not exported. A few calls that need no
// window run and are checked; the rest only have to link.
#include <UltimateGrid/ExcelSideHdg.h>
#include <UltimateGrid/ExcelTopHdg.h>
#include <UltimateGrid/UGCTDropGrid.h>
#include <UltimateGrid/UGExcel.h>

namespace
{

class CClientGrid : public CUGExcel
{
public:
    void OnSetup() override { CUGExcel::OnSetup(); }
    int OnMenuStart(int col, long row, int section) override
    {
        return CUGExcel::OnMenuStart(col, row, section);
    }
    void OnMenuCommand(int col, long row, int section, int item) override
    {
        CUGExcel::OnMenuCommand(col, row, section, item);
    }
    void OnGetCell(int col, long row, CUGCell* cell) override { CUGExcel::OnGetCell(col, row, cell); }
    void AfterChangeRowHeight(int row, int height) override
    {
        m_lastHeight = height;
        CUGExcel::AfterChangeRowHeight(row, height);
    }
    void SH_LButtonDown() override { CUGExcel::SH_LButtonDown(); }
    void SH_LButtonUp() override { CUGExcel::SH_LButtonUp(); }
    COLORREF Half(COLORREF a, COLORREF b) { return BlendColors(a, b, 0.5); }
    int m_lastHeight = 0;
};

class CClientDropGrid : public CUGCTDropGrid
{
public:
    int OnSelectedGridItem(SelectedGridItem* item) override
    {
        return CUGCTDropGrid::OnSelectedGridItem(item);
    }
    void OnClosePopup() override { CUGCTDropGrid::OnClosePopup(); }
    int Show() { return ShowPopupGridWnd(); }
};

class CClientTopHdg : public CExcelTopHdg
{
};

class CClientSideHdg : public CExcelSideHdg
{
};

// Every wrapper and operation of the Excel-like grid, on a grid window of its own.
void UseExcelGrid(CClientGrid& grid)
{
    CUGCell cell;
    CString text;
    int col = 0, endCol = 0;
    long row = 0, endRow = 0;
    int cols[] = {0, 1};
    grid.CreateGrid(WS_CHILD, CRect(0, 0, 10, 10), CWnd::GetDesktopWindow(), 1);
    grid.HideCol(1);
    grid.UnHideCol(1, -1);
    grid.GotoCell(0, 0);
    grid.RedrawCell(0, 0);
    grid.GetCell(0, 0, &cell);
    grid.SetCell(0, 0, &cell);
    grid.GetColDefault(0, &cell);
    grid.SetColDefault(0, &cell);
    grid.Select(0, 0);
    (void)grid.IsSelected(0, 0);
    grid.UnJoinCells(0, 0);
    grid.RedrawCol(0);
    grid.GotoCol(0);
    grid.SetLeftCol(0);
    grid.InsertCol(0);
    grid.DeleteCol(0);
    grid.DeleteCell(0, 0);
    grid.SortBy(0);
    grid.SortBy(cols, 2);
    grid.StartEdit();
    grid.StartEdit(0);
    grid.StartEdit(0, 0, 0);
    grid.QuickSetText(0, 0, L"工程");
    grid.QuickSetNumber(0, 0, 1.5);
    grid.QuickSetMask(0, 0, L"");
    grid.QuickSetLabelText(0, 0, L"");
    grid.QuickSetTextColor(0, 0, 0);
    grid.QuickSetBackColor(0, 0, 0);
    grid.QuickSetAlignment(0, 0, 0);
    grid.QuickSetBorder(0, 0, 0);
    grid.QuickSetBorderColor(0, 0, static_cast<CPen*>(nullptr));
    grid.QuickSetFont(0, 0, static_cast<CFont*>(nullptr));
    grid.QuickSetFont(0, 0, 0);
    grid.QuickSetBitmap(0, 0, static_cast<CBitmap*>(nullptr));
    grid.QuickSetBitmap(0, 0, 0);
    grid.QuickSetCellType(0, 0, 0);
    grid.QuickSetCellTypeEx(0, 0, 0);
    grid.QuickSetHTextColor(0, 0, 0);
    grid.QuickSetHBackColor(0, 0, 0);
    grid.QuickGetText(0, 0, &text);
    (void)grid.QuickGetText(0, 0);
    grid.SelectRange(0, 0, 1, 1);
    grid.JoinCells(0, 0, 1, 1);
    grid.RedrawRange(0, 0, 1, 1);
    grid.QuickSetRange(0, 0, 1, 1, &cell);
    grid.FitToWindow(0, 1);
    grid.BestFit(0, 1, 0, 0);
    (void)grid.GetCurrentCol();
    (void)grid.GetLeftCol();
    (void)grid.GetRightCol();
    grid.EnumFirstSelected(&col, &row);
    grid.EnumNextSelected(&col, &row);
    grid.EnumFirstBlock(&col, &row, &endCol, &endRow);
    grid.EnumNextBlock(&col, &row, &endCol, &endRow);
    grid.FindFirst(&text, &col, &row, 0);
    grid.FindNext(&text, &col, &row, 0);
    int width = 0;
    grid.GetColWidth(0, &width);
    (void)grid.GetColWidth(-1);
    grid.SetColWidth(0, 40);
    grid.SetRowHeight(0, 20);
    (void)grid.AddBitmap(L"missing.bmp");
    // The font dialog is modal: linked only.
    BOOL (CUGExcel::*showFontDlg)(CUGCell&, LOGFONTW&, COLORREF&) = &CUGExcel::ShowFontDlg;
    (void)showFontDlg;
    grid.ResetSelected();
    UINT key = VK_TAB;
    grid.OnKeyDown(&key, FALSE);
    (void)grid.OnSortEvaluate(nullptr, nullptr, 0);
    grid.OnHint(0, 0, 1, &text);
    grid.OnScreenDCSetup(nullptr, 0);
    (void)grid.Half(0, 0xFFFFFF);
}

void UseDropGrid(CClientDropGrid& type)
{
    CUGCell cell;
    RECT rect{0, 0, 10, 10};
    POINT point{5, 5};
    UINT key = VK_RETURN;
    (void)type.GetName();
    (void)type.GetUGID();
    type.GetEditArea(&rect);
    type.OnLClicked(0, 0, 1, &rect, &point);
    type.OnMouseMove(0, 0, &point, 0);
    type.OnKeyDown(0, 0, &key);
    type.OnCharDown(0, 0, &key);
    type.OnKillFocus(0, 0, &cell);
    (void)type.Show();
    SelectedGridItem item;
    type.OnSelectedGridItem(&item);
    type.OnClosePopup();
    CreateDropDownGrid record;
    record.rect = rect;
    record.pGrid = type.GetPopupGrid();
    record.pParent = nullptr;
    CreateDropDownGrid copy;
    copy = record;
    CDropDownCug popup;
    popup.OnKeyDown(&key, FALSE);
    popup.OnDClicked(0, 0, &rect, &point, FALSE);
    popup.OnKillFocus(0);
    (void)type.IsPressed();
}

} // namespace

// True when the calls that need no window gave what the grid promises.
bool UseGridSurface(bool everything)
{
    CClientGrid grid;
    CFont* first = grid.CreateFontW(-11, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial");
    LOGFONTW lf{};
    if (first)
        first->GetLogFont(&lf);
    const bool fonts = first && grid.CreateFontIndirectW(lf) == first &&
                       grid.CreateFontW(-11, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, L"arial") != first;
    const bool ok = fonts && grid.LocateCol(-1) == 0 && grid.EnumHiddenCols() == -1;
    if (everything)
    {
        UseExcelGrid(grid);
        CClientDropGrid type;
        UseDropGrid(type);
        CClientTopHdg top;
        top.SetUserSizingMode(2);
        CClientSideHdg side;
        (void)side;
    }
    return ok;
}
