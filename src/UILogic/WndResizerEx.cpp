// The second-generation resizer object: hooking the window, its window procedure, moving the
// controls on resizing and scrolling, painting the grips and the tree's dump.
#include "WndResizerEx.h"
#include "ResizerDispatchInternal.h"

#include "PanelRulesInternal.h"
#include "PanelTreeInternal.h"

#include <algorithm>

namespace
{
constexpr LPCTSTR kRootName = L"_root";
constexpr LPCTSTR kGripName = L"_resizeGrip";
constexpr LPCTSTR kIndentStep = L"  ";
} // namespace

CWndResizerEx::CWndResizerEx()
{
    m_pRootPanel.Name = kRootName;
}

CWndResizerEx::~CWndResizerEx()
{
    Unhook();
}

// ---------------------------------------------------------------- hook

BOOL CWndResizerEx::Hook(CWnd* pParent)
{
    if (m_pHookedWnd != nullptr || pParent == nullptr || !::IsWindow(pParent->GetSafeHwnd()))
        return FALSE;
    CWndResizerEx* other = nullptr;
    if (WndResizerData.Lookup(pParent->GetSafeHwnd(), other))
        return FALSE;
    m_pHookedWnd = pParent;
    GetTrueClientRect(pParent, &m_pRootPanel);
    m_pRootPanel.m_pHookWnd = pParent;
    const CRect grip = KqLayout::SizeGripRect(m_pRootPanel);
    auto* gripper = new CGripperPanel(&grip);
    gripper->Anchor = ANCHOR_RIGHT | ANCHOR_BOTTOM;
    gripper->Name = kGripName;
    gripper->m_bVisible = FALSE;
    m_pRootPanel.AddChild(gripper);
    WndResizerData.SetAt(pParent->GetSafeHwnd(), this);
    m_pfnWndProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(pParent->GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
    return TRUE;
}

BOOL CWndResizerEx::Hook(CWnd* pParent, CSize& size)
{
    if (!Hook(pParent))
        return FALSE;
    // The grip was placed in the hooked client area: move it to the design size's corner.
    m_pRootPanel.right = m_pRootPanel.left + size.cx;
    m_pRootPanel.bottom = m_pRootPanel.top + size.cy;
    if (CGripperPanel* grip = FindGrip())
    {
        grip->CopyRect(KqLayout::SizeGripRect(m_pRootPanel));
        m_pRootPanel.RemoveChild(grip);
        m_pRootPanel.AddChild(grip);
        grip->OnResized(); // the corner it was first built in is no longer its previous area
    }
    return TRUE;
}

BOOL CWndResizerEx::Unhook()
{
    if (m_pHookedWnd == nullptr)
        return FALSE;
    const HWND hWnd = m_pHookedWnd->GetSafeHwnd();
    if (::IsWindow(hWnd) && m_pfnWndProc != nullptr)
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnWndProc));
    WndResizerData.RemoveKey(hWnd);
    if (m_pSplitterPanel != nullptr && ::GetCapture() == hWnd)
        ::ReleaseCapture();
    m_pRootPanel.m_pHookWnd = nullptr;
    m_pHookedWnd = nullptr;
    m_pSplitterPanel = nullptr;
    while (!m_pRootPanel.Children.IsEmpty())
        delete m_pRootPanel.Children.RemoveHead();
    return TRUE;
}

LRESULT CALLBACK CWndResizerEx::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CWndResizerEx* resizer = nullptr;
    if (!WndResizerData.Lookup(hWnd, resizer) || resizer == nullptr)
        return ::DefWindowProc(hWnd, uMsg, wParam, lParam);
    return KqLayout::DispatchResizerMessage<CWndResizerEx, true>(resizer, hWnd, uMsg, wParam, lParam);
}

void CWndResizerEx::OnDestroy()
{
    Unhook();
}

void CWndResizerEx::GetTrueClientRect(CWnd* pWnd, CRect* prc)
{
    pWnd->GetClientRect(prc);
    const DWORD style = pWnd->GetStyle();
    struct Bar
    {
        DWORD style;
        int bar;
        LONG CRect::*edge;
        bool horz;
    };
    const Bar bars[] = {{WS_HSCROLL, SB_HORZ, &CRect::right, true},
                        {WS_VSCROLL, SB_VERT, &CRect::bottom, false}};
    for (const Bar& b : bars)
    {
        if (!(style & b.style))
            continue;
        int minimum = 0, maximum = 0;
        pWnd->GetScrollRange(b.bar, &minimum, &maximum);
        const int position = pWnd->GetScrollPos(b.bar);
        prc->*b.edge = (b.horz ? prc->left : prc->top) + maximum;
        prc->OffsetRect(b.horz ? -position : 0, b.horz ? 0 : -position);
    }
}

void CWndResizerEx::EnsureRootMinMax()
{
    CRootPanel& root = m_pRootPanel;
    root.right = root.left + std::clamp<LONG>(root.Width(), root.MinSize.cx, root.MaxSize.cx);
    root.bottom = root.top + std::clamp<LONG>(root.Height(), root.MinSize.cy, root.MaxSize.cy);
}

void CWndResizerEx::OnSize(UINT, int, int)
{
    InvokeOnResized();
}

void CWndResizerEx::OnScroll()
{
    InvokeOnResized();
}

BOOL CWndResizerEx::InvokeOnResized()
{
    if (m_pHookedWnd == nullptr)
        return TRUE;
    GetTrueClientRect(m_pHookedWnd, &m_pRootPanel);
    EnsureRootMinMax();
    m_pRootPanel.OnResized();
    ResizeUI(&m_pRootPanel);
    return TRUE;
}

void CWndResizerEx::ResizeUI(CPanel* pRoot)
{
    CList<CUIPanel*, CUIPanel*> panels;
    GetUIPanels(pRoot, &panels, FALSE);
    if (!panels.IsEmpty())
    {
        HDWP batch = ::BeginDeferWindowPos(static_cast<int>(panels.GetCount()));
        for (POSITION pos = panels.GetHeadPosition(); pos != nullptr && batch != nullptr;)
        {
            CUIPanel* panel = panels.GetNext(pos);
            const HWND control = panel->Control(m_pHookedWnd->GetSafeHwnd());
            if (control != nullptr)
                batch = ::DeferWindowPos(batch, control, nullptr, panel->left, panel->top, panel->Width(),
                                         panel->Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (batch != nullptr)
            ::EndDeferWindowPos(batch);
        m_pHookedWnd->InvalidateRect(pRoot, FALSE);
    }
    panels.RemoveAll();
    GetUIPanels(pRoot, &panels, TRUE);
    for (POSITION pos = panels.GetHeadPosition(); pos != nullptr;)
    {
        CUIPanel* panel = panels.GetNext(pos);
        if (CWnd* control = m_pHookedWnd->GetDlgItem(panel->m_uID))
            control->MoveWindow(panel, TRUE);
    }
}

void CWndResizerEx::GetUIPanels(CPanel* pRoot, CList<CUIPanel*, CUIPanel*>* pList, BOOL bOle)
{
    KqLayout::ForEachInTree(pRoot,
                            [pList, bOle](CPanel* panel)
                            {
                                if (auto* ui = dynamic_cast<CUIPanel*>(panel);
                                    ui != nullptr && ui->m_bOle == bOle)
                                    pList->AddTail(ui);
                            });
}

void CWndResizerEx::GetVisualPanels(CPanel* pRoot, CList<CVisualPanel*, CVisualPanel*>* pList)
{
    KqLayout::ForEachInTree(pRoot,
                            [pList](CPanel* panel)
                            {
                                if (auto* visual = dynamic_cast<CVisualPanel*>(panel))
                                    pList->AddTail(visual);
                            });
}

void CWndResizerEx::OnSizing(UINT fwSide, LPRECT pRect)
{
    KqLayout::HoldSizingRect(m_pHookedWnd->GetSafeHwnd(), m_pRootPanel.MinSize, m_pRootPanel.MaxSize, fwSide,
                             pRect);
}

void CWndResizerEx::OnPaint()
{
    if (m_pHookedWnd == nullptr || !m_bAutoHandlePaint)
        return;
    CPaintDC dc(m_pHookedWnd);
    Draw(&dc);
}

BOOL CWndResizerEx::Draw(CPaintDC* pDC)
{
    CList<CVisualPanel*, CVisualPanel*> panels;
    GetVisualPanels(&m_pRootPanel, &panels);
    for (POSITION pos = panels.GetHeadPosition(); pos != nullptr;)
    {
        CVisualPanel* panel = panels.GetNext(pos);
        if (panel->m_bVisible)
            panel->Draw(pDC);
    }
    return TRUE;
}

// ---------------------------------------------------------------- grip, painting, dump

CWndResizerEx::CGripperPanel* CWndResizerEx::FindGrip()
{
    return dynamic_cast<CGripperPanel*>(FindPanelByName(kGripName));
}

void CWndResizerEx::SetShowResizeGrip(BOOL show)
{
    CGripperPanel* grip = FindGrip();
    if (grip == nullptr || grip->m_bVisible == show)
        return;
    grip->m_bVisible = show;
    if (m_pHookedWnd != nullptr)
        m_pHookedWnd->Invalidate(TRUE);
}

BOOL CWndResizerEx::GetShowResizeGrip()
{
    CGripperPanel* grip = FindGrip();
    return grip != nullptr && grip->m_bVisible;
}

BOOL CWndResizerEx::GetAutoHandlePaint()
{
    return m_bAutoHandlePaint;
}

BOOL CWndResizerEx::SetAutoHandlePaint(BOOL bHandle)
{
    m_bAutoHandlePaint = bHandle;
    return TRUE;
}

void CWndResizerEx::GetDebugInfo(CPanel* pRoot, CString& info, CString indent)
{
    info += L"\n" + indent + pRoot->ToString();
    for (POSITION pos = pRoot->Children.GetHeadPosition(); pos != nullptr;)
        GetDebugInfo(pRoot->Children.GetNext(pos), info, indent + kIndentStep);
}

CString CWndResizerEx::GetDebugInfo()
{
    CString info;
    GetDebugInfo(&m_pRootPanel, info, CString());
    return info;
}
