/*
 * Turns a tree of controls, spacers and nested panes into size limits for a window and positions
 * for its controls. Limits travel upwards: each pane combines its children's answers, and
 * WindowLimits adds the window frame and root borders. Positions travel downwards: UpdateLayout
 * clamps a dialog to those limits and calls Layout, whose override hands the rectangle to the
 * root's resizeTo, and each pane then cuts it into cells for its children. Items measure live
 * windows when they are built, so the controls must exist before the tree does. Fill a sub-pane
 * before adding it to its parent, because its size there may be computed at that moment.
 */
#include "LayoutMgr.h"

#include "PaneDistributionInternal.h"

#include <KqBaseCls/memory/KqRegisteredInternal.h>

#include <algorithm>

namespace
{

// Passed both when a node is recorded and when it is deleted; keep the two uses on the same tag.
constexpr const char* kLayoutTag = ".\\UILogic\\LayoutMgr";
/// No node is ever smaller than this along a non-fixed direction.
constexpr int kMinimumExtent = 5;
/// A percentage below this is raised to it.
constexpr int kMinimumPercent = 5;
/// A spacer between two controls is this much shorter than their distance.
constexpr int kSpaceBetweenShrink = 10;
// Serves both as "no limit" from the maximum queries and as "no preference" from items, so test
// for it before doing arithmetic on an answer.
constexpr int kNoLimit = -1;

/// The mode bits and rectangle edges of one direction, so that each rule is written once.
struct Axis
{
    bool horz;
    UINT fixed() const { return horz ? CLayoutMgr::LAY_FIXED_HORZ : CLayoutMgr::LAY_FIXED_VERT; }
    UINT percent() const { return horz ? CLayoutMgr::LAY_PERCENT_HORZ : CLayoutMgr::LAY_PERCENT_VERT; }
    UINT fill() const { return horz ? CLayoutMgr::LAY_FILL_HORZ : CLayoutMgr::LAY_FILL_VERT; }
    UINT alignNear() const { return horz ? CLayoutMgr::LAY_ALIGN_LEFT : CLayoutMgr::LAY_ALIGN_TOP; }
    UINT alignFar() const { return horz ? CLayoutMgr::LAY_ALIGN_RIGHT : CLayoutMgr::LAY_ALIGN_BOTTOM; }
    // Returns a reference so that callers can move the edge in place; hi() works the same way.
    LONG& lo(RECT& rc) const { return horz ? rc.left : rc.top; }
    LONG& hi(RECT& rc) const { return horz ? rc.right : rc.bottom; }
    int extent(const RECT& rc) const { return horz ? rc.right - rc.left : rc.bottom - rc.top; }
    Axis across() const { return Axis{!horz}; }
};

Axis AlongOf(CLayoutMgr::layOrientation orientation)
{
    return Axis{orientation == CLayoutMgr::HORIZONTAL};
}

int Preferred(CLayoutMgr::CPaneBase* node, Axis axis, int offered)
{
    return axis.horz ? node->getConstrainHorz(offered) : node->getConstrainVert(offered);
}
int Minimum(CLayoutMgr::CPaneBase* node, Axis axis)
{
    return axis.horz ? node->getMinConstrainHorz() : node->getMinConstrainVert();
}
int Maximum(CLayoutMgr::CPaneBase* node, Axis axis)
{
    return axis.horz ? node->getMaxConstrainHorz() : node->getMaxConstrainVert();
}

CSize WindowSize(HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    return rc.Size();
}

// Looks the control up at the time of the call. A null manager, a window not yet created or an
// unknown ID all give null, which turns a CPaneItem into a spacer and makes the addItemSpace
// functions return false.
HWND DialogItem(CLayoutMgr* pMgr, UINT nID)
{
    CWnd* pWnd = pMgr != nullptr ? pMgr->GetWnd() : nullptr;
    return pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) ? ::GetDlgItem(pWnd->GetSafeHwnd(), nID)
                                                              : nullptr;
}

/// The frame that a tab control adds round its display area.
CSize TabFrame(CTabCtrl* pTab)
{
    // Growing an empty display rectangle to its window rectangle leaves just the frame, so the
    // resulting size is left plus right and top plus bottom. Without a live tab control the frame
    // is 0 by 0.
    CRect rc(0, 0, 0, 0);
    if (pTab != nullptr && ::IsWindow(pTab->GetSafeHwnd()))
        pTab->AdjustRect(TRUE, &rc);
    return rc.Size();
}

} // namespace

// A typed null: passing it selects the CWnd* constructor of CPaneItem rather than the dialog ID
// one. Spacers depend on it staying null.
CWnd* CLayoutMgr::paneNull = nullptr;

// ---------------------------------------------------------------- items

CLayoutMgr::CPaneItem::CPaneItem(CWnd* pWnd, CLayoutMgr* pMgr, UINT modeResize, int sizeX, int sizeY,
                                 int sizeXMin, int sizeYMin)
    : CPaneBase(pMgr, modeResize)
{
    Init(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, sizeX, sizeY, sizeXMin, sizeYMin);
}

CLayoutMgr::CPaneItem::CPaneItem(UINT nID, CLayoutMgr* pMgr, UINT modeResize, int sizeX, int sizeY,
                                 int sizeXMin, int sizeYMin)
    : CPaneBase(pMgr, modeResize)
{
    Init(DialogItem(pMgr, nID), sizeX, sizeY, sizeXMin, sizeYMin);
}

void CLayoutMgr::CPaneItem::Init(HWND hwndCtrl, int sizeX, int sizeY, int sizeXMin, int sizeYMin)
{
    // A handle that is not a live window is stored as null, so isDummy() also holds for a control
    // that was missing at construction.
    m_hwndCtrl = ::IsWindow(hwndCtrl) ? hwndCtrl : nullptr;
    m_sizeX = sizeX;
    m_sizeY = sizeY;
    m_sizeXMin = sizeXMin;
    m_sizeYMin = sizeYMin;
    if (m_hwndCtrl == nullptr)
        return;
    const CSize current = WindowSize(m_hwndCtrl);
    if (sizeX == 0)
        m_sizeX = current.cx;
    if (sizeY == 0)
        m_sizeY = current.cy;
    if (sizeXMin == -1)
        m_sizeXMin = current.cx;
    if (sizeYMin == -1)
        m_sizeYMin = current.cy;
}

// Refreshes the preferred sizes only; the minimums keep the values set in Init. Spacers have no
// window to measure and keep their given size.
void CLayoutMgr::CPaneItem::ReUpdatePos()
{
    if (isDummy())
        return;
    const CSize current = WindowSize(m_hwndCtrl);
    m_sizeX = current.cx;
    m_sizeY = current.cy;
}

namespace
{
// The meaning of size depends on the mode: pixels for a fixed direction, a percentage for a
// percent one. With size 40 and 300 offered, a fixed item answers 40 and a percent item 120. Fixed
// wins when both bits are set.
int ItemPreferred(UINT mode, Axis axis, int size, int offered)
{
    if (mode & axis.fixed())
        return size;
    if (mode & axis.percent())
        return offered * size / 100;
    return kNoLimit;
}
// A fixed item answers the same size as minimum and maximum, so it does not stretch. That size is
// not raised to kMinimumExtent, which lets a spacer be 0 across its pane; a non-fixed item given a
// minimum of 0 answers 5.
int ItemMinimum(UINT mode, Axis axis, int size, int minimum)
{
    return (mode & axis.fixed()) ? size : std::max(minimum, kMinimumExtent);
}
int ItemMaximum(UINT mode, Axis axis, int size)
{
    return (mode & axis.fixed()) ? size : kNoLimit;
}

/// Keeps a fixed control's own length inside its cell, aligned by the mode bits.
void AlignInCell(UINT mode, Axis axis, CRect& rc, int own)
{
    // A non-fixed or filling control takes the whole cell, so the rectangle stays as it came.
    if (!(mode & axis.fixed()) || (mode & axis.fill()))
        return;
    // The cell length must be read before the far edge is overwritten. For a cell from 100 to 200
    // and an own length of 40, both align bits give a shift of 30 and the span 130 to 170; the far
    // bit alone gives 160 to 200; otherwise the control stays at 100 to 140.
    const int cell = axis.extent(rc);
    axis.hi(rc) = axis.lo(rc) + own;
    int shift = 0;
    if ((mode & axis.alignNear()) && (mode & axis.alignFar()))
        shift = (cell - own) / 2;
    else if (mode & axis.alignFar())
        shift = cell - own;
    axis.lo(rc) += shift;
    axis.hi(rc) += shift;
}
} // namespace

int CLayoutMgr::CPaneItem::getConstrainHorz(int s)
{
    return ItemPreferred(m_modeResize, Axis{true}, m_sizeX, s);
}
int CLayoutMgr::CPaneItem::getConstrainVert(int s)
{
    return ItemPreferred(m_modeResize, Axis{false}, m_sizeY, s);
}
int CLayoutMgr::CPaneItem::getMinConstrainHorz()
{
    return ItemMinimum(m_modeResize, Axis{true}, m_sizeX, m_sizeXMin);
}
int CLayoutMgr::CPaneItem::getMinConstrainVert()
{
    return ItemMinimum(m_modeResize, Axis{false}, m_sizeY, m_sizeYMin);
}
int CLayoutMgr::CPaneItem::getMaxConstrainHorz()
{
    return ItemMaximum(m_modeResize, Axis{true}, m_sizeX);
}
int CLayoutMgr::CPaneItem::getMaxConstrainVert()
{
    return ItemMaximum(m_modeResize, Axis{false}, m_sizeY);
}

bool CLayoutMgr::CPaneItem::resizeTo(CRect& rc)
{
    // The control may have been destroyed since the item was built, so the handle is tested again.
    // A spacer only uses up its cell.
    if (isDummy() || !::IsWindow(m_hwndCtrl))
        return true;
    // A fixed control keeps the length its window has now, not m_sizeX or m_sizeY, which only
    // determine the size of the cell. Both directions are aligned in rc before the single move.
    const CSize own = WindowSize(m_hwndCtrl);
    AlignInCell(m_modeResize, Axis{true}, rc, own.cx);
    AlignInCell(m_modeResize, Axis{false}, rc, own.cy);
    ::MoveWindow(m_hwndCtrl, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
    return true;
}

// ---------------------------------------------------------------- panes

CLayoutMgr::CPane::CPane(CLayoutMgr* pMgr, layOrientation orientation, int gap, int margin)
    : CPaneBase(pMgr, 0), m_Orientation(orientation), m_sizeGap(gap), m_sizeMargin(margin)
{
}

// Children are deleted through the virtual destructor, so a child pane deletes its own children in
// turn and the whole subtree goes.
CLayoutMgr::CPane::~CPane()
{
    for (INT_PTR i = 0; i < m_Children.GetSize(); ++i)
        KqRegistered::Delete(m_Children[i], kLayoutTag);
    m_Children.RemoveAll();
}

// The common way in for every child: the node is recorded here and deleted in the destructor, so
// it must be heap-allocated and belong to one pane only.
bool CLayoutMgr::CPane::Append(CPaneBase* pNode)
{
    m_Children.Add(KqRegistered::Record(pNode, kLayoutTag, __LINE__));
    return true;
}

bool CLayoutMgr::CPane::addItem(CWnd* pWnd, UINT modeResize, int sizeX, int sizeY, int sizeXMin, int sizeYMin)
{
    return Append(new CPaneItem(pWnd, m_pMgr, modeResize, sizeX, sizeY, sizeXMin, sizeYMin));
}

bool CLayoutMgr::CPane::addItem(UINT nID, UINT modeResize, int sizeX, int sizeY, int sizeXMin, int sizeYMin)
{
    return Append(new CPaneItem(nID, m_pMgr, modeResize, sizeX, sizeY, sizeXMin, sizeYMin));
}

// Fixes the direction across the pane at size 0 and sets no bit along it, which makes the spacer
// greedy there. It still has a minimum of 5 along the pane, from ItemMinimum.
bool CLayoutMgr::CPane::addGrowing()
{
    const UINT mode = m_Orientation == HORIZONTAL ? LAY_FIXED_VERT : LAY_FIXED_HORZ;
    return Append(new CPaneItem(paneNull, m_pMgr, mode, 0, 0, 0, 0));
}

bool CLayoutMgr::CPane::addItemSpaceBetween(CWnd* pWndFirst, CWnd* pWndSecond)
{
    const HWND first = pWndFirst != nullptr ? pWndFirst->GetSafeHwnd() : nullptr;
    const HWND second = pWndSecond != nullptr ? pWndSecond->GetSafeHwnd() : nullptr;
    if (!::IsWindow(first) || !::IsWindow(second))
        return false;
    CRect a, b;
    ::GetWindowRect(first, &a);
    ::GetWindowRect(second, &b);
    const Axis along = AlongOf(m_Orientation);
    // Measured from the end of the first control to the start of the second. If the first spans 10
    // to 100 and the second starts at 130, the distance is 30 and the spacer 20. If the second
    // starts at 40, the distance is -60, so the difference of the starts, 30, is used instead.
    const int distance = along.lo(b) - along.hi(a);
    const int size = distance >= 0 ? distance - kSpaceBetweenShrink : along.lo(b) - along.lo(a);
    return Append(
        new CPaneItem(paneNull, m_pMgr, along.fixed(), along.horz ? size : 0, along.horz ? 0 : size, 0, 0));
}

// A missing dialog item becomes a null pointer here and is rejected by the other overload. The
// CWnd objects may be temporary, which is enough because only their handles are read during the
// call.
bool CLayoutMgr::CPane::addItemSpaceBetween(UINT nIDFirst, UINT nIDSecond)
{
    return addItemSpaceBetween(CWnd::FromHandle(DialogItem(m_pMgr, nIDFirst)),
                               CWnd::FromHandle(DialogItem(m_pMgr, nIDSecond)));
}

bool CLayoutMgr::CPane::addItemSpaceLike(CWnd* pWnd)
{
    const HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (!::IsWindow(hWnd))
        return false;
    const CSize own = WindowSize(hWnd);
    const Axis along = AlongOf(m_Orientation);
    // No bit is set across the pane, so there the spacer has a minimum of 5 and no maximum, which
    // leaves the pane itself without a maximum across.
    return Append(new CPaneItem(paneNull, m_pMgr, along.fixed(), along.horz ? own.cx : 0,
                                along.horz ? 0 : own.cy, 0, 0));
}

bool CLayoutMgr::CPane::addItemSpaceLike(UINT nID)
{
    return addItemSpaceLike(CWnd::FromHandle(DialogItem(m_pMgr, nID)));
}

bool CLayoutMgr::CPane::addPane(CPane* pSubpane, UINT modeResize, int sizeSecondary)
{
    // On false the caller still owns the sub-pane and must delete it or use it elsewhere.
    if (pSubpane == nullptr || pSubpane->m_Orientation == m_Orientation)
        return false;
    // The mode must be stored first, since the minimum query below reads it. m_sizeInParent is
    // still 0 for a new sub-pane, so that query goes to the children. The result is stored once:
    // children added to the sub-pane later do not enlarge it.
    pSubpane->m_modeResize = modeResize;
    const Axis along = AlongOf(m_Orientation);
    if (modeResize & along.fixed())
        pSubpane->m_sizeInParent = sizeSecondary != 0 ? sizeSecondary : Minimum(pSubpane, along);
    else if (modeResize & along.percent())
        pSubpane->m_sizeInParent = std::max(sizeSecondary, kMinimumPercent);
    return Append(pSubpane);
}

// Leaves the node's mode and size untouched and does not compare orientations. A call with a pane
// and no mode argument ends up here, because the other overload requires a mode.
bool CLayoutMgr::CPane::addPane(CPaneBase* pPane)
{
    return pPane != nullptr && Append(pPane);
}

void CLayoutMgr::CPane::ReUpdatePos()
{
    for (INT_PTR i = 0; i < m_Children.GetSize(); ++i)
        m_Children[i]->ReUpdatePos();
}

namespace
{
// A greedy pane answers 0 where a greedy item answers -1. For a percent pane, sizeInParent is the
// percentage: 25 with 400 offered gives 100.
int PanePreferred(UINT mode, Axis axis, int sizeInParent, int offered)
{
    if (mode & axis.percent())
        return offered * sizeInParent / 100;
    if (mode & axis.fixed())
        return sizeInParent;
    return 0;
}
} // namespace

int CLayoutMgr::CPane::getConstrainHorz(int s)
{
    return PanePreferred(m_modeResize, Axis{true}, m_sizeInParent, s);
}
int CLayoutMgr::CPane::getConstrainVert(int s)
{
    return PanePreferred(m_modeResize, Axis{false}, m_sizeInParent, s);
}

// Along the pane the children's minimums add up; across it the largest one counts. With minimums
// 50, 5 and 80, gap 5 and margin 10, the answers are 135 + 10 + 20 = 165 along and 80 + 20 = 100
// across. An empty pane needs only its margins.
int CLayoutMgr::CPane::AlongMin(bool horz)
{
    const Axis axis{horz};
    const INT_PTR n = m_Children.GetSize();
    if (AlongOf(m_Orientation).horz == horz)
    {
        int total = 0;
        for (INT_PTR i = 0; i < n; ++i)
            total += Minimum(m_Children[i], axis);
        return total + static_cast<int>(std::max<INT_PTR>(n - 1, 0)) * m_sizeGap + 2 * m_sizeMargin;
    }
    // m_sizeInParent is measured along the parent, which for a sub-pane is across its own
    // direction. While it is 0 no size has been settled, and the children decide.
    if ((m_modeResize & axis.fixed()) && m_sizeInParent != 0)
        return m_sizeInParent;
    int largest = 0;
    for (INT_PTR i = 0; i < n; ++i)
        largest = std::max(largest, Minimum(m_Children[i], axis));
    return largest + 2 * m_sizeMargin;
}

// Mirrors AlongMin, except that a single child without a limit, or having no children at all,
// leaves the pane unlimited. A fixed sub-pane answers the same m_sizeInParent for minimum and
// maximum across.
int CLayoutMgr::CPane::AlongMax(bool horz)
{
    const Axis axis{horz};
    const INT_PTR n = m_Children.GetSize();
    const bool along = AlongOf(m_Orientation).horz == horz;
    if (!along && (m_modeResize & axis.fixed()) && m_sizeInParent != 0)
        return m_sizeInParent;
    if (n == 0)
        return kNoLimit;
    int combined = 0;
    for (INT_PTR i = 0; i < n; ++i)
    {
        const int child = Maximum(m_Children[i], axis);
        // Must be tested before combining: adding -1 to a sum would produce a wrong but plausible
        // limit.
        if (child == kNoLimit)
            return kNoLimit;
        combined = along ? combined + child : std::max(combined, child);
    }
    return combined + (along ? static_cast<int>(n - 1) * m_sizeGap : 0) + 2 * m_sizeMargin;
}

int CLayoutMgr::CPane::getMinConstrainHorz()
{
    return AlongMin(true);
}
int CLayoutMgr::CPane::getMinConstrainVert()
{
    return AlongMin(false);
}
int CLayoutMgr::CPane::getMaxConstrainHorz()
{
    return AlongMax(true);
}
int CLayoutMgr::CPane::getMaxConstrainVert()
{
    return AlongMax(false);
}

bool CLayoutMgr::CPane::resizeTo(CRect& rc)
{
    const Axis along = AlongOf(m_Orientation);
    const Axis across = along.across();
    const int n = static_cast<int>(m_Children.GetSize());
    // Gaps and margins come off before the children share the rest: a length of 300 with three
    // children, gap 5 and margin 10 leaves 270. The result can be negative when the rectangle is
    // too small.
    const int available = along.extent(rc) - std::max(n - 1, 0) * m_sizeGap - 2 * m_sizeMargin;
    across.lo(rc) += m_sizeMargin;
    across.hi(rc) -= m_sizeMargin;

    std::vector<KqLayout::PaneChild> children;
    children.reserve(n);
    for (int i = 0; i < n; ++i)
    {
        CPaneBase* child = m_Children[i];
        const UINT mode = child->modeResize();
        // Only the bits along this pane matter here. The fixed bit is tested first, so it wins
        // over percent; a child with neither bit is greedy.
        const KqLayout::Sizing sizing = (mode & along.fixed())     ? KqLayout::Sizing::Fixed
                                        : (mode & along.percent()) ? KqLayout::Sizing::Percent
                                                                   : KqLayout::Sizing::Greedy;
        // The lambda captures the child pointer and the axis by value, so it does not depend on
        // loop variables. The entries stay in child order, because the sizes are read back by the
        // same index.
        children.push_back({sizing, Minimum(child, along), Maximum(child, along),
                            [child, along](int offered) { return Preferred(child, along, offered); }});
    }
    const std::vector<int> sizes = KqLayout::DistributeAlong(available, children);

    int pos = along.lo(rc) + m_sizeMargin;
    for (int i = 0; i < n; ++i)
    {
        // Each child gets its own copy, since resizeTo may change the rectangle it is given.
        // Across the pane the cell keeps the full extent within the margins.
        CRect cell = rc;
        along.lo(cell) = pos;
        along.hi(cell) = pos + sizes[i];
        m_Children[i]->resizeTo(cell);
        pos += sizes[i] + m_sizeGap;
    }
    return true;
}

// ---------------------------------------------------------------- tab and frame panes

CLayoutMgr::CPaneTab::CPaneTab(CTabCtrl* pTab, CLayoutMgr* pMgr, layOrientation orientation, int gap,
                               int margin)
    : CPane(pMgr, orientation, gap, margin), m_pTab(pTab)
{
}

CSize CLayoutMgr::CPaneTab::FrameSize() const
{
    return TabFrame(m_pTab);
}

namespace
{
// Keeps "no limit" intact: with a frame of 8, a plain addition would turn -1 into a real limit of
// 7.
int PlusFrame(int answer, int frame)
{
    return answer == kNoLimit ? kNoLimit : answer + frame;
}
} // namespace

// Never answers less than the frame when the offer is smaller than that: with a frame of 8 and 5
// offered, the answer is 8. Otherwise the ordinary pane rule applies.
int CLayoutMgr::CPaneTab::getConstrainHorz(int s)
{
    const int frame = FrameSize().cx;
    return frame > s ? frame : CPane::getConstrainHorz(s);
}
int CLayoutMgr::CPaneTab::getConstrainVert(int s)
{
    const int frame = FrameSize().cy;
    return frame > s ? frame : CPane::getConstrainVert(s);
}
int CLayoutMgr::CPaneTab::getMinConstrainHorz()
{
    return CPane::getMinConstrainHorz() + FrameSize().cx;
}
int CLayoutMgr::CPaneTab::getMinConstrainVert()
{
    return CPane::getMinConstrainVert() + FrameSize().cy;
}
int CLayoutMgr::CPaneTab::getMaxConstrainHorz()
{
    return PlusFrame(CPane::getMaxConstrainHorz(), FrameSize().cx);
}
int CLayoutMgr::CPaneTab::getMaxConstrainVert()
{
    return PlusFrame(CPane::getMaxConstrainVert(), FrameSize().cy);
}

bool CLayoutMgr::CPaneTab::resizeTo(CRect& rc)
{
    if (m_pTab != nullptr && ::IsWindow(m_pTab->GetSafeHwnd()))
    {
        // The tab control takes the full rectangle first, then AdjustRect reduces rc to the
        // display area, and the children are laid out in that. After a reversed order the display
        // area would be worked out for the old tab size.
        m_pTab->MoveWindow(&rc, TRUE);
        m_pTab->AdjustRect(FALSE, &rc);
    }
    return CPane::resizeTo(rc);
}

// The handle is read once, here, so the framing control must already have its window. If it has
// none, the children are still laid out but no frame is moved.
CLayoutMgr::CPaneCtrl::CPaneCtrl(CWnd* pCtrl, CLayoutMgr* pMgr, layOrientation orientation, int gap,
                                 int margin, int sizeTopExtra)
    : CPane(pMgr, orientation, gap, margin), m_hwndCtrl(pCtrl != nullptr ? pCtrl->GetSafeHwnd() : nullptr),
      m_sizeTopExtra(sizeTopExtra)
{
}

CLayoutMgr::CPaneCtrl::CPaneCtrl(UINT nID, CLayoutMgr* pMgr, layOrientation orientation, int gap, int margin,
                                 int sizeTopExtra)
    : CPane(pMgr, orientation, gap, margin), m_hwndCtrl(DialogItem(pMgr, nID)), m_sizeTopExtra(sizeTopExtra)
{
}

int CLayoutMgr::CPaneCtrl::getMinConstrainVert()
{
    return CPane::getMinConstrainVert() + m_sizeTopExtra;
}
int CLayoutMgr::CPaneCtrl::getMaxConstrainVert()
{
    return PlusFrame(CPane::getMaxConstrainVert(), m_sizeTopExtra);
}

bool CLayoutMgr::CPaneCtrl::resizeTo(CRect& rc)
{
    if (::IsWindow(m_hwndCtrl))
        ::MoveWindow(m_hwndCtrl, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
    // The framing control covers the whole rectangle; only the children start lower. The vertical
    // minimum and maximum add the same amount, so the limits match this placement.
    rc.top += m_sizeTopExtra;
    return CPane::resizeTo(rc);
}

// ---------------------------------------------------------------- manager

CLayoutMgr::CLayoutMgr(CWnd* pWnd) : m_pWnd(pWnd) {}

// An absent window gives an empty rectangle at the origin rather than an error.
CRect CLayoutMgr::GetRect()
{
    CRect rc(0, 0, 0, 0);
    if (m_pWnd != nullptr && ::IsWindow(m_pWnd->GetSafeHwnd()))
        m_pWnd->GetClientRect(&rc);
    return rc;
}

void CLayoutMgr::Layout(CRect&) {}

// Subtracts left + right instead of the width, so a rectangle inset equally on both sides gives
// the same frame. With a window 316 wide, a client area of 0 to 300 and one of 5 to 295 both give
// 16. The window must be live; UpdateLayout checks that before coming here.
CSize CLayoutMgr::FrameExtent(const CRect& rc) const
{
    CRect window;
    m_pWnd->GetWindowRect(&window);
    return CSize(window.Width() - (rc.left + rc.right), window.Height() - (rc.top + rc.bottom));
}

// Needs a root pane and a live window. The borders count twice because UpdateLayout deflates the
// client area on both sides.
void CLayoutMgr::WindowLimits(CSize& minimum, CSize& maximum)
{
    const CSize frame = FrameExtent(GetRect());
    const CSize borders(2 * m_sizeRootBorders.cx, 2 * m_sizeRootBorders.cy);
    minimum = CSize(m_pRootPane->getMinConstrainHorz() + frame.cx + borders.cx,
                    m_pRootPane->getMinConstrainVert() + frame.cy + borders.cy);
    const int maxW = m_pRootPane->getMaxConstrainHorz();
    const int maxH = m_pRootPane->getMaxConstrainVert();
    // A maximum below the minimum is raised to it, so the two clamps in UpdateLayout cannot
    // contradict each other.
    maximum = CSize(maxW == kNoLimit ? kNoLimit : std::max<int>(maxW + frame.cx + borders.cx, minimum.cx),
                    maxH == kNoLimit ? kNoLimit : std::max<int>(maxH + frame.cy + borders.cy, minimum.cy));
}

void CLayoutMgr::UpdateLayout()
{
    if (m_pRootPane == nullptr || m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd()))
        return;
    // Only dialogs are resized to the limits; other windows are laid out in whatever size they
    // have. The top left corner stays put, and the right and bottom edges move.
    if (m_pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
    {
        CSize minimum, maximum;
        WindowLimits(minimum, maximum);
        CRect window;
        m_pWnd->GetWindowRect(&window);
        if (window.Width() < minimum.cx)
            window.right = window.left + minimum.cx;
        if (window.Height() < minimum.cy)
            window.bottom = window.top + minimum.cy;
        if (maximum.cx != kNoLimit && window.Width() > maximum.cx)
            window.right = window.left + maximum.cx;
        if (maximum.cy != kNoLimit && window.Height() > maximum.cy)
            window.bottom = window.top + maximum.cy;
        // A child dialog's window rectangle is moved in its parent's client coordinates.
        if (m_pWnd->GetStyle() & WS_CHILD)
            ::MapWindowPoints(nullptr, ::GetParent(m_pWnd->GetSafeHwnd()), reinterpret_cast<LPPOINT>(&window),
                              2);
        m_pWnd->MoveWindow(&window, TRUE);
    }
    // Read after the move, because the client area may have just changed.
    CRect rc = GetRect();
    rc.DeflateRect(m_sizeRootBorders.cx, m_sizeRootBorders.cy);
    // Sending WM_SETREDRAW with TRUE makes a hidden window visible, so a hidden window is laid out
    // without it. The Invalidate at the end repaints what was held back.
    if (m_pWnd->IsWindowVisible())
    {
        m_pWnd->SendMessage(WM_SETREDRAW, FALSE);
        Layout(rc);
        m_pWnd->SendMessage(WM_SETREDRAW, TRUE);
    }
    else
        Layout(rc);
    m_pWnd->Invalidate(TRUE);
}

void CLayoutMgr::ReUpdatePos()
{
    if (m_pRootPane != nullptr)
        m_pRootPane->ReUpdatePos();
}

bool CLayoutMgr::Save(LPCTSTR lpszName)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr || m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd()))
        return true;
    CRect rc;
    m_pWnd->GetWindowRect(&rc);
    // Minimised windows are parked far into negative coordinates; skipping them keeps the last
    // usable placement in the profile.
    if (rc.right < 0 || rc.bottom < 0 || rc.Height() < 1 || rc.Width() < 1)
        return true;
    app->WriteProfileInt(lpszName, L"PosX", rc.left);
    app->WriteProfileInt(lpszName, L"PosY", rc.top);
    app->WriteProfileInt(lpszName, L"SizeX", rc.Width());
    app->WriteProfileInt(lpszName, L"SizeY", rc.Height());
    return true;
}

bool CLayoutMgr::Load(LPCTSTR lpszName)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr || m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd()))
        return true;
    CRect rc;
    m_pWnd->GetWindowRect(&rc);
    // GetProfileInt returns an unsigned value; the cast restores negative positions, such as those
    // on a monitor left of the primary one.
    const int left = static_cast<int>(app->GetProfileInt(lpszName, L"PosX", rc.left));
    const int top = static_cast<int>(app->GetProfileInt(lpszName, L"PosY", rc.top));
    // The default width is counted from the left edge just loaded, so the right edge holds. For a
    // window from 100 to 500 with a stored PosX of 150 and no SizeX, the width becomes 350. This
    // is why the position must be read before the size.
    const int width = static_cast<int>(app->GetProfileInt(lpszName, L"SizeX", rc.right - left));
    const int height = static_cast<int>(app->GetProfileInt(lpszName, L"SizeY", rc.bottom - top));
    m_pWnd->MoveWindow(left, top, width, height, TRUE);
    return true;
}

// Deleting the root takes every pane and item below it along. Clearing the pointer turns later
// UpdateLayout and ReUpdatePos calls into no-ops until a new root is set.
void CLayoutMgr::FreeTree()
{
    KqRegistered::Delete(m_pRootPane, kLayoutTag);
    m_pRootPane = nullptr;
}
