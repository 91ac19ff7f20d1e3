#include "UGSideHdg.h"

#include "UGCtrl.h"

CUGSideHdg::CUGSideHdg() : CUGHeading(FALSE) {}

void CUGSideHdg::NotifyClick(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed)
{
    m_ctrl->OnSH_LClicked(col, row, updn, rect, point, processed);
}

void CUGSideHdg::NotifyRClick(int col, long row, int updn, RECT* rect, POINT* point)
{
    m_ctrl->OnSH_RClicked(col, row, updn, rect, point, FALSE);
}

void CUGSideHdg::NotifyDClick(int col, long row, RECT* rect, POINT* point)
{
    m_ctrl->OnSH_DClicked(col, row, rect, point, FALSE);
}
