#include "UGScroll.h"

#include "UGCtrl.h"
#include "UGHint.h"

void CUGScrollBar::Update()
{
    if (!m_ctrl || !GetSafeHwnd())
        return;
    const CUGGridInfo& gi = *m_ctrl->m_GI;
    const CUGAxis& axis = m_vertical ? gi.m_rows : gi.m_cols;
    const long first = m_vertical ? gi.m_topRow : gi.m_leftCol;
    const long last = m_vertical ? gi.m_bottomRow : gi.m_rightCol;
    const long maxFirst = axis.MaxFirstScrolled(m_vertical ? gi.m_gridHeight : gi.m_gridWidth);
    const long locked = axis.GetLocked();
    // The range runs over the scrolled indexes; the page is what one screen holds, so the thumb can
    // reach the end of the scroll range.
    SCROLLINFO info{sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    const long page = std::max(1L, last - first);
    info.nMin = static_cast<int>(locked);
    info.nMax = static_cast<int>(std::max(locked, maxFirst + page - 1));
    info.nPage = static_cast<UINT>(page);
    info.nPos = static_cast<int>(first);
    SetScrollInfo(&info, TRUE);
}

void CUGScrollBar::Scroll(UINT code)
{
    if (!m_ctrl)
        return;
    CUGGridInfo& gi = *m_ctrl->m_GI;
    const long first = m_vertical ? gi.m_topRow : gi.m_leftCol;
    const long page =
        std::max(1L, (m_vertical ? gi.m_bottomRow - gi.m_topRow : gi.m_rightCol - gi.m_leftCol));
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(&info, SIF_ALL);
    const BOOL tracking = m_vertical ? m_ctrl->m_vScrollMode : m_ctrl->m_hScrollMode;
    long target = first;
    switch (code)
    {
    case SB_LINEUP:
        target = first - 1;
        break;
    case SB_LINEDOWN:
        target = first + 1;
        break;
    case SB_PAGEUP:
        target = first - page;
        break;
    case SB_PAGEDOWN:
        target = first + page;
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = LONG_MAX / 2;
        break;
    case SB_THUMBTRACK:
        if (!tracking)
        {
            // Without tracking the grid waits for the release; the hint tells where it will land.
            const BOOL hints = m_vertical ? m_ctrl->m_useVScrollHints : m_ctrl->m_useHScrollHints;
            CString text;
            text.Format(_T("%d"), info.nTrackPos);
            const int shown = m_vertical ? m_ctrl->OnVScrollHint(info.nTrackPos, &text)
                                         : m_ctrl->OnHScrollHint(info.nTrackPos, &text);
            if (hints && shown && m_ctrl->m_CUGHint)
            {
                CPoint cursor;
                GetCursorPos(&cursor);
                m_ctrl->m_CUGHint->Show(text, cursor);
            }
            return;
        }
        target = info.nTrackPos;
        break;
    case SB_THUMBPOSITION:
        target = info.nTrackPos;
        break;
    case SB_ENDSCROLL:
        if (m_ctrl->m_CUGHint)
            m_ctrl->m_CUGHint->Hide();
        return;
    default:
        return;
    }
    if (m_vertical)
        m_ctrl->MoveTopRow(target);
    else
        m_ctrl->MoveLeftCol(static_cast<int>(std::clamp<long>(target, 0, INT_MAX)));
}
