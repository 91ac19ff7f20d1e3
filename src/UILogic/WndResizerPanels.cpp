// The panels of the first-generation resizer: anchored panels, control panels and the split
// container with its bar.
#include "WndResizer.h"

#include "PanelRulesInternal.h"
#include "PanelTreeInternal.h"

namespace
{
constexpr int kListBlockSize = 10;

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
