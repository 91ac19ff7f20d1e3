#include "ExcelSideHdg.h"

#include "ExcelHeadingSelect.h"

#include <UGCtrl.h>

BEGIN_MESSAGE_MAP(CExcelSideHdg, CUGSideHdg)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CExcelSideHdg::CExcelSideHdg() = default;

void CExcelSideHdg::OnLButtonDown(UINT, CPoint point)
{
    if (!m_ctrl || PressBeginsSizing(point))
        return;
    if (!m_dragSelecting && m_GI->m_multiSelectFlag != UG_MULTISELECT_OFF)
    {
        m_dragSelecting = TRUE;
        SetCapture();
        const long row = m_GI->m_rows.IndexAt(point.y, m_GI->m_topRow);
        if (row < 0)
            return;
        KqStartLineSelection(*m_GI, true, row);
        m_lastRow = row;
        m_ctrl->RedrawAll();
        return;
    }
    ClickCell(point, 1);
}

void CExcelSideHdg::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_ctrl)
        return;
    if (m_dragSelecting)
    {
        const long row = m_GI->m_rows.IndexAt(point.y, m_GI->m_topRow);
        if (row >= 0 && row != m_lastRow)
        {
            KqExtendLineSelection(*m_GI, true, row);
            m_lastRow = row;
            m_ctrl->RedrawAll();
        }
        return;
    }
    if (m_isSizing)
        SizeTo(point);
    else if (!(flags & MK_LBUTTON))
        CheckForUserResize(&point);
}

void CExcelSideHdg::OnLButtonUp(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    if (m_dragSelecting)
    {
        m_dragSelecting = FALSE;
        m_lastRow = -1;
        ReleaseCapture();
        const long row = m_GI->m_rows.IndexAt(point.y, m_GI->m_topRow);
        if (row >= 0)
            KqEndLineSelection(*m_GI, true, row);
        return;
    }
    if (m_isSizing)
        EndSizing(point);
    else
        ClickCell(point, 0);
}
