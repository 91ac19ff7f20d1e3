/*
 * Shows a bill of quantities in a grid with a hidden column and a unit column whose cells drop
 * down a second grid. CreatePage fills all cells from the constant tables, while the drop-down's
 * content is supplied only when CDemoGrid is notified that it is opening. Start selects a block of
 * cells and sets one timer, after which the page reports itself done.
 */
#include "GridPage.h"

namespace
{
constexpr UINT kGridId = 100;
constexpr UINT_PTR kStepTimer = 1;
constexpr UINT kStepMs = 400;
constexpr int kCaptionHeight = 28;
// Column numbers of the bill.
enum Column : int
{
    // These values serve both as grid columns and as indices into kHeadings, so a new column goes
    // before kColumnCount and needs a heading at the same position.
    kCode,
    kName,
    kUnit,
    kQuantity,
    kInternalNote,
    kColumnCount
};
const wchar_t* const kHeadings[kColumnCount] = {L"编码", L"项目名称", L"单位", L"工程量", L"内部备注"};
struct BillLine
{
    const wchar_t* code;
    const wchar_t* name;
    const wchar_t* unit;
    double quantity;
};
const BillLine kBill[] = {
    {L"010101001", L"平整场地", L"m2", 1250.5},    {L"010101002", L"挖一般土方", L"m3", 3420},
    {L"010103001", L"回填方", L"m3", 1864.25},     {L"010401001", L"砖基础", L"m3", 96.8},
    {L"010501001", L"垫层", L"m3", 45.6},          {L"010502001", L"矩形柱", L"m3", 128.4},
    {L"010503002", L"矩形梁", L"m3", 210.75},      {L"010505001", L"有梁板", L"m3", 356.2},
    {L"010515001", L"现浇构件钢筋", L"t", 86.345}, {L"011101001", L"水泥砂浆楼地面", L"m2", 2860},
};
const wchar_t* const kUnits[] = {L"m", L"m2", L"m3", L"t", L"个", L"项"};
} // namespace

// For UGCT_DROPGRIDSTART, param points to a record holding the grid about to drop down, which gets
// one column and a row per unit, six in all. The other notifications pass through with TRUE.
int CDemoGrid::OnCellTypeNotify(long, int, long, long msg, LONG_PTR param)
{
    if (msg == UGCT_DROPGRIDSTART)
    {
        auto* record = reinterpret_cast<CreateDropDownGrid*>(param);
        record->pGrid->SetNumberCols(1);
        record->pGrid->SetNumberRows(static_cast<long>(std::size(kUnits)));
        for (long r = 0; r < static_cast<long>(std::size(kUnits)); ++r)
            record->pGrid->QuickSetText(0, r, kUnits[r]);
        record->pGrid->SetColWidth(0, 80);
    }
    return TRUE;
}

BEGIN_MESSAGE_MAP(CGridPage, CDemoPage)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CGridPage::CreatePage(CWnd* shell, const CRect& area, UINT id)
{
    if (!Create(nullptr, _T(""), WS_CHILD, area, shell, id))
        return FALSE;
    // The window is created without a border, so its client area is as large as the given
    // rectangle.
    CRect client(0, 0, area.Width(), area.Height());
    m_font.CreatePointFont(100, _T("WenQuanYi Micro Hei"));
    m_caption.Create(_T("工程量清单：“内部备注”列已隐藏；“单位”列是下拉表格。"), WS_CHILD | WS_VISIBLE,
                     CRect(8, 4, client.right - 8, kCaptionHeight), this);
    m_caption.SetFont(&m_font);
    if (!m_grid.CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER,
                           CRect(0, kCaptionHeight, client.right, client.bottom), this, kGridId))
        return FALSE;
    // The index returned here is what the unit cells are given below, so the type has to be added
    // before the rows are filled.
    m_unitTypeIndex = m_grid.AddCellType(&m_unitType);
    m_grid.SetNumberCols(kColumnCount);
    // Ten bill lines plus 20 empty rows make 30.
    m_grid.SetNumberRows(static_cast<long>(std::size(kBill)) + 20);
    m_grid.SetSH_Width(36);
    for (int c = 0; c < kColumnCount; ++c)
        m_grid.QuickSetText(c, -1, kHeadings[c]);
    for (long r = 0; r < static_cast<long>(std::size(kBill)); ++r)
    {
        const BillLine& line = kBill[r];
        m_grid.QuickSetText(kCode, r, line.code);
        m_grid.QuickSetText(kName, r, line.name);
        m_grid.QuickSetText(kUnit, r, line.unit);
        m_grid.QuickSetCellType(kUnit, r, m_unitTypeIndex);
        m_grid.QuickSetNumber(kQuantity, r, line.quantity);
        m_grid.QuickSetAlignment(kQuantity, r, UG_ALIGNRIGHT | UG_ALIGNVCENTER);
        m_grid.QuickSetText(kInternalNote, r, L"不对外显示");
    }
    for (long r = 0; r < m_grid.GetNumberRows(); ++r)
        m_grid.QuickSetText(-1, r, std::to_wstring(r + 1).c_str());
    m_grid.SetColWidth(kCode, 100);
    m_grid.SetColWidth(kName, 160);
    m_grid.SetColWidth(kUnit, 70);
    // The column keeps its text and its number and is only taken out of view.
    m_grid.HideCol(kInternalNote);
    return TRUE;
}

void CGridPage::Start()
{
    ShowWindow(SW_SHOW);
    m_grid.GotoCell(kUnit, 2);
    // Rows count from 0, so this covers the rows labelled 3 to 5, from name to quantity.
    m_grid.SelectRange(kName, 2, kQuantity, 4);
    // Repeated after the selection so that the current cell is the unit of row 2, wherever
    // SelectRange left it.
    m_grid.GotoCell(kUnit, 2);
    SetTimer(kStepTimer, kStepMs, nullptr);
}

void CGridPage::OnTimer(UINT_PTR id)
{
    if (id != kStepTimer)
        return;
    KillTimer(kStepTimer);
    NotifyDone();
}

// Keeps the page from reporting done after the shell has moved on or is closing.
void CGridPage::Stop()
{
    KillTimer(kStepTimer);
}
