// The panels of the second-generation resizer laid out on their own: anchoring, docking, flowing
// and split containers, each against the worked examples.
#include <UILogic/WndResizerEx.h>

#include "LayoutFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using R = CWndResizerEx;

/// A parent panel at `parent` with one child at `child`, added there (margins recorded).
struct Family
{
    R::CPanel parent;
    R::CPanel* child;
    Family(const CRect& parentRect, const CRect& childRect)
        : parent(&parentRect), child(new R::CPanel(&childRect))
    {
        parent.AddChild(child);
    }
};

TEST(CWndResizerExPanel, AnchoredChildrenFollowTheirEdgesAndLimits)
{
    struct Case
    {
        const char* name;
        CRect parent, child;
        UINT anchor;
        CSize minimum, maximum;
        CRect resizedParent;
        CRect expected;
    };
    const CSize noMax(100000, 100000);
    const Case cases[] = {
        {"left-top keeps its place", CRect(0, 0, 200, 100), CRect(10, 10, 60, 30), 3, CSize(10, 10), noMax,
         CRect(0, 0, 300, 200), CRect(10, 10, 60, 30)},
        {"right-bottom follows the far edges", CRect(0, 0, 200, 100), CRect(150, 70, 190, 90), 12,
         CSize(10, 10), noMax, CRect(0, 0, 300, 200), CRect(250, 170, 290, 190)},
        {"stretched below its minimum sticks out on the right", CRect(0, 0, 200, 100), CRect(10, 10, 190, 30),
         7, CSize(150, 10), noMax, CRect(0, 0, 100, 100), CRect(10, 10, 160, 30)},
        {"priority right sticks out on the left", CRect(0, 0, 200, 100), CRect(10, 10, 190, 30), 7 | 0x40,
         CSize(150, 10), noMax, CRect(0, 0, 100, 100), CRect(-60, 10, 90, 30)},
        {"stretched above its maximum", CRect(0, 0, 200, 100), CRect(10, 10, 190, 90), 15 | 0x80,
         CSize(10, 10), CSize(250, 100), CRect(0, 0, 400, 300), CRect(10, 190, 260, 290)},
        {"centred and clamped to its maximum, in a parent off the origin", CRect(100, 50, 300, 150),
         CRect(150, 60, 250, 80), 0x10 | 2, CSize(10, 10), CSize(60, 100), CRect(100, 50, 500, 150),
         CRect(270, 60, 330, 80)},
        {"odd difference rounds toward zero", CRect(0, 0, 101, 50), CRect(0, 0, 50, 20), 0x10 | 2,
         CSize(10, 10), noMax, CRect(0, 0, 101, 50), CRect(25, 0, 75, 20)},
        {"wider than the parent: negative start", CRect(0, 0, 10, 50), CRect(0, 0, 15, 20), 0x10 | 0x20,
         CSize(10, 10), noMax, CRect(0, 0, 10, 50), CRect(-2, 15, 13, 35)},
        {"one edge below the minimum grows away from it", CRect(0, 0, 200, 100), CRect(150, 10, 155, 30), 6,
         CSize(30, 10), noMax, CRect(0, 0, 200, 100), CRect(125, 10, 155, 30)},
    };
    for (const Case& c : cases)
    {
        Family family(c.parent, c.child);
        family.child->Anchor = c.anchor;
        family.child->MinSize = c.minimum;
        family.child->MaxSize = c.maximum;
        family.parent.CopyRect(&c.resizedParent);
        family.parent.OnResized();
        EXPECT_EQ(c.expected, static_cast<CRect&>(*family.child)) << c.name;
    }
}

TEST(CWndResizerExPanel, DockedChildrenShareWhatRemains)
{
    struct Child
    {
        CRect rect;
        UINT dock;
        CRect expected;
    };
    struct Case
    {
        const char* name;
        std::vector<Child> children;
    };
    const CRect area(0, 0, 200, 100);
    const std::vector<Case> cases = {
        {"left then top",
         {{CRect(0, 0, 30, 10), R::DOCK_LEFT, CRect(0, 0, 30, 100)},
          {CRect(0, 0, 10, 20), R::DOCK_TOP, CRect(30, 0, 200, 20)},
          {CRect(0, 0, 10, 15), R::DOCK_BOTTOM, CRect(30, 85, 200, 100)},
          {CRect(0, 0, 40, 10), R::DOCK_RIGHT, CRect(160, 20, 200, 85)}}},
        {"fill first: a later strip overlaps it",
         {{CRect(0, 0, 5, 5), R::DOCK_FILL, CRect(0, 0, 200, 100)},
          {CRect(0, 0, 10, 20), R::DOCK_TOP, CRect(0, 0, 200, 20)}}},
        {"a strip as wide as all: the remainder becomes empty",
         {{CRect(0, 0, 250, 10), R::DOCK_LEFT, CRect(0, 0, 250, 100)},
          {CRect(0, 0, 10, 20), R::DOCK_TOP, CRect(0, 0, 0, 20)}}},
        {"width 0 takes nothing",
         {{CRect(0, 0, 0, 10), R::DOCK_LEFT, CRect(0, 0, 0, 100)},
          {CRect(0, 0, 10, 20), R::DOCK_TOP, CRect(0, 0, 200, 20)}}},
        {"an unknown dock value stays where it is", {{CRect(7, 8, 20, 30), 7, CRect(7, 8, 20, 30)}}},
    };
    for (const Case& c : cases)
    {
        R::CPanel parent(&area);
        std::vector<R::CPanel*> children;
        for (const Child& spec : c.children)
        {
            auto* child = new R::CPanel(&spec.rect);
            child->Dock = spec.dock;
            parent.AddChild(child);
            children.push_back(child);
        }
        parent.OnResized();
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(c.children[i].expected, static_cast<CRect&>(*children[i])) << c.name << " " << i;
    }
}

TEST(CWndResizerExPanel, AnchorNormalisationAndSizeLimits)
{
    R::CPanel panel;
    struct Case
    {
        UINT given, stored;
    };
    for (Case c : {Case{0, 3}, Case{4, 6}, Case{0x30, 0x30}, Case{8, 9}, Case{0x10, 0x12}})
    {
        EXPECT_TRUE(panel.SetAnchor(c.given));
        EXPECT_EQ(c.stored, panel.Anchor) << c.given;
    }
    CSize maximum(50, 40), equal(50, 40), larger(51, 40), below(9, 40);
    EXPECT_TRUE(panel.SetMaxSize(maximum));
    EXPECT_TRUE(panel.SetMinSize(equal));
    EXPECT_FALSE(panel.SetMinSize(larger));
    EXPECT_EQ(CSize(50, 40), panel.MinSize);
    EXPECT_FALSE(panel.SetMaxSize(below));
    EXPECT_EQ(CSize(50, 40), panel.MaxSize);
}

TEST(CWndResizerExPanel, PanelsCannotBeParentedUnderThemselves)
{
    const CRect rc(0, 0, 100, 100);
    R::CPanel root(&rc);
    auto* a = new R::CPanel(&rc);
    auto* b = new R::CPanel(&rc);
    ASSERT_TRUE(root.AddChild(a));
    ASSERT_TRUE(a->AddChild(b));
    EXPECT_FALSE(b->AddChild(a)) << "a cycle would lose both panels";
    EXPECT_FALSE(a->AddChild(a));
    EXPECT_EQ(&root, a->Parent);
    EXPECT_TRUE(root.AddChild(b)) << "moving up is fine";
    EXPECT_EQ(0, a->Children.GetCount());
    EXPECT_EQ(&root, b->Parent);
    EXPECT_FALSE(a->RemoveChild(b));
}

TEST(CWndResizerExPanel, FlowPanelsWrapRowsAndColumns)
{
    struct Case
    {
        const char* name;
        int direction;
        CRect area;
        std::vector<CSize> sizes;
        std::vector<CPoint> expected;
    };
    const std::vector<Case> cases = {
        {"rows",
         R::FLOW_LEFT_TO_RIGHT,
         CRect(0, 0, 100, 100),
         {CSize(40, 20), CSize(40, 30), CSize(40, 10)},
         {CPoint(0, 0), CPoint(50, 0), CPoint(0, 35)}},
        {"a first child wider than the panel",
         R::FLOW_LEFT_TO_RIGHT,
         CRect(10, 10, 50, 50),
         {CSize(80, 20), CSize(20, 20)},
         {CPoint(10, 10), CPoint(10, 35)}},
        {"columns",
         R::FLOW_TOP_TO_BOTTOM,
         CRect(0, 0, 100, 60),
         {CSize(30, 40), CSize(20, 30), CSize(10, 10)},
         {CPoint(0, 0), CPoint(40, 0), CPoint(40, 35)}},
    };
    for (const Case& c : cases)
    {
        R::CFlowLayoutPanel flow(&c.area);
        flow.SetFlowDirection(c.direction);
        flow.SetItemSpacingX(10);
        flow.SetItemSpacingY(5);
        std::vector<R::CPanel*> children;
        for (CSize size : c.sizes)
        {
            const CRect rc(CPoint(300, 300), size);
            children.push_back(new R::CPanel(&rc));
            flow.AddChild(children.back());
        }
        flow.OnResized();
        for (size_t i = 0; i < children.size(); ++i)
        {
            EXPECT_EQ(c.expected[i], children[i]->TopLeft()) << c.name << " " << i;
            EXPECT_EQ(c.sizes[i], children[i]->Size()) << "flowed children keep their size";
        }
    }
}

/// A split container built from two panels as the resizer builds it.
struct Split
{
    R::CPanel root;
    R::CSplitContainer* container;
    Split(const CRect& a, const CRect& b, int type)
    {
        container = new R::CSplitContainer(new R::CSplitPanel(new R::CPanel(&a)),
                                           new R::CSplitPanel(new R::CPanel(&b)), type);
        const CRect all = *container;
        root.CopyRect(&all);
        root.AddChild(container);
    }
    void Resize(const CRect& rc)
    {
        root.CopyRect(&rc);
        container->Dock = R::DOCK_FILL; // docked: its own minimum does not hold it
        root.OnResized();
    }
    CRect Pane1() const { return *container->m_pPanelA; }
    CRect Pane2() const { return *container->m_pPanelB; }
};

TEST(CWndResizerExPanel, SplitContainersShareByRatioAndHonourMinimums)
{
    Split side(CRect(0, 0, 100, 50), CRect(105, 0, 200, 50), 1);
    EXPECT_EQ(5, side.container->GetSplitterSize());
    EXPECT_EQ(CRect(100, 0, 105, 50), side.container->GetSplitterRect());
    EXPECT_EQ(R::ANCHOR_LEFT | R::ANCHOR_TOP | R::ANCHOR_BOTTOM, side.container->m_pPanelA->Anchor);
    side.Resize(CRect(0, 0, 400, 80));
    EXPECT_EQ(CRect(0, 0, 200, 80), side.Pane1()) << "ratio 100/200 of 400";
    EXPECT_EQ(CRect(205, 0, 400, 80), side.Pane2());
    EXPECT_EQ(CRect(200, 0, 205, 80), static_cast<CRect&>(*side.container->m_pSplitter));

    Split stacked(CRect(0, 0, 50, 150), CRect(0, 155, 50, 305), 2);
    stacked.Resize(CRect(0, 0, 50, 25));
    EXPECT_EQ(CRect(0, 0, 50, 10), stacked.Pane1()) << "pane 2's minimum wins";
    EXPECT_EQ(CRect(0, 15, 50, 25), stacked.Pane2());

    Split fixed(CRect(0, 0, 100, 50), CRect(105, 0, 200, 50), 1);
    fixed.container->SetFixedPanel(1);
    fixed.Resize(CRect(0, 0, 300, 50));
    EXPECT_EQ(CRect(0, 0, 100, 50), fixed.Pane1()) << "pane 1 keeps its width";
    EXPECT_EQ(CRect(105, 0, 300, 50), fixed.Pane2());
    fixed.Resize(CRect(0, 0, 50, 50));
    EXPECT_EQ(CRect(40, 0, 50, 50), fixed.Pane2()) << "until pane 2 reaches its minimum";
    EXPECT_EQ(CRect(0, 0, 35, 50), fixed.Pane1());

    Split fixed2(CRect(0, 0, 100, 50), CRect(105, 0, 200, 50), 1);
    fixed2.container->SetFixedPanel(2);
    fixed2.Resize(CRect(0, 0, 300, 50));
    EXPECT_EQ(CRect(205, 0, 300, 50), fixed2.Pane2()) << "pane 2 keeps its width";
}

TEST(CWndResizerExPanel, SplitterPositionAndTinyContainers)
{
    Split side(CRect(0, 0, 100, 50), CRect(105, 0, 200, 50), 1);
    side.container->SetSplitterPosition(150);
    EXPECT_EQ(150, side.container->GetSplitterPosition());
    EXPECT_DOUBLE_EQ(0.75, side.container->GetSplitRatio());
    side.container->SetSplitterPosition(500);
    EXPECT_EQ(185, side.container->GetSplitterPosition()) << "pane 2 keeps its minimum of 10";
    side.container->SetSplitterPosition(-50);
    EXPECT_EQ(10, side.container->GetSplitterPosition());

    // Below the container's own minimum the panes stay where the margins put them.
    Split tiny(CRect(0, 0, 100, 50), CRect(105, 0, 200, 50), 1);
    tiny.Resize(CRect(0, 0, 8, 50));
    EXPECT_EQ(CRect(0, 0, 100, 50), tiny.Pane1());
    // A container squeezed to nothing keeps its ratio for when it grows again.
    tiny.Resize(CRect(0, 0, 0, 50));
    tiny.container->UpdateSplitRatio();
    EXPECT_DOUBLE_EQ(0.5, tiny.container->GetSplitRatio());
    tiny.Resize(CRect(0, 0, 400, 50));
    EXPECT_EQ(CRect(0, 0, 200, 50), tiny.Pane1());
    EXPECT_FALSE(tiny.container->RemoveChild(tiny.container->m_pPanelA)) << "panes never leave";
    const CRect extra(0, 0, 1, 1);
    auto* fourth = new R::CPanel(&extra);
    EXPECT_FALSE(tiny.container->AddChild(fourth));
    delete fourth;
    EXPECT_FALSE(tiny.container->m_pPanelA->SetAnchor(3));
}

/// A random tree of plain, flow and split panels with random anchors, docks and limits.
void Grow(std::mt19937& random, R::CPanel& parent, int depth)
{
    std::uniform_int_distribution<int> count(0, 4), kind(0, 9), coord(-20, 300), anchor(0, 255), dock(0, 7),
        small(0, 40);
    for (int n = count(random); n > 0; --n)
    {
        CRect rc(coord(random), coord(random), coord(random), coord(random));
        rc.NormalizeRect();
        const int k = kind(random);
        R::CPanel* child = nullptr;
        if (k == 0)
        {
            auto* flow = new R::CFlowLayoutPanel(&rc);
            flow->SetFlowDirection(small(random) % 2 ? R::FLOW_LEFT_TO_RIGHT : R::FLOW_TOP_TO_BOTTOM);
            flow->SetItemSpacingX(small(random) / 4);
            flow->SetItemSpacingY(small(random) / 4);
            child = flow;
        }
        else if (k == 1)
        {
            // Two panels 40 long with a gap of 5, side by side or stacked, each with its own minimum.
            const bool side = small(random) % 2 == 0;
            const CRect a = side ? CRect(rc.left, rc.top, rc.left + 40, rc.bottom + 1)
                                 : CRect(rc.left, rc.top, rc.right + 1, rc.top + 40);
            const CRect b = side ? CRect(rc.left + 45, rc.top, rc.left + 90, rc.bottom + 1)
                                 : CRect(rc.left, rc.top + 45, rc.right + 1, rc.top + 90);
            auto* pa = new R::CPanel(&a);
            auto* pb = new R::CPanel(&b);
            CSize minA(small(random), small(random)), minB(small(random), small(random));
            pa->SetMinSize(minA);
            pb->SetMinSize(minB);
            auto* split =
                new R::CSplitContainer(new R::CSplitPanel(pa), new R::CSplitPanel(pb), side ? 1 : 2);
            split->SetFixedPanel(static_cast<short>(small(random) % 3));
            child = split;
        }
        else
            child = new R::CPanel(&rc);
        // Half the panels stretch with their parents, so that the inner ones feel the window's size.
        const UINT bits = static_cast<UINT>(anchor(random));
        const UINT priorities = R::ANCHOR_PRIORITY_RIGHT | R::ANCHOR_PRIORITY_BOTTOM;
        child->SetAnchor(small(random) % 2 ? (bits & priorities) | R::ANCHOR_ALL : bits);
        child->Dock = k == 9 ? static_cast<UINT>(dock(random)) : 0;
        // A split container's own minimum is small, so that its panes are squeezed too.
        const int scale = k == 1 ? 20 : 4;
        CSize minimum(coord(random) / scale, coord(random) / scale);
        child->SetMinSize(minimum);
        parent.AddChild(child);
        if (depth > 0 && k != 1)
            Grow(random, *child, depth - 1);
    }
}

/// Checks the rules of the panel layout on a tree that has just been laid out, against the
/// rectangles that its panels had before. Reports the first few breaks and counts them all.
class RuleCheck
{
public:
    explicit RuleCheck(R::CPanel& root) { Remember(root); }
    /// Walks the whole tree, each panel's children by the rule of its kind.
    void Walk(R::CPanel& panel, const std::string& where)
    {
        if (auto* flow = dynamic_cast<R::CFlowLayoutPanel*>(&panel))
            Flow(*flow, where);
        else if (auto* split = dynamic_cast<R::CSplitContainer*>(&panel))
            Split(*split, where);
        else
            Plain(panel, where);
        int i = 0;
        for (POSITION pos = panel.Children.GetHeadPosition(); pos != nullptr; ++i)
            Walk(*panel.Children.GetNext(pos), where + "/" + std::to_string(i));
    }
    int failures = 0;

private:
    /// A stretch along one axis.
    struct Span
    {
        int lo, hi;
        int extent() const { return hi - lo; }
    };
    void Remember(R::CPanel& panel)
    {
        m_before[&panel] = panel;
        for (R::CPanel* child : ChildrenOf(panel))
            Remember(*child);
    }
    void Expect(bool holds, const std::string& where, const char* rule)
    {
        if (holds)
            return;
        if (++failures <= 10)
            ADD_FAILURE() << where << ": " << rule;
    }
    static std::vector<R::CPanel*> ChildrenOf(R::CPanel& panel)
    {
        std::vector<R::CPanel*> children;
        for (POSITION pos = panel.Children.GetHeadPosition(); pos != nullptr;)
            children.push_back(panel.Children.GetNext(pos));
        return children;
    }
    static bool Overlap(const CRect& a, const CRect& b)
    {
        CRect common;
        return common.IntersectRect(&a, &b) != FALSE;
    }

    /// An anchored child along one axis: within its limits, on the edges it is anchored to.
    void Anchored(Span parent, Span child, int marginNear, int marginFar, int minimum, int maximum,
                  UINT anchor, bool horz, const std::string& where)
    {
        const bool nearBit = anchor & (horz ? R::ANCHOR_LEFT : R::ANCHOR_TOP);
        const bool farBit = anchor & (horz ? R::ANCHOR_RIGHT : R::ANCHOR_BOTTOM);
        const bool centred =
            anchor & (horz ? R::ANCHOR_HORIZONTALLY_CENTERED : R::ANCHOR_VERTICALLY_CENTERED);
        const bool priority = anchor & (horz ? R::ANCHOR_PRIORITY_RIGHT : R::ANCHOR_PRIORITY_BOTTOM);
        const int extent = child.extent(), nearEdge = parent.lo + marginNear, farEdge = parent.hi - marginFar;
        Expect(extent >= minimum && extent <= maximum, where, "an anchored panel keeps its limits");
        if (centred)
            Expect(child.lo == parent.lo + (parent.extent() - extent) / 2, where, "centred");
        else if (nearBit && farBit)
        {
            Expect(priority ? child.hi == farEdge : child.lo == nearEdge, where,
                   "a stretched panel keeps one margin");
            const int stretched = farEdge - nearEdge;
            if (stretched >= minimum && stretched <= maximum)
                Expect(child.lo == nearEdge && child.hi == farEdge, where, "and both where its limits allow");
        }
        else
            Expect(farBit ? child.hi == farEdge : child.lo == nearEdge, where,
                   "keeps its margin to its edge");
    }
    void Anchored(const CRect& parent, R::CPanel& child, bool horz, const std::string& where)
    {
        Anchored(horz ? Span{parent.left, parent.right} : Span{parent.top, parent.bottom},
                 horz ? Span{child.left, child.right} : Span{child.top, child.bottom},
                 horz ? child.LeftOffset : child.TopOffset, horz ? child.RightOffset : child.BottomOffset,
                 horz ? child.MinSize.cx : child.MinSize.cy, horz ? child.MaxSize.cx : child.MaxSize.cy,
                 child.Anchor, horz, where + (horz ? " x" : " y"));
    }

    /// Anchored children by their edges; docked ones keep their strip's depth, and while the strips
    /// fit, each lies inside the parent and overlaps no strip docked before it.
    void Plain(R::CPanel& panel, const std::string& where)
    {
        const std::vector<R::CPanel*> children = ChildrenOf(panel);
        int across = 0, down = 0;
        for (R::CPanel* child : children)
        {
            across += child->Dock == R::DOCK_LEFT || child->Dock == R::DOCK_RIGHT ? child->Width() : 0;
            down += child->Dock == R::DOCK_TOP || child->Dock == R::DOCK_BOTTOM ? child->Height() : 0;
        }
        const bool stripsFit = !panel.IsRectEmpty() && across < panel.Width() && down < panel.Height();
        std::vector<CRect> strips;
        for (R::CPanel* child : children)
        {
            const CRect before = m_before[child];
            const UINT dock = child->Dock;
            if (dock == R::DOCK_NONE)
            {
                Anchored(panel, *child, true, where);
                Anchored(panel, *child, false, where);
                continue;
            }
            if (dock > R::DOCK_FILL)
            {
                Expect(*child == before, where, "an unknown dock value leaves the panel where it is");
                continue;
            }
            if (dock == R::DOCK_LEFT || dock == R::DOCK_RIGHT)
                Expect(child->Width() == before.Width(), where,
                       "a strip docked left or right keeps its width");
            if (dock == R::DOCK_TOP || dock == R::DOCK_BOTTOM)
                Expect(child->Height() == before.Height(), where,
                       "a strip docked top or bottom keeps its height");
            if (!stripsFit)
                continue;
            CRect inside;
            inside.IntersectRect(child, &panel);
            Expect(inside == *child || child->IsRectEmpty(), where, "a docked panel lies inside its parent");
            for (const CRect& earlier : strips)
                Expect(!Overlap(*child, earlier), where, "a docked panel overlaps no strip docked before it");
            if (dock != R::DOCK_FILL)
                strips.push_back(*child);
        }
    }

    /// Flowed children keep their sizes and follow each other in lines without overlapping; a line
    /// wraps only when the next child would pass the far edge.
    void Flow(R::CFlowLayoutPanel& flow, const std::string& where)
    {
        // Columns are rows with x and y exchanged.
        const bool rows = flow.GetFlowDirection() == R::FLOW_LEFT_TO_RIGHT;
        auto turn = [rows](const CRect& rc)
        { return rows ? rc : CRect(rc.top, rc.left, rc.bottom, rc.right); };
        const int along = rows ? flow.GetItemSpacingX() : flow.GetItemSpacingY();
        const int between = rows ? flow.GetItemSpacingY() : flow.GetItemSpacingX();
        const CRect area = turn(flow);
        std::vector<CRect> placed;
        LONG lineTop = area.top, lineEnd = area.top;
        for (R::CPanel* child : ChildrenOf(flow))
        {
            const CRect rc = turn(*child);
            Expect(child->Size() == m_before[child].Size(), where, "a flowed panel keeps its size");
            if (placed.empty())
                Expect(rc.TopLeft() == area.TopLeft(), where, "the first child is at the top-left corner");
            else
            {
                const CRect& previous = placed.back();
                const bool wraps = previous.right + along + rc.Width() > area.right;
                if (wraps)
                {
                    Expect(rc.left == area.left && rc.top == lineEnd + between, where, "a new line");
                    lineTop = rc.top;
                }
                else
                    Expect(rc.left == previous.right + along && rc.top == lineTop, where, "next in the line");
            }
            Expect(rc.Width() > area.Width() || rc.right <= area.right, where, "inside where it fits");
            for (const CRect& other : placed)
                Expect(!Overlap(rc, other), where, "flowed panels do not overlap");
            lineEnd = std::max(lineEnd, rc.bottom);
            placed.push_back(rc);
        }
    }

    /// The panes and the bar fill the container along its split axis, the panes keep their minimums
    /// where the space allows, and across it everything is anchored.
    void Split(R::CSplitContainer& split, const std::string& where)
    {
        const bool side = split.GetOrientation() == 1;
        R::CPanel& first = *split.m_pPanelA;
        R::CPanel& second = *split.m_pPanelB;
        R::CPanel& bar = *split.m_pSplitter;
        auto span = [side](const CRect& rc) {
            return side ? Span{rc.left, rc.right} : Span{rc.top, rc.bottom};
        };
        auto least = [side](const R::CPanel& panel) { return side ? panel.MinSize.cx : panel.MinSize.cy; };
        for (R::CPanel* pane : {&first, &second})
            Anchored(split, *pane, !side, where);
        const Span all = span(split), one = span(first), two = span(second);
        if (all.extent() < least(split))
        {
            // Too small to share: the margins alone placed the panes and the bar.
            for (R::CPanel* pane : {&first, &second})
                Anchored(split, *pane, side, where);
            Anchored(split, bar, true, where);
            Anchored(split, bar, false, where);
            return;
        }
        Expect(one.lo == all.lo && two.hi == all.hi, where, "the panes reach the container's ends");
        Expect(two.lo - one.hi == split.GetSplitterSize(), where, "the panes keep the bar's width apart");
        const CRect gap = side ? CRect(one.hi, split.top, two.lo, split.bottom)
                               : CRect(split.left, one.hi, split.right, two.lo);
        Expect(bar == gap, where, "the bar fills the gap across the whole container");
        const bool room = all.extent() >= least(first) + split.GetSplitterSize() + least(second);
        if (room || split.GetFixedPanel() != 2)
            Expect(two.extent() >= least(second), where, "pane 2 keeps its minimum");
        if (room || split.GetFixedPanel() == 2)
            Expect(one.extent() >= least(first), where, "pane 1 keeps its minimum");
    }

    std::map<const R::CPanel*, CRect> m_before;
};

TEST(CWndResizerExPanel, RandomPanelTreesKeepTheLayoutRulesAtEverySize)
{
    std::mt19937 random(1229);
    // Half the sizes are small, where the minimums and the splits' limits come into play.
    std::uniform_int_distribution<int> wide(0, 1200), narrow(0, 160);
    int failures = 0;
    for (int round = 0; round < 60; ++round)
    {
        const CRect start(0, 0, 300, 300);
        R::CPanel root(&start);
        Grow(random, root, 3);
        for (int trial = 0; trial < 8; ++trial)
        {
            RuleCheck check(root);
            auto& extent = trial % 2 ? narrow : wide;
            root.SetRect(0, 0, trial == 0 ? 0 : extent(random), trial == 1 ? 0 : extent(random));
            root.OnResized();
            check.Walk(root, "round " + std::to_string(round) + " trial " + std::to_string(trial) + " root");
            failures += check.failures;
        }
    }
    EXPECT_EQ(0, failures);
}

} // namespace
