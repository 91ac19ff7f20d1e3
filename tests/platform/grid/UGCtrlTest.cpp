// The grid control as a window: layout, painting, the mouse, keys, editing, menus and the changed
// members (row-height hook, bitmap files).
#include "GridUi.h"

#include <UGCellType.h>
#include <UGCtrl.h>
#include <UGGrid.h>
#include <UGTopHdg.h>
#include <UGSideHdg.h>

#include <gtest/gtest.h>

using namespace gridui;

namespace
{
// A control that records the slots it was called with.
class Recorder : public CUGCtrl
{
public:
    void OnSetup() override { ++setups; }
    void AfterChangeRowHeight(int row, int height) override
    {
        hookRow = row;
        hookHeight = height;
    }
    void OnRowSized(long, int* height) override
    {
        if (forcedHeight)
            *height = forcedHeight;
    }
    void OnTH_LClicked(int col, long row, int updn, RECT*, POINT*, BOOL) override
    {
        if (updn)
        {
            thCol = col;
            thRow = row;
        }
    }
    int OnMenuStart(int col, long row, int section) override
    {
        menuSection = section;
        menuCol = col;
        menuRow = row;
        EmptyMenu();
        AddMenuItem(100, _T("第一项"));
        return TRUE;
    }
    int setups = 0;
    int hookRow = -1, hookHeight = -1, forcedHeight = 0;
    int thCol = -99;
    long thRow = -99;
    int menuSection = 0, menuCol = -99;
    long menuRow = -99;
};

struct GridFixture : testing::Test
{
    GridFixture() : host(640, 420)
    {
        grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &host, 1234);
        grid.SetNumberCols(6);
        grid.SetNumberRows(1000);
        for (int c = 0; c < 6; ++c)
        {
            CString text;
            text.Format(_T("列%d"), c);
            grid.QuickSetText(c, -1, text);
        }
        for (long r = 0; r < 1000; ++r)
        {
            CString text;
            text.Format(_T("%ld"), r);
            grid.QuickSetText(-1, r, text);
        }
        grid.QuickSetText(1, 2, _T("工程量清单"));
        PumpIdle();
    }
    // The screen point of the centre of a grid cell.
    CPoint CellPoint(int col, long row)
    {
        RECT r;
        grid.GetCellRect(col, row, &r);
        CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        grid.m_CUGGrid->ClientToScreen(&p);
        return p;
    }
    Host host;
    Recorder grid;
};
} // namespace

TEST_F(GridFixture, CreatesItsWindowsAndLaysThemOut)
{
    EXPECT_EQ(1, grid.setups);
    ASSERT_TRUE(::IsWindow(grid.m_CUGGrid->GetSafeHwnd()));
    CRect gridRect, topRect, sideRect;
    grid.m_CUGGrid->GetWindowRect(&gridRect);
    grid.m_CUGTopHdg->GetWindowRect(&topRect);
    grid.m_CUGSideHdg->GetWindowRect(&sideRect);
    EXPECT_EQ(grid.GetSH_Width(), gridRect.left);
    EXPECT_EQ(grid.GetTH_Height(), gridRect.top);
    EXPECT_EQ(gridRect.left, topRect.left);
    EXPECT_EQ(gridRect.top, sideRect.top);
    EXPECT_EQ(640 - GetSystemMetrics(SM_CXVSCROLL), gridRect.right);
    EXPECT_EQ(0, grid.GetTopRow());
    EXPECT_EQ(gridRect.Height() / 20, grid.GetBottomRow()) << "the last partly visible row";
    ASSERT_TRUE(Capture(&host, L"grid_basic.bmp"));
}
