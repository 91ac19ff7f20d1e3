// The first-generation resizer object: hooking the dialog, its window procedure, laying the tree
// out on resizing, the size grip and dragging the splitter bars.
#include "WndResizer.h"
#include "ResizerDispatchInternal.h"

#include "PanelRulesInternal.h"
#include "PanelTreeInternal.h"

namespace
{
/// The window property that names the resizer serving a window, so that a second one is refused
/// and the procedure finds its resizer even when the dialog's user slot is changed by others.
constexpr LPCTSTR kResizerProperty = L"KqWndResizer";
} // namespace

// ---------------------------------------------------------------- the resizer

CWndResizer::CWndResizer()
{
    m_root.Type = CPanel::KIND_ROOT;
}

CWndResizer::~CWndResizer()
{
    if (m_bHooked)
        Unhook();
}

BOOL CWndResizer::Hook(CWnd* pParent)
{
    if (m_pHookedWnd != nullptr || pParent == nullptr || !::IsWindow(pParent->GetSafeHwnd()))
        return FALSE;
    const HWND hWnd = pParent->GetSafeHwnd();
    if (::GetProp(hWnd, kResizerProperty) != nullptr)
        return FALSE;
    m_pHookedWnd = pParent;
    pParent->GetClientRect(&m_root);
    ::SetProp(hWnd, kResizerProperty, this);
    m_previousUserData = ::SetWindowLongPtr(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    m_pfnWndProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
    m_bHooked = true;
    return TRUE;
}

BOOL CWndResizer::Unhook()
{
    if (m_pHookedWnd == nullptr)
        return FALSE;
    if (!m_bHooked)
        return TRUE;
    const HWND hWnd = m_pHookedWnd->GetSafeHwnd();
    if (::IsWindow(hWnd))
    {
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnWndProc));
        ::SetWindowLongPtr(hWnd, DWLP_USER, m_previousUserData);
        ::RemoveProp(hWnd, kResizerProperty);
    }
    if (m_pSplitterPanel != nullptr && ::GetCapture() == hWnd)
        ::ReleaseCapture();
    m_pSplitterPanel = nullptr;
    m_bHooked = false;
    return TRUE;
}

LRESULT CALLBACK CWndResizer::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    auto* resizer = static_cast<CWndResizer*>(::GetProp(hWnd, kResizerProperty));
    if (resizer == nullptr)
        return ::DefWindowProc(hWnd, uMsg, wParam, lParam);
    return KqLayout::DispatchResizerMessage<CWndResizer, false>(resizer, hWnd, uMsg, wParam, lParam);
}

void CWndResizer::OnDestroy()
{
    Unhook();
}

void CWndResizer::OnSize(UINT, int cx, int cy)
{
    m_root.right = cx;
    m_root.bottom = cy;
    m_root.OnResized();
    if (m_bHooked)
        m_pHookedWnd->Invalidate(TRUE);
}

BOOL CWndResizer::InvokeOnResized()
{
    if (!m_bHooked)
        return FALSE;
    OnSize(SIZE_RESTORED, m_root.right, m_root.bottom);
    return TRUE;
}

void CWndResizer::OnSizing(UINT fwSide, LPRECT pRect)
{
    KqLayout::HoldSizingRect(m_pHookedWnd->GetSafeHwnd(), m_root.MinSize, m_root.MaxSize, fwSide, pRect);
}

void CWndResizer::OnPaint()
{
    if (!m_bShowResizeGrip)
        return;
    CPaintDC dc(m_pHookedWnd);
    CRect client;
    m_pHookedWnd->GetClientRect(&client);
    CRect grip = KqLayout::SizeGripRect(client);
    ::DrawFrameControl(dc.GetSafeHdc(), &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void CWndResizer::SetShowResizeGrip(BOOL show)
{
    if (m_bShowResizeGrip == show)
        return;
    m_bShowResizeGrip = show;
    if (m_bHooked && ::IsWindow(m_pHookedWnd->GetSafeHwnd()))
        m_pHookedWnd->Invalidate(TRUE);
}

BOOL CWndResizer::GetShowResizeGrip()
{
    return m_bShowResizeGrip;
}

// ---------------------------------------------------------------- splitter dragging

CWndResizer::CPanel* CWndResizer::FindSplitterFromPoint(CPanel* pPanel, CPoint point)
{
    return KqLayout::FindInTree(pPanel, [point](CPanel* panel)
                                { return panel->Type == CPanel::KIND_SPLITTER && panel->PtInRect(point); });
}

void CWndResizer::UpdateSplitterOffset(CPoint ptCurr)
{
    if (m_pSplitterPanel == nullptr)
        return;
    const CPanel& bar = *m_pSplitterPanel;
    m_splitterOffset = bar.Parent->Type == CPanel::KIND_SPLIT_SIDE_BY_SIDE
                           ? KqLayout::GrabOffset({bar.left, bar.right}, ptCurr.x)
                           : KqLayout::GrabOffset({bar.top, bar.bottom}, ptCurr.y);
}

void CWndResizer::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bHooked)
        return;
    if (m_pSplitterPanel != nullptr && !(nFlags & MK_LBUTTON) && !m_pSplitterPanel->PtInRect(point))
    {
        ::ReleaseCapture();
        m_pSplitterPanel = nullptr;
        ::SetCursor(m_hOldCursor);
        m_hOldCursor = nullptr;
    }
    if (m_pSplitterPanel == nullptr)
    {
        m_pSplitterPanel = FindSplitterFromPoint(&m_root, point);
        if (m_pSplitterPanel != nullptr)
        {
            m_pHookedWnd->SetCapture();
            const bool horz = m_pSplitterPanel->Parent->Type == CPanel::KIND_SPLIT_SIDE_BY_SIDE;
            m_hOldCursor = ::SetCursor(::LoadCursor(nullptr, horz ? IDC_SIZEWE : IDC_SIZENS));
        }
    }
    if (m_pSplitterPanel != nullptr && (nFlags & MK_LBUTTON))
    {
        auto* container = static_cast<CSplitterContainer*>(m_pSplitterPanel->Parent);
        const bool horz = container->Type == CPanel::KIND_SPLIT_SIDE_BY_SIDE;
        container->SetSplitterPosition((horz ? point.x : point.y) - m_splitterOffset);
        UpdateSplitterOffset(point);
        m_pHookedWnd->InvalidateRect(container, TRUE);
    }
}

void CWndResizer::OnLButtonDown(UINT, CPoint point)
{
    UpdateSplitterOffset(point);
}

void CWndResizer::OnLButtonUp(UINT nFlags, CPoint point)
{
    OnMouseMove(nFlags, point);
}
