// The pane tree on real controls: what the builders store, what the nodes answer, and where the
// resizing algorithm puts the controls, for the worked examples and for random trees.
#include "LayoutFixtures.h"

#include <KQMemoryManager.h>
#include <UILogic/LayoutMgr.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Mgr = CLayoutMgr;

/// A pane that shows its children to the test.
struct ProbePane : Mgr::CPane
{
    using CPane::CPane;
    // The pointer stays the pane's; the tests look through it and do not delete it.
    Mgr::CPaneBase* Child(INT_PTR i) const { return m_Children[i]; }
    INT_PTR Count() const { return m_Children.GetSize(); }
};

// GoogleTest builds a new fixture for each test, so control ids such as 101 can be used again from
// test to test without meeting an old window.
struct PaneTest : testing::Test
{
    // Declared before mgr, which takes its address. Members are destroyed in reverse order, so the
    // manager goes while the window still exists.
    kqtest::HostWindow host;
    Mgr mgr{&host};
    // The id is what the builders later look the control up by. The window is a child of host and
    // is destroyed with it, unless a test destroys it earlier.
    HWND Control(UINT id, const CRect& rc) { return kqtest::MakeControl(host, id, rc); }
};

TEST_F(PaneTest, BuildersStoreTheControlSizesAndTheLimitsFollowTheModeBits)
{
    Control(101, CRect(10, 10, 130, 34)); // 120 x 24
    ProbePane pane(&mgr, Mgr::HORIZONTAL, 0, 0);
    // Sizes of 0 and minimums of -1 leave the measuring to the builder, which is why the checks
    // below find the control's own 120 x 24.
    ASSERT_TRUE(pane.addItem(101u, 0, 0, 0, -1, -1));
    ASSERT_TRUE(pane.addItem(101u, Mgr::LAY_FIXED_HORZ | Mgr::LAY_FIXED_VERT, 0, 0, -1, -1));
    ASSERT_TRUE(pane.addItem(Mgr::paneNull, 0, 0, 0, -1, -1)); // a spacer keeps -1
    ASSERT_TRUE(pane.addGrowing());
    Mgr::CPaneBase* greedy = pane.Child(0);
    EXPECT_EQ(120, greedy->getMinConstrainHorz());
    EXPECT_EQ(24, greedy->getMinConstrainVert());
    EXPECT_EQ(-1, greedy->getMaxConstrainHorz());
    // -1 is the answer of a greedy node: it has no wish of its own, whatever length is offered.
    EXPECT_EQ(-1, greedy->getConstrainHorz(300));
    Mgr::CPaneBase* fixed = pane.Child(1);
    EXPECT_EQ(120, fixed->getMaxConstrainHorz());
    EXPECT_EQ(24, fixed->getConstrainVert(0));
    EXPECT_EQ(5, pane.Child(2)->getMinConstrainHorz()) << "a minimum of -1 reads as 5";
    EXPECT_EQ(5, pane.Child(3)->getMinConstrainHorz()) << "a growing spacer is 5 along the pane";
    EXPECT_EQ(0, pane.Child(3)->getMinConstrainVert()) << "and fixed at 0 across it";
    // The static_cast has no run-time check; it relies on child 2 being the CPaneItem that addItem
    // made for the null control.
    EXPECT_TRUE(static_cast<Mgr::CPaneItem*>(pane.Child(2))->isDummy());
}

TEST_F(PaneTest, AddPaneChecksTheOrientationAndStoresItsSizeInTheParent)
{
    Control(101, CRect(0, 0, 70, 20));
    ProbePane pane(&mgr, Mgr::HORIZONTAL, 0, 0);
    // A sub-pane must run across its parent, so horizontal in horizontal is refused. After the
    // refusal the caller still owns the node and has to delete it; after a success the parent owns
    // it.
    auto* same = new Mgr::CPane(&mgr, Mgr::HORIZONTAL, 0, 0);
    EXPECT_FALSE(pane.addPane(same, Mgr::LAY_FIXED_HORZ, 50));
    EXPECT_EQ(0, pane.Count());
    delete same;

    struct Case
    {
        UINT mode;
        int size;
        int offered;
        int expected;
    };
    // For the percent rows the answer depends on the length offered: 40 percent of 200 is 80, and
    // 3 percent counts as 5, which is 5 of 100. The fixed rows are offered 0 to show that the
    // offer plays no part, and a fixed size of 0 falls back to the minimum.
    const Case cases[] = {
        {Mgr::LAY_PERCENT_HORZ, 3, 100, 5}, // raised to 5 percent
        {Mgr::LAY_PERCENT_HORZ, 40, 200, 80},
        {Mgr::LAY_FIXED_HORZ, 0, 0, 80}, // the sub-pane's minimum width: 70 + 2 * margin 5
        {Mgr::LAY_FIXED_HORZ, 80, 0, 80},
    };
    for (const Case& c : cases)
    {
        // A new sub-pane for each row, as the parent keeps the accepted ones. It is vertical
        // because the parent is horizontal.
        auto* sub = new Mgr::CPane(&mgr, Mgr::VERTICAL, 0, 5);
        sub->addItem(101u, 0, 0, 0, -1, -1);
        ASSERT_TRUE(pane.addPane(sub, c.mode, c.size));
        EXPECT_EQ(c.expected, sub->getConstrainHorz(c.offered)) << c.mode << " " << c.size;
    }
}

TEST_F(PaneTest, PaneLimitsAddGapsAndMarginsAndAnEmptyPaneHasNoMaximum)
{
    Control(101, CRect(0, 0, 100, 30));
    Control(102, CRect(0, 0, 50, 44));
    // Along the pane the lengths add up: 100 + 50, one gap of 10 and two margins of 5 make 170.
    // Across it the tallest child counts, max(30, 44) plus the margins.
    ProbePane pane(&mgr, Mgr::HORIZONTAL, 10, 5);
    pane.addItem(101u, Mgr::LAY_FIXED_HORZ, 0, 0, -1, -1);
    pane.addItem(102u, Mgr::LAY_FIXED_HORZ, 0, 0, -1, -1);
    EXPECT_EQ(170, pane.getMinConstrainHorz());
    EXPECT_EQ(170, pane.getMaxConstrainHorz());
    EXPECT_EQ(44 + 10, pane.getMinConstrainVert());
    EXPECT_EQ(-1, pane.getMaxConstrainVert()) << "the heights are greedy";

    // With no children there is no pair to put a gap between, so the 10 expected below comes from
    // the two margins of 5 and not from the gap of 10.
    Mgr::CPane empty(&mgr, Mgr::VERTICAL, 10, 5);
    EXPECT_EQ(-1, empty.getMaxConstrainHorz());
    EXPECT_EQ(-1, empty.getMaxConstrainVert());
    EXPECT_EQ(10, empty.getMinConstrainHorz()) << "no children: the margins alone";
}

TEST_F(PaneTest, SpacersMeasureTheControls)
{
    Control(101, CRect(10, 10, 60, 30));
    Control(102, CRect(80, 10, 140, 30)); // 20 right of 101
    Control(103, CRect(30, 40, 90, 60));  // starts 30 left of 101's right edge
    ProbePane pane(&mgr, Mgr::HORIZONTAL, 0, 0);
    ASSERT_TRUE(pane.addItemSpaceBetween(101u, 102u));
    ASSERT_TRUE(pane.addItemSpaceBetween(101u, 103u));
    ASSERT_TRUE(pane.addItemSpaceLike(102u));
    EXPECT_EQ(10, pane.Child(0)->getMaxConstrainHorz());
    // 103 starts at 30, left of 101's right edge at 60, so the distance runs between the left
    // edges: 30 - 10 = 20.
    EXPECT_EQ(20, pane.Child(1)->getMaxConstrainHorz()) << "second.left - first.left";
    // The width of 102 itself, 140 - 80.
    EXPECT_EQ(60, pane.Child(2)->getMaxConstrainHorz());

    EXPECT_FALSE(pane.addItemSpaceBetween(101u, 999u)) << "a missing control appends nothing";
    EXPECT_FALSE(pane.addItemSpaceLike(999u));
    // Both refused calls returned before adding a node, so the three spacers from above are still
    // the only children.
    EXPECT_EQ(3, pane.Count());
}

TEST_F(PaneTest, ReUpdatePosTakesTheControlsNewSize)
{
    HWND button = Control(101, CRect(0, 0, 80, 20));
    ProbePane pane(&mgr, Mgr::VERTICAL, 0, 0);
    pane.addItem(101u, Mgr::LAY_FIXED_HORZ | Mgr::LAY_FIXED_VERT, 0, 0, -1, -1);
    ::MoveWindow(button, 0, 0, 130, 26, FALSE);
    // The item keeps the size it measured when it was added, so moving the window alone changes no
    // answer of the pane.
    EXPECT_EQ(80, pane.getMinConstrainHorz());
    // Called on the pane, it reaches the item below. Code that resizes a control itself needs this
    // call before the limits are right again.
    pane.ReUpdatePos();
    EXPECT_EQ(130, pane.getMinConstrainHorz());
    EXPECT_EQ(26, pane.getMinConstrainVert());
}

TEST_F(PaneTest, MissingControlsAndFramesAreSpacersAndNeverCrash)
{
    // A manager without a window cannot resolve any id, so the nodes below are built without a
    // control.
    Mgr windowless(nullptr);
    Mgr::CPane pane(&windowless, Mgr::HORIZONTAL, 0, 0);
    ASSERT_TRUE(pane.addItem(555u, 0, 7, 9, 11, 13));
    EXPECT_EQ(11, pane.getMinConstrainHorz()) << "the sizes stay as given";
    // Vertical, since addPane would refuse a frame with the pane's own orientation. The pane takes
    // it over, so the test does not delete it.
    auto* frame = new Mgr::CPaneCtrl(556u, &windowless, Mgr::VERTICAL, 0, 4, 12);
    ASSERT_TRUE(pane.addPane(frame, 0, 0));
    EXPECT_FALSE(pane.addItemSpaceBetween(1u, 2u));
    // resizeTo takes a non-const reference, so the rectangle has to be a named variable.
    CRect rc(0, 0, 100, 50);
    EXPECT_TRUE(pane.resizeTo(rc));
}

/// One row of a resizing example: controls laid out in a pane, with the cells expected.
struct Placement
{
    const char* name;
    Mgr::layOrientation orientation;
    // The gap lies between neighbours, the margin along all four sides of the area.
    int gap, margin;
    CRect area;
    std::vector<std::tuple<UINT, int, int>> children; ///< mode, size along (or percent), minimum along
    // One rectangle per child, in the order of children and in the host's client coordinates.
    std::vector<CRect> expected;
};

// The first row shows the plain case: 300 less two margins and two gaps of 5 and the fixed 100
// leaves 180, so the greedy children get 90 each, at 110 and 205. In the last row the fixed
// lengths and gaps already take 170 of 100 pixels; the greedy child still gets its minimum of 5,
// past the end of the area.
TEST_F(PaneTest, ResizeToPlacesTheControlsAsTheWorkedExamplesSay)
{
    using T = std::tuple<UINT, int, int>;
    const UINT fixedH = Mgr::LAY_FIXED_HORZ, percentH = Mgr::LAY_PERCENT_HORZ;
    // In the first percent correction 10 percent of 200 is 20 where 100 is needed. The sibling's
    // 60 can give 10 before reaching its minimum of 50, so the other 70 come from the greedy 120,
    // leaving 50. In the second, 30 pixels are missing and the sibling can spare 55, so it pays
    // them alone (60 to 30) and the greedy child keeps 120.
    const std::vector<Placement> examples = {
        {"fixed and two greedy",
         Mgr::HORIZONTAL,
         5,
         5,
         CRect(0, 0, 300, 40),
         {T{fixedH, 100, 5}, T{0, 0, 5}, T{0, 0, 5}},
         {CRect(5, 5, 105, 35), CRect(110, 5, 200, 35), CRect(205, 5, 295, 35)}},
        {"three greedy",
         Mgr::HORIZONTAL,
         0,
         0,
         CRect(0, 0, 100, 20),
         {T{0, 0, 5}, T{0, 0, 5}, T{0, 0, 5}},
         {CRect(0, 0, 33, 20), CRect(33, 0, 66, 20), CRect(66, 0, 100, 20)}},
        {"greedy with a minimum",
         Mgr::HORIZONTAL,
         0,
         0,
         CRect(0, 0, 100, 20),
         {T{0, 0, 60}, T{0, 0, 5}, T{0, 0, 5}},
         {CRect(0, 0, 60, 20), CRect(60, 0, 79, 20), CRect(79, 0, 100, 20)}},
        {"two halves",
         Mgr::HORIZONTAL,
         10,
         0,
         CRect(0, 0, 210, 20),
         {T{percentH, 50, 5}, T{percentH, 50, 5}},
         {CRect(0, 0, 100, 20), CRect(110, 0, 210, 20)}},
        {"stacked mirror",
         Mgr::VERTICAL,
         5,
         5,
         CRect(0, 0, 40, 300),
         {T{Mgr::LAY_FIXED_VERT, 100, 5}, T{0, 0, 5}, T{0, 0, 5}},
         {CRect(5, 5, 35, 105), CRect(5, 110, 35, 200), CRect(5, 205, 35, 295)}},
        {"percent below its minimum takes from greedy space",
         Mgr::HORIZONTAL,
         0,
         0,
         CRect(0, 0, 200, 20),
         {T{percentH, 10, 100}, T{percentH, 30, 50}, T{0, 0, 5}},
         {CRect(0, 0, 100, 20), CRect(100, 0, 150, 20), CRect(150, 0, 200, 20)}},
        {"percent below its minimum takes from its percent siblings",
         Mgr::HORIZONTAL,
         0,
         0,
         CRect(0, 0, 200, 20),
         {T{percentH, 10, 50}, T{percentH, 30, 5}, T{0, 0, 5}},
         {CRect(0, 0, 50, 20), CRect(50, 0, 80, 20), CRect(80, 0, 200, 20)}},
        {"fixed children overflow a small cell",
         Mgr::HORIZONTAL,
         5,
         0,
         CRect(0, 0, 100, 20),
         {T{fixedH, 80, 5}, T{fixedH, 80, 5}, T{0, 0, 5}},
         {CRect(0, 0, 80, 20), CRect(85, 0, 165, 20), CRect(170, 0, 175, 20)}},
    };
    // Runs on over all the examples, so each control gets an id of its own.
    UINT id = 200;
    for (const Placement& example : examples)
    {
        Mgr::CPane pane(&mgr, example.orientation, example.gap, example.margin);
        std::vector<HWND> controls;
        for (const auto& [mode, size, minimum] : example.children)
        {
            // size and minimum are given along the pane; this flag decides whether they go into
            // the x or the y arguments. Across the pane the size is 10 and the minimum 0, so that
            // the across direction does not disturb the row's numbers.
            const bool horz = example.orientation == Mgr::HORIZONTAL;
            // A fixed control keeps its own length in its cell, so it is made that long.
            const int own = (mode & (Mgr::LAY_FIXED_HORZ | Mgr::LAY_FIXED_VERT)) ? size : 10;
            controls.push_back(Control(++id, horz ? CRect(0, 0, own, 10) : CRect(0, 0, 10, own)));
            pane.addItem(id, mode, horz ? size : 10, horz ? 10 : size, horz ? minimum : 0,
                         horz ? 0 : minimum);
        }
        // A copy, because resizeTo wants a modifiable rectangle and the examples are const.
        CRect rc = example.area;
        EXPECT_TRUE(pane.resizeTo(rc));
        for (size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(example.expected[i], kqtest::RectInParent(controls[i]))
                << example.name << " child " << i;
        for (HWND control : controls)
            ::DestroyWindow(control);
    }
}

TEST_F(PaneTest, FixedControlsAlignInTheirCells)
{
    struct Case
    {
        UINT bits;
        CRect expected;
    };
    const UINT fixed = Mgr::LAY_FIXED_HORZ | Mgr::LAY_FIXED_VERT;
    // The cell is 200 x 60 and the control 80 x 20. The far bit alone puts it at 200 - 80 = 120 or
    // 60 - 20 = 40; near and far bits together centre it, at (200 - 80) / 2 = 60 or (60 - 20) / 2
    // = 20. A fill bit overrides the fixed size in its direction, and no bits at all mean left and
    // top.
    const Case cases[] = {
        {0, CRect(0, 0, 80, 20)},
        {Mgr::LAY_ALIGN_LEFT | Mgr::LAY_ALIGN_RIGHT, CRect(60, 0, 140, 20)},
        {Mgr::LAY_ALIGN_RIGHT, CRect(120, 0, 200, 20)},
        {Mgr::LAY_FILL_HORZ, CRect(0, 0, 200, 20)},
        {Mgr::LAY_ALIGN_BOTTOM, CRect(0, 40, 80, 60)},
        {Mgr::LAY_ALIGN_TOP | Mgr::LAY_ALIGN_BOTTOM, CRect(0, 20, 80, 40)},
        {Mgr::LAY_FILL_VERT | Mgr::LAY_ALIGN_RIGHT, CRect(120, 0, 200, 60)},
    };
    for (const Case& c : cases)
    {
        HWND control = Control(301, CRect(0, 0, 80, 20));
        CRect rc(0, 0, 200, 60);
        // The item stands alone on the stack, without a pane that would own it. FromHandle gives a
        // temporary CWnd object of MFC, which must not be stored for later use.
        Mgr::CPaneItem item(CWnd::FromHandle(control), &mgr, fixed | c.bits, 0, 0, -1, -1);
        EXPECT_TRUE(item.resizeTo(rc));
        EXPECT_EQ(c.expected, kqtest::RectInParent(control)) << c.bits;
        ::DestroyWindow(control);
    }
    Mgr::CPaneItem spacer(Mgr::paneNull, &mgr, 0, 10, 10, 0, 0);
    CRect rc(0, 0, 50, 50);
    EXPECT_TRUE(spacer.resizeTo(rc));
}

/// The rectangle that each node of a tree was handed by the last layout.
using Cells = std::map<const Mgr::CPaneBase*, CRect>;

/// A control (or spacer) that notes the cell it is handed.
struct CellItem : Mgr::CPaneItem
{
    // One map is shared by the whole tree and held by reference, so it must outlive the nodes.
    Cells& cells;
    CellItem(Cells& c, CWnd* control, Mgr* mgr, UINT mode, int sizeX, int sizeY, int minX, int minY)
        : CPaneItem(control, mgr, mode, sizeX, sizeY, minX, minY), cells(c)
    {
    }
    // The cell is noted before the base class runs, so the map has the rectangle as it was handed
    // over, even if the base changes rc, which it gets by reference.
    bool resizeTo(CRect& rc) override
    {
        cells[this] = rc;
        return CPaneItem::resizeTo(rc);
    }
    // Null for a spacer, which the checks use to pass it over.
    HWND Control() const { return m_hwndCtrl; }
};

/// A pane that notes the cell it is handed and shows its set-up to the checks.
struct CellPane : Mgr::CPane
{
    Cells& cells;
    CellPane(Cells& c, Mgr* mgr, Mgr::layOrientation orientation, int gap, int margin)
        : CPane(mgr, orientation, gap, margin), cells(c)
    {
    }
    // Noted before the base class places the children; their own overrides then add their cells to
    // the same map during that call.
    bool resizeTo(CRect& rc) override
    {
        cells[this] = rc;
        return CPane::resizeTo(rc);
    }
    // A copy of the pointers, not of the nodes. An empty array gives an empty range and so an
    // empty vector.
    std::vector<Mgr::CPaneBase*> Children() const
    {
        return std::vector<Mgr::CPaneBase*>(m_Children.GetData(),
                                            m_Children.GetData() + m_Children.GetSize());
    }
    int Gap() const { return m_sizeGap; }
    int Margin() const { return m_sizeMargin; }
};

/// Builds a random tree of depth up to `depth` below pane; every item but the spacers gets a real control.
void Grow(std::mt19937& random, Mgr& mgr, CellPane& pane, CWnd& host, UINT& id, int depth)
{
    // kind decides what a child becomes: 0 and 1 a sub-pane while depth lasts, 2 a spacer, 3 to 9
    // a control. At depth 0 the sub-pane branch is closed and 0 to 2 all give spacers, which ends
    // the recursion.
    std::uniform_int_distribution<int> count(0, 5), kind(0, 9), size(0, 120), percent(0, 100), bits(0, 63);
    const int n = count(random);
    for (int i = 0; i < n; ++i)
    {
        const int k = kind(random);
        const bool horz = pane.getOrientation() == Mgr::HORIZONTAL;
        if (k < 2 && depth > 0)
        {
            // The orientation is turned at each level, as addPane refuses a sub-pane that runs
            // like its parent.
            auto* sub = new CellPane(pane.cells, &mgr, horz ? Mgr::VERTICAL : Mgr::HORIZONTAL,
                                     size(random) % 8, size(random) % 8);
            Grow(random, mgr, *sub, host, id, depth - 1);
            const UINT modes[] = {0, horz ? Mgr::LAY_FIXED_HORZ : Mgr::LAY_FIXED_VERT,
                                  horz ? Mgr::LAY_PERCENT_HORZ : Mgr::LAY_PERCENT_VERT};
            pane.addPane(sub, modes[k % 3], size(random));
        }
        else if (k < 3) // a growing spacer: greedy along the pane, nothing across it
            pane.addPane(new CellItem(pane.cells, Mgr::paneNull, &mgr,
                                      horz ? Mgr::LAY_FIXED_VERT : Mgr::LAY_FIXED_HORZ, 0, 0, 0, 0));
        else
        {
            // Ids are handed out without holes, across all the levels, through the shared
            // reference. The caller relies on that when it visits the controls from 1001 up to the
            // last id. The added 1 keeps both sides above zero.
            HWND control = kqtest::MakeControl(host, ++id, CRect(0, 0, 1 + size(random), 1 + size(random)));
            // k is 3 to 9 here, so k % 6 reaches each of the six modes, LAY_FIXED_VERT twice (for
            // 3 and 9).
            const UINT modes[] = {0,
                                  Mgr::LAY_FIXED_HORZ,
                                  Mgr::LAY_PERCENT_HORZ,
                                  Mgr::LAY_FIXED_VERT,
                                  Mgr::LAY_PERCENT_VERT | Mgr::LAY_FIXED_HORZ,
                                  Mgr::LAY_PERCENT_HORZ | Mgr::LAY_PERCENT_VERT};
            // Six random bits, moved to the bits 4 to 9 of the mode, so the alignment and fill
            // flags occur in all combinations.
            const UINT align = static_cast<UINT>(bits(random)) << 4; // alignment and fill bits
            // The same number serves as a length or as a percentage, depending on the mode. The
            // minimums run from -1 to 119, and so include the -1 that leaves the measuring to the
            // builder.
            pane.addPane(new CellItem(pane.cells, CWnd::FromHandle(control), &mgr, modes[k % 6] | align,
                                      percent(random), percent(random), size(random) - 1, size(random) - 1));
        }
    }
}

/// Checks the rules of the pane layout on a tree just laid out, from the cells its nodes were
/// handed and the sizes its controls had before. Reports the first few breaks and counts them all.
class CellCheck
{
public:
    // The cells are held by reference and must live as long as the check; the sizes are moved in.
    // They have to be taken before the layout, as it overwrites the very sizes that fixed controls
    // should keep.
    CellCheck(const Cells& cells, std::map<HWND, CSize> sizesBefore)
        : m_cells(cells), m_before(std::move(sizesBefore))
    {
    }
    // Checks a pane first and then its children, depth first. The path grows by the child's index,
    // so "root/2/0" is the first child of the third child of the root.
    void Walk(CellPane& pane, const std::string& where)
    {
        const auto cell = m_cells.find(&pane);
        // Without a cell there is nothing to compare, so the walk skips this whole subtree after
        // reporting it once.
        if (!Expect(cell != m_cells.end(), where, "every node is handed a cell"))
            return;
        Pane(pane, cell->second, where);
        int i = 0;
        for (Mgr::CPaneBase* child : pane.Children())
        {
            const std::string at = where + "/" + std::to_string(i++);
            // The dynamic type decides between descending and checking a control. An item without
            // a cell is passed over, because Pane has already reported it.
            if (auto* sub = dynamic_cast<CellPane*>(child))
                Walk(*sub, at);
            else if (auto* item = dynamic_cast<CellItem*>(child); item != nullptr && m_cells.count(item) != 0)
                Control(*item, m_cells.at(item), at);
        }
    }
    // Counts past the ten that are printed, so the caller can add up the true number.
    int failures = 0;

private:
    /// One axis of a rectangle.
    struct Axis
    {
        // Lets the rules be written once: true reads left, right and the horizontal limits, false
        // top, bottom and the vertical ones.
        bool horz;
        int Lo(const CRect& rc) const { return static_cast<int>(horz ? rc.left : rc.top); }
        int Hi(const CRect& rc) const { return static_cast<int>(horz ? rc.right : rc.bottom); }
        UINT Fixed() const { return horz ? Mgr::LAY_FIXED_HORZ : Mgr::LAY_FIXED_VERT; }
        UINT Percent() const { return horz ? Mgr::LAY_PERCENT_HORZ : Mgr::LAY_PERCENT_VERT; }
        int Preferred(Mgr::CPaneBase& node, int offered) const
        {
            return horz ? node.getConstrainHorz(offered) : node.getConstrainVert(offered);
        }
        int Min(Mgr::CPaneBase& node) const
        {
            return horz ? node.getMinConstrainHorz() : node.getMinConstrainVert();
        }
        int Max(Mgr::CPaneBase& node) const
        {
            return horz ? node.getMaxConstrainHorz() : node.getMaxConstrainVert();
        }
    };

    bool Expect(bool holds, const std::string& where, const char* rule)
    {
        // The count goes up only when the rule fails, thanks to the short circuit, and stays apart
        // from the printing limit.
        if (!holds && ++failures <= 10)
            ADD_FAILURE() << where << ": " << rule;
        // Handed back so that a caller can stop where later checks would need what is missing.
        return holds;
    }
    static bool Within(int size, int minimum, int maximum)
    {
        // A maximum of -1 means no upper limit, as the nodes report it for greedy directions.
        return size >= minimum && (maximum == -1 || size <= maximum);
    }

    /// The children's cells follow each other along the pane, a gap apart, inside its margins
    /// across it; fixed children get their size, the others at least their minimum; where no limit
    /// intervenes, percent children get their share of what the fixed ones left and the greedy
    /// ones share the rest, filling the pane.
    void Pane(CellPane& pane, const CRect& rc, const std::string& where)
    {
        const Axis along{pane.getOrientation() == Mgr::HORIZONTAL}, across{!along.horz};
        const std::vector<Mgr::CPaneBase*> children = pane.Children();
        const int g = pane.Gap(), m = pane.Margin(), n = static_cast<int>(children.size());
        // pos is where the next cell should start: first after the leading margin, then one gap
        // past the end of the previous cell.
        int pos = along.Lo(rc) + m, fixedSum = 0;
        std::vector<int> sizes;
        for (Mgr::CPaneBase* child : children)
        {
            const auto found = m_cells.find(child);
            if (!Expect(found != m_cells.end(), where, "every child is handed a cell"))
                return;
            const CRect& cell = found->second;
            Expect(across.Lo(cell) == across.Lo(rc) + m && across.Hi(cell) == across.Hi(rc) - m, where,
                   "a cell spans the pane across, less the margins");
            Expect(along.Lo(cell) == pos, where, "cells follow each other in order, a gap apart");
            const int size = along.Hi(cell) - along.Lo(cell);
            if (child->modeResize() & along.Fixed())
            {
                // Offering 0 is enough, since a fixed node answers with its own length whatever it
                // is offered.
                Expect(size == along.Preferred(*child, 0), where, "a fixed child gets its size");
                fixedSum += size;
            }
            else
                Expect(size >= along.Min(*child), where, "a child gets at least its minimum");
            sizes.push_back(size);
            // Continues from the cell's real end and not from a computed one, so one wrong size is
            // not reported again as a wrong position of all the cells behind it.
            pos = along.Hi(cell) + g;
        }
        // With no children the (n - 1) gaps below would count as minus one gap.
        if (n == 0)
            return;
        // What the fixed children, gaps and margins leave for the others: in the first worked
        // example 300 - 10 - 10 - 100 = 180. It stops at 0 when they need more than there is.
        const int base = std::max(along.Hi(rc) - along.Lo(rc) - (n - 1) * g - 2 * m - fixedSum, 0);
        int rest = base;
        std::vector<size_t> percent, greedy;
        for (size_t i = 0; i < children.size(); ++i)
        {
            const UINT mode = children[i]->modeResize();
            // The fixed bit wins over the percent bit; a child with neither is greedy.
            if (!(mode & along.Fixed()))
                (mode & along.Percent() ? percent : greedy).push_back(i);
        }
        // Must run over all the percent children before any is checked, because one child outside
        // its limits changes the sizes of its siblings too.
        for (size_t i : percent)
            if (!Within(along.Preferred(*children[i], base), along.Min(*children[i]),
                        along.Max(*children[i])))
                return; // a correction follows: no exact claim
        for (size_t i : percent)
        {
            const int want = along.Preferred(*children[i], base);
            Expect(sizes[i] == want, where, "a percent child gets its share of what the fixed ones left");
            rest -= want;
        }
        // Percentages can add up to more than 100, which makes rest negative; then the greedy
        // children have nothing to share.
        if (greedy.empty() || rest < 0)
            return;
        for (size_t served = 0; served < greedy.size(); ++served)
        {
            Mgr::CPaneBase& child = *children[greedy[served]];
            // Dividing by the children still to be served passes the rounding on to the later
            // ones: 100 over three gives 33, then 67 / 2 = 33, then 34, with no pixel lost.
            const int share = rest / static_cast<int>(greedy.size() - served);
            // A share outside the limits means that the layout corrects the sizes, and whether the
            // pane is then filled depends on that correction.
            if (!Within(share, along.Min(child), along.Max(child)))
                return;
            rest -= share;
        }
        // pos is already one gap past the last cell, so that gap is taken off before comparing
        // with the trailing margin.
        Expect(pos - g == along.Hi(rc) - m, where, "the greedy children fill the pane");
    }

    /// A control fills its cell, except along a fixed direction without the fill bit, where it keeps
    /// its size at the start, the middle or the end of its cell as its alignment bits say.
    void Control(CellItem& item, const CRect& cell, const std::string& where)
    {
        HWND control = item.Control();
        if (control == nullptr || cell.Width() < 0 || cell.Height() < 0)
            return; // a spacer moves nothing; a window cannot take a negative size
        const CRect now = kqtest::RectInParent(control);
        // at() throws for a window that is missing from the snapshot, so the caller must have
        // recorded all the controls.
        const CSize own = m_before.at(control);
        const UINT mode = item.modeResize();
        for (const Axis axis : {Axis{true}, Axis{false}})
        {
            const UINT fill = axis.horz ? Mgr::LAY_FILL_HORZ : Mgr::LAY_FILL_VERT;
            const UINT nearBit = axis.horz ? Mgr::LAY_ALIGN_LEFT : Mgr::LAY_ALIGN_TOP;
            const UINT farBit = axis.horz ? Mgr::LAY_ALIGN_RIGHT : Mgr::LAY_ALIGN_BOTTOM;
            const int lo = axis.Lo(cell), hi = axis.Hi(cell), length = axis.horz ? own.cx : own.cy;
            // In these cases the old length has no say, so the control's edges must be those of
            // the cell.
            if (!(mode & axis.Fixed()) || (mode & fill))
            {
                Expect(axis.Lo(now) == lo && axis.Hi(now) == hi, where, "the control fills its cell");
                continue;
            }
            // In a cell from 0 to 200 a length of 80 starts at 0 without the far bit, at 60 with
            // both bits and at 120 with the far bit alone. A control longer than its cell gets a
            // start before lo in the last two cases.
            const int start = (mode & farBit) == 0 ? lo
                              : (mode & nearBit)   ? lo + (hi - lo - length) / 2
                                                   : hi - length;
            Expect(axis.Lo(now) == start && axis.Hi(now) == start + length, where,
                   "a fixed control keeps its size where its alignment puts it");
        }
    }

    const Cells& m_cells;
    std::map<HWND, CSize> m_before;
};

TEST_F(PaneTest, RandomTreesKeepTheLayoutRulesAtEverySizeAndFreeTheirNodes)
{
    // Taken before the first node is made, so that the final comparison covers the nodes of all
    // the rounds.
    const size_t live = CKQMemoryManager::Instance()->GetLiveCount();
    // A fixed seed repeats the same trees on each run, so a reported round and trial can be looked
    // at again.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> extent(0, 900);
    int failures = 0;
    for (int round = 0; round < 40; ++round)
    {
        UINT id = 1000;
        // Declared before root, because the nodes hold references to it and must be destroyed
        // first.
        Cells cells;
        auto root = std::make_unique<CellPane>(cells, &mgr, round % 2 ? Mgr::VERTICAL : Mgr::HORIZONTAL,
                                               round % 7, round % 5);
        Grow(random, mgr, *root, host, id, 3);
        for (int trial = 0; trial < 10; ++trial)
        {
            std::map<HWND, CSize> sizes;
            // Recorded anew for each trial, as the previous layout has already changed the
            // controls.
            for (UINT child = 1001; child <= id; ++child)
                sizes[::GetDlgItem(host, child)] = kqtest::RectInParent(::GetDlgItem(host, child)).Size();
            // Without this a cell from the trial before would hide a node that the present layout
            // skipped.
            cells.clear();
            // The first trial has no width and the second no height, so each tree also meets the
            // smallest areas, where margins and minimums exceed the room.
            const int w = trial == 0 ? 0 : extent(random), h = trial == 1 ? 0 : extent(random);
            CRect rc(0, 0, w, h);
            root->resizeTo(rc);
            CellCheck check(cells, std::move(sizes));
            check.Walk(*root, "round " + std::to_string(round) + " trial " + std::to_string(trial) + " root");
            failures += check.failures;
            EXPECT_GE(root->getMinConstrainHorz(), 0);
        }
        // The tree goes before its controls are destroyed and before the live count is read at the
        // end; a node still alive there would count as leaked.
        root.reset();
        for (UINT child = 1001; child <= id; ++child)
            ::DestroyWindow(::GetDlgItem(host, child));
    }
    EXPECT_EQ(0, failures);
    EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount()) << "every node was registered and freed";
}

TEST_F(PaneTest, ManyTinyGreedySharesStillEndTheCorrection)
{
    // Eleven greedy children in 220 pixels, the first needing 26: the other ten must give up 6
    // pixels, and each proportional share (6 * 20 / 200) truncates to 0. The rest is served whole.
    Mgr::CPane pane(&mgr, Mgr::HORIZONTAL, 0, 0);
    std::vector<HWND> controls;
    for (UINT i = 0; i < 11; ++i)
    {
        controls.push_back(Control(400 + i, CRect(0, 0, 5, 5)));
        // The minimums are given as 0, since -1 would stand for the control's own 5 pixels.
        pane.addItem(400 + i, 0, 0, 0, i == 0 ? 26 : 0, 0);
    }
    CRect rc(0, 0, 220, 10);
    EXPECT_TRUE(pane.resizeTo(rc));
    int total = 0;
    for (HWND control : controls)
        total += kqtest::RectInParent(control).Width();
    EXPECT_EQ(26, kqtest::RectInParent(controls[0]).Width());
    // The second child pays the whole 6 that truncation left over (20 - 6 = 14), and the others
    // keep 20: 26 + 14 + 9 * 20 = 220.
    EXPECT_EQ(14, kqtest::RectInParent(controls[1]).Width());
    EXPECT_EQ(20, kqtest::RectInParent(controls[2]).Width());
    EXPECT_EQ(220, total);
}

TEST_F(PaneTest, CorrectionsThatRunOutOfRoomEndWithEveryChildAtLeastAtItsMinimum)
{
    // Greedy: 27, 27, 28 planned in 82 pixels; the middle child needs 64, and the others fall to
    // their minimums (19, 17) until the pool sum is 0: the sizes stand at the minimums.
    // Percent: 69 %, 0 % and 94 % of 115 against minimums 63, 55, 63: the shares overshoot back and
    // forth round the minimums; the correction must still end.
    struct Case
    {
        UINT mode;
        int extent;
        std::vector<std::pair<int, int>> children; // minimum, percent
        std::vector<int> expected;                 // widths, empty when only the minimums count
    };
    // In both rows the minimums exceed the extent, 19 + 64 + 17 = 100 against 82 and 63 + 55 + 63
    // = 181 against 115, so the children must run past the area. The second row has no expected
    // widths, as only the lower bounds are claimed for it.
    const Case cases[] = {
        {0, 82, {{19, 0}, {64, 0}, {17, 0}}, {19, 64, 17}},
        {Mgr::LAY_PERCENT_HORZ, 115, {{63, 69}, {55, 0}, {63, 94}}, {}},
    };
    for (const Case& c : cases)
    {
        Mgr::CPane pane(&mgr, Mgr::HORIZONTAL, 0, 0);
        std::vector<HWND> controls;
        for (size_t i = 0; i < c.children.size(); ++i)
        {
            const UINT id = 450 + static_cast<UINT>(i);
            controls.push_back(Control(id, CRect(0, 0, 5, 5)));
            // The second number of the pair goes in as the width, which the percent mode reads as
            // a percentage; in the greedy row it is 0.
            pane.addItem(id, c.mode, c.children[i].second, 0, c.children[i].first, 0);
        }
        CRect rc(0, 0, c.extent, 10);
        EXPECT_TRUE(pane.resizeTo(rc));
        for (size_t i = 0; i < controls.size(); ++i)
        {
            const int width = kqtest::RectInParent(controls[i]).Width();
            // Checked for both rows; that the loop is reached at all shows that the correction
            // came to an end.
            EXPECT_GE(width, c.children[i].first) << c.extent << " child " << i;
            if (!c.expected.empty())
            {
                EXPECT_EQ(c.expected[i], width) << c.extent << " child " << i;
            }
            ::DestroyWindow(controls[i]);
        }
    }
}

} // namespace
