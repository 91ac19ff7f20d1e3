// The panels of the second-generation resizer: the base layout (docking and anchoring), the visual
// panels with their grips, the split container and the flow panel.
#include "WndResizerEx.h"

#include "PanelRulesInternal.h"
#include "PanelTreeInternal.h"

#include <algorithm>

namespace
{
constexpr int kListBlockSize = 10;
constexpr int kSplitterGripLength = 12;
constexpr int kSplitterGripThickness = 3;
constexpr int kGripDotStep = 4;
constexpr COLORREF kWhite = RGB(255, 255, 255);

using R = CWndResizerEx;

/// Places an anchored child inside parent by its margins and limits.
void PlaceAnchored(R::CPanel& child, const CRect& parent)
{
    KqLayout::PlaceByMargins(child, parent, KqLayout::AxisRule(child.Anchor, true),
                             KqLayout::AxisRule(child.Anchor, false));
}

/// Places a docked child in the remainder and takes it off the remainder (SubtractRect's rule).
void PlaceDocked(R::CPanel& child, CRect& remainder)
{
    const int w = child.Width(), h = child.Height();
    const CRect& r = remainder;
    struct Strip
    {
        UINT dock;
        CRect rect;
    };
    const Strip strips[] = {
        {R::DOCK_LEFT, CRect(r.left, r.top, r.left + w, r.bottom)},
        {R::DOCK_TOP, CRect(r.left, r.top, r.right, r.top + h)},
        {R::DOCK_RIGHT, CRect(r.right - w, r.top, r.right, r.bottom)},
        {R::DOCK_BOTTOM, CRect(r.left, r.bottom - h, r.right, r.bottom)},
    };
    if (child.Dock == R::DOCK_FILL)
    {
        child.CopyRect(&remainder);
        return;
    }
    for (const Strip& strip : strips)
        if (strip.dock == child.Dock)
        {
            child.CopyRect(&strip.rect);
            CRect rest;
            ::SubtractRect(&rest, &remainder, &strip.rect);
            remainder = rest;
            return;
        }
}
} // namespace

CMap<HWND, HWND, CWndResizerEx*, CWndResizerEx*> CWndResizerEx::WndResizerData(kListBlockSize);

// ---------------------------------------------------------------- CPanel

CWndResizerEx::CPanel::CPanel() : CRect(0, 0, 0, 0), Children(kListBlockSize)
{
    Init();
}

CWndResizerEx::CPanel::CPanel(const CRect* prc) : CRect(*prc), Children(kListBlockSize)
{
    Init();
}

void CWndResizerEx::CPanel::Init()
{
    Anchor = ANCHOR_LEFT | ANCHOR_TOP;
    Dock = DOCK_NONE;
    Parent = nullptr;
    LeftOffset = TopOffset = RightOffset = BottomOffset = 0;
    MinSize = KqLayout::kDefaultPanelMinSize;
    MaxSize = KqLayout::kDefaultPanelMaxSize;
}

CWndResizerEx::CPanel::~CPanel()
{
    while (!Children.IsEmpty())
        delete Children.RemoveHead();
}

void CWndResizerEx::CPanel::OnResized()
{
    CRect remainder = *this;
    for (POSITION pos = Children.GetHeadPosition(); pos != nullptr;)
    {
        CPanel* child = Children.GetNext(pos);
        if (child->Dock == DOCK_NONE)
            PlaceAnchored(*child, *this);
        else
            PlaceDocked(*child, remainder);
        child->OnResized();
    }
}

BOOL CWndResizerEx::CPanel::AddChild(CPanel* pChild)
{
    if (pChild == nullptr || pChild->IsSelfOrAncestorOf(this))
        return FALSE;
    if (pChild->Parent != nullptr && !pChild->Parent->RemoveChild(pChild))
        return FALSE;
    KqLayout::RecordMargins(*pChild, *this);
    pChild->Parent = this;
    Children.AddTail(pChild);
    return TRUE;
}

BOOL CWndResizerEx::CPanel::RemoveChild(CPanel* pChild)
{
    POSITION pos = Children.Find(pChild);
    if (pos == nullptr)
        return FALSE;
    Children.RemoveAt(pos);
    pChild->Parent = nullptr;
    return TRUE;
}

BOOL CWndResizerEx::CPanel::IsSelfOrAncestorOf(const CPanel* pPanel) const
{
    for (const CPanel* p = pPanel; p != nullptr; p = p->Parent)
        if (p == this)
            return TRUE;
    return FALSE;
}

BOOL CWndResizerEx::CPanel::SetAnchor(UINT anchor)
{
    Anchor = KqLayout::CompleteAnchor(anchor);
    return TRUE;
}

BOOL CWndResizerEx::CPanel::SetMinSize(CSize& size)
{
    if (size.cx > MaxSize.cx || size.cy > MaxSize.cy)
        return FALSE;
    MinSize = size;
    return TRUE;
}

BOOL CWndResizerEx::CPanel::SetMaxSize(CSize& size)
{
    if (size.cx < MinSize.cx || size.cy < MinSize.cy)
        return FALSE;
    MaxSize = size;
    return TRUE;
}

CString CWndResizerEx::CPanel::ToString()
{
    CString line;
    line.Format(L"Name(%s), Type(%s), Anchor(%d), Size(w:%d, h:%d), Area(l:%d, t:%d, r:%d, b:%d), "
                L"MinSize(w:%d, h:%d), MaxSize(w:%d, h:%d), Parent(%s), ChildrenCount(%d)",
                static_cast<LPCTSTR>(Name), static_cast<LPCTSTR>(GetTypeName()), Anchor, Width(), Height(),
                left, top, right, bottom, MinSize.cx, MinSize.cy, MaxSize.cx, MaxSize.cy,
                Parent != nullptr ? static_cast<LPCTSTR>(Parent->Name) : L"NULL",
                static_cast<int>(Children.GetCount()));
    return line;
}

CString CWndResizerEx::CPanel::GetTypeName()
{
    return L"CPanel";
}

CWnd* CWndResizerEx::CPanel::GetHookedWnd()
{
    return Parent != nullptr ? Parent->GetHookedWnd() : nullptr;
}

// ---------------------------------------------------------------- simple kinds

CWndResizerEx::CRootPanel::CRootPanel() = default;
CWndResizerEx::CRootPanel::CRootPanel(const CRect* prc) : CPanel(prc) {}
CWnd* CWndResizerEx::CRootPanel::GetHookedWnd()
{
    return m_pHookWnd;
}
CString CWndResizerEx::CRootPanel::GetTypeName()
{
    return L"CRootPanel";
}

CWndResizerEx::CUIPanel::CUIPanel(const CRect* prc, UINT uID) : CPanel(prc), m_uID(uID) {}
HWND CWndResizerEx::CUIPanel::Control(HWND hooked)
{
    // A lookup by identifier walks the window's children: a resize of many controls keeps the handle.
    if (m_hControl == nullptr || !::IsWindow(m_hControl) || ::GetParent(m_hControl) != hooked ||
        static_cast<UINT>(::GetDlgCtrlID(m_hControl)) != m_uID)
        m_hControl = ::GetDlgItem(hooked, static_cast<int>(m_uID));
    return m_hControl;
}

CString CWndResizerEx::CUIPanel::GetTypeName()
{
    return L"CUIPanel";
}

CWndResizerEx::CVisualPanel::CVisualPanel() : m_rcPrev(0, 0, 0, 0) {}
CWndResizerEx::CVisualPanel::CVisualPanel(const CRect* prc) : CPanel(prc), m_rcPrev(*prc) {}

void CWndResizerEx::CVisualPanel::OnResized()
{
    CWnd* wnd = GetHookedWnd();
    if (wnd != nullptr && ::IsWindow(wnd->GetSafeHwnd()))
    {
        // The window paints nothing of its own where the panel was: that picture must be erased.
        wnd->InvalidateRect(&m_rcPrev, !EqualRect(&m_rcPrev));
        wnd->InvalidateRect(this, FALSE);
    }
    // Without a window nothing was drawn yet, so the panel's place is its previous area.
    m_rcPrev = *this;
}

void CWndResizerEx::CVisualPanel::Draw(CPaintDC*) {}
CString CWndResizerEx::CVisualPanel::GetTypeName()
{
    return L"CVisualPanel";
}

CWndResizerEx::CGripperPanel::CGripperPanel() = default;
CWndResizerEx::CGripperPanel::CGripperPanel(const CRect* prc) : CVisualPanel(prc) {}

CWndResizerEx::CGripperPanel::~CGripperPanel()
{
    if (m_hTheme != nullptr)
        ::CloseThemeData(m_hTheme);
}

void CWndResizerEx::CGripperPanel::Draw(CPaintDC* pDC)
{
    CWnd* wnd = GetHookedWnd();
    if (wnd == nullptr)
        return;
    if (m_hTheme == nullptr)
        m_hTheme = ::OpenThemeData(wnd->GetSafeHwnd(), m_sClassName);
    if (m_hTheme != nullptr)
        ::DrawThemeBackground(m_hTheme, pDC->GetSafeHdc(), m_iPartId, m_iStateId, this, this);
    else
        ::DrawFrameControl(pDC->GetSafeHdc(), this, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

CString CWndResizerEx::CGripperPanel::GetTypeName()
{
    return L"CGripperPanel";
}

CWndResizerEx::CSplitterGripperPanel::CSplitterGripperPanel(int type) : m_splitterOrientation(type) {}

void CWndResizerEx::CSplitterGripperPanel::Draw(CPaintDC* pDC)
{
    CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen white(PS_SOLID, 1, kWhite);
    const bool column = m_splitterOrientation == 1;
    // A row (or column) of raised dots: white squares, then shadow squares one pixel up and left.
    auto dots = [&](CPen& pen, int inset)
    {
        CPen* previous = pDC->SelectObject(&pen);
        for (CRect dot(left + inset, top + inset, left + inset + 2, top + inset + 2);
             column ? dot.bottom <= bottom : dot.right <= right;
             dot.OffsetRect(column ? 0 : kGripDotStep, column ? kGripDotStep : 0))
            pDC->Rectangle(&dot);
        pDC->SelectObject(previous);
    };
    dots(white, 1);
    dots(shadow, 0);
}

CString CWndResizerEx::CSplitterGripperPanel::GetTypeName()
{
    return L"CSplitterGripperPanel";
}

CWndResizerEx::CSpitterPanel::CSpitterPanel(const CRect* prc, int type) : CPanel(prc), m_OrienType(type)
{
    m_pGrippePanel = new CSplitterGripperPanel(type);
    const CRect grip = type == 1 ? CRect(0, 0, kSplitterGripThickness, kSplitterGripLength)
                                 : CRect(0, 0, kSplitterGripLength, kSplitterGripThickness);
    m_pGrippePanel->CopyRect(&grip);
    m_pGrippePanel->Anchor = ANCHOR_HORIZONTALLY_CENTERED | ANCHOR_VERTICALLY_CENTERED;
    m_pGrippePanel->MinSize = CSize(2, 2);
    AddChild(m_pGrippePanel);
    // Centred on the bar at once, so that a grip shown before the first layout is drawn on the bar.
    CPanel::OnResized();
}

CString CWndResizerEx::CSpitterPanel::GetTypeName()
{
    return L"CSpitterPanel";
}

// ---------------------------------------------------------------- split panes and containers

CWndResizerEx::CSplitPanel::CSplitPanel(CPanel* pPanel) : CPanel(pPanel), m_pOriginalPanel(pPanel)
{
    pPanel->LeftOffset = pPanel->TopOffset = pPanel->RightOffset = pPanel->BottomOffset = 0;
    pPanel->Anchor = ANCHOR_ALL;
    Name = pPanel->Name;
    pPanel->Name.Empty();
    MinSize = pPanel->MinSize;
    MaxSize = pPanel->MaxSize;
    Children.AddTail(pPanel);
    // The wrapped panel's parent is the pane, so that nothing points at the panel it left.
    pPanel->Parent = this;
}

BOOL CWndResizerEx::CSplitPanel::AddChild(CPanel* prc)
{
    return m_pOriginalPanel->AddChild(prc);
}
BOOL CWndResizerEx::CSplitPanel::RemoveChild(CPanel* prc)
{
    return m_pOriginalPanel->RemoveChild(prc);
}
BOOL CWndResizerEx::CSplitPanel::SetAnchor(UINT)
{
    return FALSE;
}
CString CWndResizerEx::CSplitPanel::GetTypeName()
{
    return L"CSplitPanel";
}

namespace
{
/// The split axis of a container as spans of its panels.
struct SplitAxis
{
    bool horz;
    KqLayout::Span Of(const CRect& rc) const
    {
        return horz ? KqLayout::Span{rc.left, rc.right} : KqLayout::Span{rc.top, rc.bottom};
    }
    void Set(CRect& rc, KqLayout::Span span) const
    {
        (horz ? rc.left : rc.top) = span.lo;
        (horz ? rc.right : rc.bottom) = span.hi;
    }
    int Min(const CSize& size) const { return horz ? size.cx : size.cy; }
};
} // namespace

CWndResizerEx::CSplitContainer::CSplitContainer(CSplitPanel* pPanelA, CSplitPanel* pPanelB, int type)
    : m_Orientation(type), m_pPanelA(pPanelA), m_pPanelB(pPanelB)
{
    UnionRect(pPanelA, pPanelB);
    const CRect gap = GetSplitterRect();
    m_pSplitter = new CSpitterPanel(&gap, type);
    m_pSplitter->m_pGrippePanel->m_bVisible = FALSE;
    pPanelA->Anchor =
        SideBySide() ? ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_BOTTOM : ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT;
    pPanelB->Anchor =
        SideBySide() ? ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM : ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM;
    m_iSplitterSize = SideBySide() ? pPanelB->left - pPanelA->right : pPanelB->top - pPanelA->bottom;
    CPanel::AddChild(pPanelA);
    CPanel::AddChild(m_pSplitter);
    CPanel::AddChild(pPanelB);
    UpdateSplitRatio();
}

CRect CWndResizerEx::CSplitContainer::GetSplitterRect()
{
    return SideBySide() ? CRect(m_pPanelA->right, top, m_pPanelB->left, bottom)
                        : CRect(left, m_pPanelA->bottom, right, m_pPanelB->top);
}

int CWndResizerEx::CSplitContainer::GetSplitterPosition()
{
    return SideBySide() ? m_pPanelA->right : m_pPanelA->bottom;
}

void CWndResizerEx::CSplitContainer::UpdateSplitRatio()
{
    const int extent = SideBySide() ? Width() : Height();
    if (extent <= 0)
        return;
    m_nSplitRatio = static_cast<double>(SideBySide() ? m_pPanelA->Width() : m_pPanelA->Height()) / extent;
}

void CWndResizerEx::CSplitContainer::OnResized()
{
    // The margins first: each pane keeps its distances on the other axis.
    CPanel::OnResized();
    const SplitAxis axis{SideBySide()};
    const int extent = axis.Of(*this).extent();
    if (extent < axis.Min(MinSize))
        return;
    KqLayout::Span first = axis.Of(*m_pPanelA), second = axis.Of(*m_pPanelB);
    const KqLayout::FixedPane fixed = m_nFixedPanel == 1   ? KqLayout::FixedPane::First
                                      : m_nFixedPanel == 2 ? KqLayout::FixedPane::Second
                                                           : KqLayout::FixedPane::None;
    KqLayout::SplitSpans(first, second, m_iSplitterSize, extent, m_nSplitRatio, axis.Min(m_pPanelA->MinSize),
                         axis.Min(m_pPanelB->MinSize), fixed);
    axis.Set(*m_pPanelA, first);
    axis.Set(*m_pPanelB, second);
    const CRect gap = GetSplitterRect();
    m_pSplitter->CopyRect(&gap);
    m_pPanelA->OnResized();
    m_pPanelB->OnResized();
    m_pSplitter->OnResized();
}

void CWndResizerEx::CSplitContainer::SetSplitterPosition(int position)
{
    const short fixed = m_nFixedPanel;
    m_nFixedPanel = 0;
    const SplitAxis axis{SideBySide()};
    KqLayout::Span first = axis.Of(*m_pPanelA), second = axis.Of(*m_pPanelB);
    first.hi = position;
    second.lo = position + m_iSplitterSize;
    axis.Set(*m_pPanelA, first);
    axis.Set(*m_pPanelB, second);
    UpdateSplitRatio();
    OnResized();
    UpdateSplitRatio();
    m_nFixedPanel = fixed;
}

BOOL CWndResizerEx::CSplitContainer::AddChild(CPanel* prc)
{
    return Children.GetCount() >= 3 ? FALSE : CPanel::AddChild(prc);
}
BOOL CWndResizerEx::CSplitContainer::RemoveChild(CPanel*)
{
    return FALSE;
}
CString CWndResizerEx::CSplitContainer::GetTypeName()
{
    return L"CSplitContainer";
}

// ---------------------------------------------------------------- flow

CWndResizerEx::CFlowLayoutPanel::CFlowLayoutPanel() = default;
CWndResizerEx::CFlowLayoutPanel::CFlowLayoutPanel(const CRect* prc) : CPanel(prc) {}

void CWndResizerEx::CFlowLayoutPanel::OnResized()
{
    const bool rows = m_nFlowDirection == FLOW_LEFT_TO_RIGHT;
    int x = left, y = top, line = 0;
    bool first = true;
    for (POSITION pos = Children.GetHeadPosition(); pos != nullptr;)
    {
        CPanel* child = Children.GetNext(pos);
        const int w = child->Width(), h = child->Height();
        if (rows)
        {
            if (!first && x + w > right)
            {
                x = left;
                y += line + m_nItemSpacingY;
                line = 0;
            }
        }
        else if (!first && y + h > bottom)
        {
            x += line + m_nItemSpacingX;
            y = top;
            line = 0;
        }
        child->SetRect(x, y, x + w, y + h);
        child->OnResized();
        if (rows)
        {
            x += w + m_nItemSpacingX;
            line = std::max(line, h);
        }
        else
        {
            y += h + m_nItemSpacingY;
            line = std::max(line, w);
        }
        first = false;
    }
}

CString CWndResizerEx::CFlowLayoutPanel::GetTypeName()
{
    return L"CFlowLayoutPanel";
}
