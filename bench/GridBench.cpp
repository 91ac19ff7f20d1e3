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

// A host window holding an Excel-like grid of `rows` rows, scrolled to the end with every cell selected.
class CGridPage
{
public:
    explicit CGridPage(long rows)
    {
        m_host.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                        nullptr, nullptr);
        m_grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_host, 1);
        m_grid.SetNumberCols(kCols);
        m_grid.SetNumberRows(rows);
        // The page that shows at the end holds text in every cell, as the first page does.
        for (long r = std::max(0L, rows - 60); r < rows; ++r)
            for (int c = 0; c < kCols; ++c)
                m_grid.QuickSetText(c, r, L"工程量");
        m_grid.CUGCtrl::SelectRange(0, 0, kCols - 1, rows - 1);
        m_grid.CUGCtrl::GotoCell(kCols - 1, rows - 1);
    }
    CGridPage(const CGridPage&) = delete;
    CGridPage& operator=(const CGridPage&) = delete;
    ~CGridPage() { m_host.DestroyWindow(); }

    void Paint()
    {
        for (int i = 0; i < kPaints; ++i)
            m_grid.m_CUGGrid->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        KqBench::Keep(static_cast<unsigned long long>(m_grid.GetBottomRow()));
    }

private:
    CWnd m_host;
    CUGExcel m_grid;
};
} // namespace

KQ_BENCH_MEASURE(grid_paint_growth)
{
    CGridPage small(100), large(1000000);
    return KqBench::TakingTurns(
        kRepetitions, [&] { large.Paint(); }, [&] { small.Paint(); });
}
