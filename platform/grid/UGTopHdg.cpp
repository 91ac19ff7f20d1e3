#include "UGTopHdg.h"

#include "UGCtrl.h"
#include "UGGrid.h"

namespace
{
constexpr int kSwapBarWidth = 2;
} // namespace

BEGIN_MESSAGE_MAP(CUGTopHdg, CUGHeading)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CUGTopHdg::CUGTopHdg() : CUGHeading(TRUE) {}

void CUGTopHdg::NotifyClick(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed)
{
    m_ctrl->OnTH_LClicked(col, row, updn, rect, point, processed);
}

void CUGTopHdg::NotifyRClick(int col, long row, int updn, RECT* rect, POINT* point)
{
    m_ctrl->OnTH_RClicked(col, row, updn, rect, point, FALSE);
}

void CUGTopHdg::NotifyDClick(int col, long row, RECT* rect, POINT* point)
{
    m_ctrl->OnTH_DClicked(col, row, rect, point, FALSE);
}

void CUGTopHdg::OnLButtonDown(UINT flags, CPoint point)
{
    if (!m_ctrl)
        return;
    if (!m_canSize && m_GI->m_enableColSwapping)
    {
        int col;
        long row;
        if (GetCellFromPoint(point, &col, &row, nullptr) == UG_SUCCESS && m_ctrl->OnColSwapStart(col))
        {
            m_swapStartCol = col;
            SetCapture();
        }
    }
    CUGHeading::OnLButtonDown(flags, point);
}

void CUGTopHdg::OnMouseMove(UINT flags, CPoint point)
{
    if (m_ctrl && !m_isSizing && m_swapStartCol >= 0 && (flags & MK_LBUTTON))
        TrackSwap(point);
    else
        CUGHeading::OnMouseMove(flags, point);
}

void CUGTopHdg::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_ctrl && m_swapStartCol >= 0)
    {
        CUGHeading::ClickCell(point, 0);
        DropSwap();
        return;
    }
    CUGHeading::OnLButtonUp(flags, point);
}

void CUGTopHdg::EraseSwapBar(CDC& grid)
{
    if (m_swapBar.right > m_swapBar.left)
        grid.DrawFocusRect(&m_swapBar);
    m_swapBar = RECT{-1, -1, -1, -1};
}

void CUGTopHdg::TrackSwap(CPoint point)
{
    CDC* grid = m_ctrl->m_CUGGrid->GetDC();
    if (point.x < 0 || point.x > m_GI->m_gridWidth)
    {
        EraseSwapBar(*grid);
        m_ctrl->m_CUGGrid->ReleaseDC(grid);
        // Scroll a column at a time, with the thread's other messages served, until the pointer moves
        // or the button goes up (or the view reaches its end).
        const int step = point.x < 0 ? -1 : 1;
        for (;;)
        {
            const int before = m_GI->m_leftCol;
            m_ctrl->MoveLeftCol(before + step);
            if (m_GI->m_leftCol == before)
                return;
            m_ctrl->m_CUGGrid->UpdateWindow();
            Update();
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
            {
                if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
                    return;
                PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }
    const long col = m_GI->m_cols.IndexAt(point.x, m_GI->m_leftCol);
    // A drag that has not yet left the column it started on has no target.
    if (col == m_swapStartCol && m_swapEndCol == -1)
    {
        m_ctrl->m_CUGGrid->ReleaseDC(grid);
        return;
    }
    int target = col < 0 ? m_GI->GetNumberCols() : static_cast<int>(col);
    if (col >= 0)
    {
        const int start = m_GI->m_cols.StartOf(col, m_GI->m_leftCol);
        if (point.x > start + m_GI->m_cols.GetSize(col) / 2)
            ++target;
    }
    target = std::min(target, m_GI->GetNumberCols());
    if (m_swapEndCol == -1)
        Update();
    m_swapEndCol = target;
    EraseSwapBar(*grid);
    const int x = target < m_GI->GetNumberCols()
                      ? m_GI->m_cols.StartOf(target, m_GI->m_leftCol)
                      : static_cast<int>(m_GI->m_cols.StartOf(target - 1, m_GI->m_leftCol) +
                                         m_GI->m_cols.GetSize(target - 1));
    m_swapBar = RECT{x - kSwapBarWidth / 2, 0, x + kSwapBarWidth / 2, m_GI->m_gridHeight};
    grid->DrawFocusRect(&m_swapBar);
    m_ctrl->m_CUGGrid->ReleaseDC(grid);
}

void CUGTopHdg::DropSwap()
{
    CDC* grid = m_ctrl->m_CUGGrid->GetDC();
    EraseSwapBar(*grid);
    m_ctrl->m_CUGGrid->ReleaseDC(grid);
    const int start = m_swapStartCol, target = m_swapEndCol;
    m_swapStartCol = m_swapEndCol = -1;
    ReleaseCapture();
    if (target < 0)
        return;
    if (m_ctrl->OnCanColSwap(start, start < target ? target - 1 : target) &&
        m_ctrl->MoveColPosition(start, target, TRUE) == UG_SUCCESS)
        m_ctrl->OnColSwapped(start, start < target ? target - 1 : target);
    m_ctrl->RedrawAll();
}
