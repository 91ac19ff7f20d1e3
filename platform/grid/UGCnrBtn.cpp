/*
 * Paints the corner cell and turns mouse messages into the control's corner-button calls, with 1
 * for a press and 0 for a release. A left press captures the mouse and sets m_pressed, without
 * which a left release is ignored; a right release also opens the popup menu. Until SetOwner has
 * named a control, nothing is painted or reported.
 */
#include "UGCnrBtn.h"

#include "UGCtrl.h"
#include "UGGrid.h"
#include "UGPainter.h"

BEGIN_MESSAGE_MAP(CUGCnrBtn, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

BOOL CUGCnrBtn::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done, so Windows does not clear the button before each paint, which
    // would flicker.
    return TRUE;
}

void CUGCnrBtn::OnPaint()
{
    // Constructed before the early return, because it validates the window; otherwise WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (!m_ctrl || !m_ctrl->m_enableUpdate)
        return;
    CRect client;
    GetClientRect(&client);
    const std::vector<CUGGridInfo::CellPlace> cells = {{-1, -1, client}};
    CUGPainter painter(m_ctrl, &dc, client, dc.m_ps.rcPaint);
    painter.Paint({&cells, false, UG_CORNERBUTTON});
}

void CUGCnrBtn::OnLButtonDown(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    m_ctrl->m_CUGGrid->SetFocus();
    m_pressed = TRUE;
    // The capture brings the release here even when the mouse has left the button.
    SetCapture();
    CRect rect;
    GetClientRect(&rect);
    m_ctrl->OnCB_LClicked(1, &rect, &point, FALSE);
}

void CUGCnrBtn::OnLButtonUp(UINT, CPoint point)
{
    if (!m_ctrl || !m_pressed)
        return;
    m_pressed = FALSE;
    ReleaseCapture();
    CRect rect;
    GetClientRect(&rect);
    // A release outside the button is not a click.
    if (rect.PtInRect(point))
        m_ctrl->OnCB_LClicked(0, &rect, &point, FALSE);
}

void CUGCnrBtn::OnLButtonDblClk(UINT, CPoint point)
{
    CRect rect;
    GetClientRect(&rect);
    if (m_ctrl)
        m_ctrl->OnCB_DClicked(&rect, &point, FALSE);
}

void CUGCnrBtn::OnRButtonDown(UINT, CPoint point)
{
    CRect rect;
    GetClientRect(&rect);
    if (m_ctrl)
        m_ctrl->OnCB_RClicked(1, &rect, &point, FALSE);
}

void CUGCnrBtn::OnRButtonUp(UINT, CPoint point)
{
    if (!m_ctrl)
        return;
    CRect rect;
    GetClientRect(&rect);
    m_ctrl->OnCB_RClicked(0, &rect, &point, FALSE);
    CPoint screen = point;
    ClientToScreen(&screen);
    m_ctrl->PopupMenu(-1, -1, UG_CORNERBUTTON, screen);
}
