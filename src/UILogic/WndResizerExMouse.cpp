// The second-generation resizer's splitter dragging: finding the bar under the mouse, capturing it
// and moving the bar within the panes' minimums.
#include "WndResizerEx.h"

#include "PanelRulesInternal.h"
#include "PanelTreeInternal.h"

// ---------------------------------------------------------------- splitter dragging

CWndResizerEx::CSpitterPanel* CWndResizerEx::FindSplitterFromPoint(CPanel* pPanel, CPoint point)
{
    CPoint screen = point;
    m_pHookedWnd->ClientToScreen(&screen);
    const HWND hooked = m_pHookedWnd->GetSafeHwnd();
    auto draggable = [point, screen, hooked](CPanel* panel)
    {
        auto* splitter = dynamic_cast<CSpitterPanel*>(panel);
        auto* container = splitter != nullptr ? dynamic_cast<CSplitContainer*>(splitter->Parent) : nullptr;
        return container != nullptr && splitter->PtInRect(point) && !container->GetIsSplitterFixed() &&
               ::WindowFromPoint(screen) == hooked;
    };
    return static_cast<CSpitterPanel*>(KqLayout::FindInTree(pPanel, draggable));
}

void CWndResizerEx::UpdateSplitterOffset(CPoint ptCurr)
{
    if (m_pSplitterPanel == nullptr)
        return;
    auto* container = static_cast<CSplitContainer*>(m_pSplitterPanel->Parent);
    const CSpitterPanel& bar = *m_pSplitterPanel;
    m_splitterOffset = container->GetOrientation() == 1
                           ? KqLayout::GrabOffset({bar.left, bar.right}, ptCurr.x)
                           : KqLayout::GrabOffset({bar.top, bar.bottom}, ptCurr.y);
}

void CWndResizerEx::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_pHookedWnd == nullptr)
        return;
    const HWND hWnd = m_pHookedWnd->GetSafeHwnd();
    if (m_pSplitterPanel != nullptr && !(nFlags & MK_LBUTTON))
    {
        CPoint screen = point;
        m_pHookedWnd->ClientToScreen(&screen);
        if (!m_pSplitterPanel->PtInRect(point) || ::WindowFromPoint(screen) != hWnd)
        {
            if (::GetCapture() == hWnd)
                ::ReleaseCapture();
            m_pSplitterPanel = nullptr;
            ::SetCursor(m_hOldCursor);
            m_hOldCursor = nullptr;
        }
    }
    if (m_pSplitterPanel == nullptr && nFlags == 0)
    {
        m_pSplitterPanel = FindSplitterFromPoint(&m_pRootPanel, point);
        if (m_pSplitterPanel != nullptr)
        {
            m_pHookedWnd->SetCapture();
            auto* container = static_cast<CSplitContainer*>(m_pSplitterPanel->Parent);
            m_hOldCursor = ::SetCursor(
                ::LoadCursor(nullptr, container->GetOrientation() == 1 ? IDC_SIZEWE : IDC_SIZENS));
        }
    }
    if (m_pSplitterPanel != nullptr && (nFlags & MK_LBUTTON))
    {
        auto* container = static_cast<CSplitContainer*>(m_pSplitterPanel->Parent);
        const int before = container->GetSplitterPosition();
        const bool horz = container->GetOrientation() == 1;
        container->SetSplitterPosition((horz ? point.x : point.y) - m_splitterOffset);
        UpdateSplitterOffset(point);
        if (container->GetSplitterPosition() != before)
            ResizeUI(container);
    }
}

void CWndResizerEx::OnLButtonDown(UINT, CPoint point)
{
    UpdateSplitterOffset(point);
}

void CWndResizerEx::OnLButtonUp(UINT nFlags, CPoint point)
{
    OnMouseMove(nFlags, point);
}
