#include "ExcelTopHdg.h"

#include "ExcelHeadingSelect.h"

#include <UGCtrl.h>

BEGIN_MESSAGE_MAP(CExcelTopHdg, CUGTopHdg)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CExcelTopHdg::CExcelTopHdg() = default;

void CExcelTopHdg::SetUserSizingMode(int mode)
{
    if (m_GI)
        m_GI->m_userSizingMode = mode;
}

void CExcelTopHdg::OnLButtonDown(UINT, CPoint point)
{
    if (!m_ctrl || PressBeginsSizing(point))
        return;
    if (!m_dragSelecting && m_GI->m_multiSelectFlag != UG_MULTISELECT_OFF && !m_GI->m_enableColSwapping)
    {
        m_dragSelecting = TRUE;
        SetCapture();
        const long col = m_GI->m_cols.IndexAt(point.x, m_GI->m_leftCol);
        if (col < 0)
            return;
        KqStartLineSelection(*m_GI, false, col);
        m_lastCol = static_cast<int>(col);
        m_ctrl->RedrawAll();
        return;
    }
    int col;
    long row;
    if (m_GI->m_enableColSwapping && GetCellFromPoint(point, &col, &row, nullptr) == UG_SUCCESS &&
        m_ctrl->OnColSwapStart(col))
        m_swapStartCol = col;
    ClickCell(point, 1);
}

void CExcelTopHdg::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_ctrl)
        return;
    if (m_dragSelecting)
    {
        const long col = m_GI->m_cols.IndexAt(point.x, m_GI->m_leftCol);
        if (col >= 0)
        {
            if (col != m_lastCol)
            {
                KqExtendLineSelection(*m_GI, false, col);
                m_lastCol = static_cast<int>(col);
                m_ctrl->RedrawAll();
            }
            return;
        }
    }
    if (m_isSizing)
        SizeTo(point);
    else if (!(flags & MK_LBUTTON) && m_GI->m_userSizingMode > 0)
        CheckForUserResize(&point);
    else if (m_GI->m_enableColSwapping && m_swapStartCol >= 0 && (flags & MK_LBUTTON))
    {
        if (::GetCapture() != m_hWnd)
            SetCapture();
        TrackSwap(point);
    }
}

void CExcelTopHdg::OnLButtonUp(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    if (m_dragSelecting)
    {
        m_dragSelecting = FALSE;
        m_lastCol = -1;
        ReleaseCapture();
        const long col = m_GI->m_cols.IndexAt(point.x, m_GI->m_leftCol);
        if (col >= 0)
        {
            KqEndLineSelection(*m_GI, false, col);
            return;
        }
    }
    else if (m_isSizing)
        EndSizing(point);
    else
        ClickCell(point, 0);
    if (m_GI->m_enableColSwapping && m_swapStartCol >= 0)
        DropSwap();
}
