#include "WndResizer.h"
#include "ResizerDispatchInternal.h"

#include "PanelRulesInternal.h"
#include "PanelTreeInternal.h"

#include <type_traits>

namespace
{
constexpr int kListBlockSize = 10;
/// The window property that names the resizer serving a window, so that a second one is refused
/// and the procedure finds its resizer even when the dialog's user slot is changed by others.
constexpr LPCTSTR kResizerProperty = L"KqWndResizer";

using R = CWndResizer;

KqLayout::AnchorRule RuleOf(UINT anchor, bool horz, bool centringAndPriority, bool clampOneEdge)
{
    KqLayout::AnchorRule rule = KqLayout::AxisRule(anchor, horz);
    if (!centringAndPriority)
        rule.centred = rule.priorityFar = false;
    rule.clampOneEdge = clampOneEdge;
    return rule;
}

/// Places a child by its margins; the split container's own placement leaves out centring and the
/// priority bits and, horizontally, the limits of a child on one edge.
void Place(R::CPanel& child, const CRect& parent, bool full)
{
    KqLayout::PlaceByMargins(child, parent, RuleOf(child.Anchor, true, full, full),
                             RuleOf(child.Anchor, false, full, true));
}

} // namespace

// ---------------------------------------------------------------- panels

CWndResizer::CPanel::CPanel() : CRect(0, 0, 0, 0), Children(kListBlockSize)
{
    Init();
}

CWndResizer::CPanel::CPanel(const CRect* prc) : CRect(*prc), Children(kListBlockSize)
{
    Init();
}

void CWndResizer::CPanel::Init()
{
    Anchor = ANCHOR_LEFT | ANCHOR_TOP;
    Parent = nullptr;
    LeftOffset = TopOffset = RightOffset = BottomOffset = 0;
    MinSize = KqLayout::kDefaultPanelMinSize;
    MaxSize = KqLayout::kDefaultPanelMaxSize;
}

CWndResizer::CPanel::~CPanel()
{
    while (!Children.IsEmpty())
        delete Children.RemoveHead();
}

void CWndResizer::CPanel::OnResized()
{
    for (POSITION pos = Children.GetHeadPosition(); pos != nullptr;)
    {
        CPanel* child = Children.GetNext(pos);
        Place(*child, *this, true);
        child->OnResized();
    }
}

BOOL CWndResizer::CPanel::AddChild(CPanel* prc)
{
    KqLayout::RecordMargins(*prc, *this);
    prc->Parent = this;
    Children.AddTail(prc);
    return TRUE;
}

BOOL CWndResizer::CPanel::SetMinSize(CSize& size)
{
    if (size.cx >= MaxSize.cx || size.cy >= MaxSize.cy)
        return FALSE;
    MinSize = size;
    return TRUE;
}

BOOL CWndResizer::CPanel::SetMaxSize(CSize& size)
{
    if (size.cx <= MinSize.cx || size.cy <= MinSize.cy)
        return FALSE;
    MaxSize = size;
    return TRUE;
}

CWndResizer::CUIPanel::CUIPanel(const CRect* prc, UINT uID, CWnd* pHookWnd)
    : CPanel(prc), m_uID(uID), m_pWnd(nullptr), m_bUseID(TRUE), m_pHookWnd(pHookWnd)
{
    Type = KIND_CONTROL;
}

CWndResizer::CUIPanel::CUIPanel(const CRect* prc, CWnd* pWnd, CWnd* pHookWnd)
    : CPanel(prc), m_uID(static_cast<UINT>(-1)), m_pWnd(pWnd), m_bUseID(FALSE), m_pHookWnd(pHookWnd)
{
    Type = KIND_CONTROL;
}

void CWndResizer::CUIPanel::OnResized()
{
    CPanel::OnResized();
    HWND control = nullptr;
    if (m_bUseID)
        control = m_pHookWnd != nullptr ? ::GetDlgItem(m_pHookWnd->GetSafeHwnd(), m_uID) : nullptr;
    else
        control = m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
    if (::IsWindow(control))
        ::MoveWindow(control, left, top, Width(), Height(), TRUE);
}

CWndResizer::CSplitterContainer::CSplitterContainer(CPanel* pPanelA, CPanel* pPanelB, int type)
{
    Type = type;
    UnionRect(pPanelA, pPanelB);
    pPanelA->Type = pPanelB->Type = KIND_PANE;
    pPanelA->Anchor =
        SideBySide() ? ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_BOTTOM : ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT;
    pPanelB->Anchor =
        SideBySide() ? ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM : ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM;
    m_iSplitterSize =
        std::max<int>(1, SideBySide() ? pPanelB->left - pPanelA->right : pPanelB->top - pPanelA->bottom);
    auto* splitter = new CPanel;
    splitter->Type = KIND_SPLITTER;
    CPanel::AddChild(pPanelA);
    CPanel::AddChild(splitter);
    CPanel::AddChild(pPanelB);
    UpdateRatio();
    PlaceSplitter();
}

void CWndResizer::CSplitterContainer::UpdateRatio()
{
    CPanel* first = Children.GetHead();
    const int extent = SideBySide() ? Width() : Height();
    if (extent > 0)
        m_nSplitRatio = static_cast<double>(SideBySide() ? first->Width() : first->Height()) / extent;
}

void CWndResizer::CSplitterContainer::PlaceSplitter()
{
    if (Children.GetCount() != 3)
        return;
    CPanel* first = Children.GetHead();
    CPanel* second = Children.GetTail();
    CPanel* splitter = Children.GetAt(Children.FindIndex(1));
    if (SideBySide())
        splitter->SetRect(first->right, top, second->left, bottom);
    else
        splitter->SetRect(left, first->bottom, right, second->top);
}

BOOL CWndResizer::CSplitterContainer::AddChild(CPanel* prc)
{
    return Children.GetCount() >= 3 ? FALSE : CPanel::AddChild(prc);
}

void CWndResizer::CSplitterContainer::LayoutChildren()
{
    for (POSITION pos = Children.GetHeadPosition(); pos != nullptr;)
        Place(*Children.GetNext(pos), *this, false);
}

int CWndResizer::CSplitterContainer::GetSplitterPosition()
{
    CPanel* first = Children.GetHead();
    return SideBySide() ? first->right : first->bottom;
}

void CWndResizer::CSplitterContainer::OnResized()
{
    if (Children.GetCount() != 3)
        return;
    LayoutChildren();
    CPanel* first = Children.GetHead();
    CPanel* second = Children.GetTail();
    const bool horz = SideBySide();
    auto span = [horz](const CRect& rc) {
        return horz ? KqLayout::Span{rc.left, rc.right} : KqLayout::Span{rc.top, rc.bottom};
    };
    auto set = [horz](CRect& rc, KqLayout::Span s)
    {
        (horz ? rc.left : rc.top) = s.lo;
        (horz ? rc.right : rc.bottom) = s.hi;
    };
    const int minFirst = horz ? first->MinSize.cx : first->MinSize.cy;
    const int minSecond = horz ? second->MinSize.cx : second->MinSize.cy;
    const int extent = span(*this).extent();
    if (extent < minFirst + m_iSplitterSize + minSecond)
        return;
    KqLayout::Span a = span(*first), b = span(*second);
    KqLayout::SplitSpans(a, b, m_iSplitterSize, extent, m_nSplitRatio, minFirst, minSecond,
                         KqLayout::FixedPane::None);
    set(*first, a);
    set(*second, b);
    PlaceSplitter();
    first->OnResized();
    second->OnResized();
}

void CWndResizer::CSplitterContainer::SetSplitterPosition(int position)
{
    CPanel* first = Children.GetHead();
    CPanel* second = Children.GetTail();
    if (SideBySide())
    {
        first->right = position;
        second->left = position + m_iSplitterSize;
    }
    else
    {
        first->bottom = position;
        second->top = position + m_iSplitterSize;
    }
    UpdateRatio();
    OnResized();
    UpdateRatio();
}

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

// ---------------------------------------------------------------- lookups and operations

CWndResizer::CPanel* CWndResizer::FindContainerByName(CPanel* pPanel, LPCTSTR name)
{
    if (name == nullptr)
        return nullptr;
    if (*name == 0)
        return &m_root;
    return KqLayout::FindInTree(
        pPanel, [name](CPanel* panel)
        { return panel->Type != CPanel::KIND_SPLITTER && panel->Name.CompareNoCase(name) == 0; });
}

CString CWndResizer::IdToName(UINT uID)
{
    return KqLayout::PanelNameOfId(uID);
}

CString CWndResizer::WndToName(CWnd* pWnd)
{
    CString name;
    name.Format(L"%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(pWnd)));
    return name;
}

CWndResizer::CUIPanel* CWndResizer::CreateUIPanel(CWnd* pWnd)
{
    if (pWnd == nullptr || !m_bHooked || !::IsWindow(pWnd->GetSafeHwnd()))
        return nullptr;
    const CRect rc = KqLayout::ControlRectIn(*m_pHookedWnd, *pWnd);
    auto* panel = new CUIPanel(&rc, pWnd, m_pHookedWnd);
    panel->Name = WndToName(pWnd);
    return panel;
}

CWndResizer::CUIPanel* CWndResizer::CreateUIPanel(UINT uID)
{
    if (!m_bHooked)
        return nullptr;
    CWnd* control = m_pHookedWnd->GetDlgItem(uID);
    if (control == nullptr)
        return nullptr;
    const CRect rc = KqLayout::ControlRectIn(*m_pHookedWnd, *control);
    auto* panel = new CUIPanel(&rc, uID, m_pHookedWnd);
    panel->Name = IdToName(uID);
    return panel;
}

CWndResizer::CUIPanel* CWndResizer::GetUIPanel(UINT uID)
{
    CPanel* found = FindPanel(IdToName(uID));
    if (found != nullptr && found->Type == CPanel::KIND_CONTROL)
        return static_cast<CUIPanel*>(found);
    if (found != nullptr && found->Type == CPanel::KIND_PANE)
        return dynamic_cast<CUIPanel*>(found);
    CUIPanel* panel = CreateUIPanel(uID);
    if (panel != nullptr)
        m_root.AddChild(panel);
    return panel;
}

UINT CWndResizer::GetValidAnchor(UINT anchor)
{
    return KqLayout::CompleteAnchor(anchor);
}

BOOL CWndResizer::RemoveFromHierarchy(CPanel* pPanel)
{
    if (pPanel->Parent == nullptr)
        return FALSE;
    POSITION pos = pPanel->Parent->Children.Find(pPanel);
    if (pos == nullptr)
        return FALSE;
    pPanel->Parent->Children.RemoveAt(pos);
    pPanel->Parent = nullptr;
    return TRUE;
}

BOOL CWndResizer::SetAnchor(LPCTSTR panelName, UINT anchor)
{
    CPanel* panel = FindPanel(panelName);
    if (panel == nullptr || panel->Type == CPanel::KIND_PANE)
        return FALSE;
    panel->Anchor = GetValidAnchor(anchor);
    return TRUE;
}

BOOL CWndResizer::SetAnchor(UINT panelID, UINT anchor)
{
    CUIPanel* panel = GetUIPanel(panelID);
    if (panel == nullptr)
        return FALSE;
    panel->Anchor = GetValidAnchor(anchor);
    return TRUE;
}

BOOL CWndResizer::SetAnchor(CWnd* pWnd, UINT anchor)
{
    if (pWnd == nullptr)
        return FALSE;
    CPanel* panel = FindPanel(WndToName(pWnd));
    if (panel == nullptr)
    {
        panel = CreateUIPanel(pWnd);
        if (panel == nullptr)
            return FALSE;
        m_root.AddChild(panel);
    }
    panel->Anchor = GetValidAnchor(anchor);
    return TRUE;
}

UINT CWndResizer::GetAnchor(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr ? panel->Anchor : 0;
}

UINT CWndResizer::GetAnchor(UINT panelID)
{
    return GetAnchor(IdToName(panelID));
}

BOOL CWndResizer::MoveUnder(CPanel* pPanel, CPanel* pParent, bool made)
{
    bool refused = pPanel == nullptr || pParent == nullptr;
    for (CPanel* p = pParent; !refused && p != nullptr; p = p->Parent)
        refused = p == pPanel;
    if (refused)
    {
        if (made)
            delete pPanel;
        return FALSE;
    }
    RemoveFromHierarchy(pPanel);
    return pParent->AddChild(pPanel);
}

CWndResizer::CPanel* CWndResizer::MovablePanel(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel == nullptr || panel->Type == CPanel::KIND_PANE || panel == &m_root ? nullptr : panel;
}

template <class Control> BOOL CWndResizer::MoveControlUnder(Control control, CPanel* pParent)
{
    if (pParent == nullptr)
        return FALSE;
    CPanel* panel = nullptr;
    if constexpr (std::is_same_v<Control, UINT>)
        panel = FindPanel(IdToName(control));
    else
        panel = FindPanel(WndToName(control));
    // A pane taken out of its container would leave the container broken.
    if (panel != nullptr && panel->Type == CPanel::KIND_PANE)
        return FALSE;
    const bool made = panel == nullptr;
    if (made)
        panel = CreateUIPanel(control);
    return MoveUnder(panel, pParent, made);
}

BOOL CWndResizer::SetParent(LPCTSTR panelName, LPCTSTR parentName)
{
    CPanel* panel = MovablePanel(panelName);
    return panel != nullptr && MoveUnder(panel, FindPanel(parentName), false);
}

BOOL CWndResizer::SetParent(CWnd* pWnd, LPCTSTR parentName)
{
    return pWnd != nullptr && MoveControlUnder(pWnd, FindPanel(parentName));
}

BOOL CWndResizer::SetParent(UINT panelID, LPCTSTR parentName)
{
    return MoveControlUnder(panelID, FindPanel(parentName));
}

BOOL CWndResizer::SetParent(LPCTSTR panelName, UINT parentID)
{
    CPanel* panel = MovablePanel(panelName);
    return panel != nullptr && MoveUnder(panel, GetUIPanel(parentID), false);
}

BOOL CWndResizer::SetParent(UINT panelID, UINT parentID)
{
    return MoveControlUnder(panelID, GetUIPanel(parentID));
}

CString CWndResizer::GetParent(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr && panel->Parent != nullptr ? panel->Parent->Name : CString();
}

CString CWndResizer::GetParent(UINT panelID)
{
    return GetParent(IdToName(panelID));
}

BOOL CWndResizer::SetMinimumSize(LPCTSTR panelName, CSize& size)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr && panel->SetMinSize(size);
}

BOOL CWndResizer::SetMinimumSize(UINT panelID, CSize& size)
{
    CUIPanel* panel = GetUIPanel(panelID);
    return panel != nullptr && panel->SetMinSize(size);
}

BOOL CWndResizer::SetMaximumSize(UINT panelID, CSize& size)
{
    return SetMaximumSize(IdToName(panelID), size);
}

BOOL CWndResizer::SetMaximumSize(LPCTSTR panelName, CSize& size)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr && panel->SetMaxSize(size);
}

CSize CWndResizer::GetMinimumSize(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr ? panel->MinSize : CSize(0, 0);
}

CSize CWndResizer::GetMinimumSize(UINT panelID)
{
    return GetMinimumSize(IdToName(panelID));
}

CSize CWndResizer::GetMaximumSize(LPCTSTR panelName)
{
    CPanel* panel = FindPanel(panelName);
    return panel != nullptr ? panel->MaxSize : CSize(0, 0);
}

CSize CWndResizer::GetMaximumSize(UINT panelID)
{
    return GetMaximumSize(IdToName(panelID));
}

BOOL CWndResizer::Split(LPCTSTR splitterPanelName, CPanel* pPanelA, CPanel* pPanelB)
{
    if (pPanelA == nullptr || pPanelB == nullptr || pPanelA == pPanelB ||
        pPanelA->Type == CPanel::KIND_PANE || pPanelB->Type == CPanel::KIND_PANE || pPanelA == &m_root ||
        pPanelB == &m_root)
        return FALSE;
    CRect common;
    int type = 0;
    if (common.IntersectRect(pPanelA, pPanelB))
        type = 0;
    else if (pPanelA->right + 1 < pPanelB->left)
        type = CPanel::KIND_SPLIT_SIDE_BY_SIDE;
    else if (pPanelA->bottom + 1 < pPanelB->top)
        type = CPanel::KIND_SPLIT_STACKED;
    // A panel may not contain the other one, or the container would hold its own ancestor.
    for (CPanel* p = pPanelB->Parent; type != 0 && p != nullptr; p = p->Parent)
        type = p == pPanelA ? 0 : type;
    for (CPanel* p = pPanelA->Parent; type != 0 && p != nullptr; p = p->Parent)
        type = p == pPanelB ? 0 : type;
    if (type == 0)
        return FALSE;
    RemoveFromHierarchy(pPanelA);
    RemoveFromHierarchy(pPanelB);
    auto* container = new CSplitterContainer(pPanelA, pPanelB, type);
    container->Name = splitterPanelName;
    return m_root.AddChild(container);
}

template <class KeyA, class KeyB> BOOL CWndResizer::SplitByKeys(LPCTSTR splitterPanelName, KeyA a, KeyB b)
{
    if (FindPanel(splitterPanelName) != nullptr)
        return FALSE;
    // The second panel is looked up (and a control's panel made) only once the first is there.
    CPanel* first = PanelOf(a);
    return first != nullptr && Split(splitterPanelName, first, PanelOf(b));
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, LPCTSTR panelNameA, LPCTSTR panelNameB)
{
    return SplitByKeys(splitterPanelName, panelNameA, panelNameB);
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, LPCTSTR panelNameA, UINT panelIDB)
{
    return SplitByKeys(splitterPanelName, panelNameA, panelIDB);
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, UINT panelIDA, UINT panelIDB)
{
    return SplitByKeys(splitterPanelName, panelIDA, panelIDB);
}

BOOL CWndResizer::CreateSplitterPanel(LPCTSTR splitterPanelName, UINT panelIDA, LPCTSTR panelNameB)
{
    return SplitByKeys(splitterPanelName, panelIDA, panelNameB);
}

BOOL CWndResizer::CreatePanel(LPCTSTR panelName, const CRect* prcPanel)
{
    if (prcPanel == nullptr || FindPanel(panelName) != nullptr)
        return FALSE;
    auto* panel = new CPanel(prcPanel);
    panel->Type = CPanel::KIND_CREATED;
    panel->Name = panelName;
    return m_root.AddChild(panel);
}
