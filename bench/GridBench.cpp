// Growth of grid painting: one page of a million-row Excel-like grid, scrolled to the end with every
// cell selected, against the same page of a hundred-row grid. Painting and selection shading must
// depend on what shows, not on how many rows or selected cells there are.
#include "KqBench.h"

#include <UltimateGrid/UGExcel.h>

#include <UGGrid.h>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kPaints = 20;
constexpr int kCols = 12;
constexpr int kWidth = 900, kHeight = 700;

double PaintPage(long rows)
{
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                  nullptr, nullptr);
    CUGExcel grid;
    grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &host, 1);
    grid.SetNumberCols(kCols);
    grid.SetNumberRows(rows);
    // The page that shows at the end holds text in every cell, as the first page does.
    for (long r = std::max(0L, rows - 60); r < rows; ++r)
        for (int c = 0; c < kCols; ++c)
            grid.QuickSetText(c, r, L"工程量");
    grid.CUGCtrl::SelectRange(0, 0, kCols - 1, rows - 1);
    grid.CUGCtrl::GotoCell(kCols - 1, rows - 1);
    const double ms = KqBench::BestOf(kRepetitions,
                                      [&]
                                      {
                                          for (int i = 0; i < kPaints; ++i)
                                              grid.m_CUGGrid->RedrawWindow(nullptr, nullptr,
                                                                           RDW_INVALIDATE | RDW_UPDATENOW);
                                      });
    KqBench::Keep(static_cast<unsigned long long>(grid.GetBottomRow()));
    host.DestroyWindow();
    return ms;
}
} // namespace

KQ_BENCH_MEASURE(grid_paint_growth)
{
    const double base = PaintPage(100);
    return {PaintPage(1000000), base};
}
