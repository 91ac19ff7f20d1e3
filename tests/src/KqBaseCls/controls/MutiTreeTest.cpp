// The tri-state tree driven by real clicks (with and without Shift) and by its bulk operations.
#include "ControlTestHost.h"

#include <KqBaseCls/controls/KqMutiTreeCtrl.h>

#include <windowsx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using kqtest::CControlHost;
using State = CKqMutiTreeCtrl::ESelectStatus;

/// Records the tree's selection changes if they reach the parent's message map.
class CTreeHost : public CControlHost
{
public:
    int m_selectionChanges = 0;

protected:
    afx_msg void OnTreeSelChanged(NMHDR*, LRESULT* result)
    {
        ++m_selectionChanges;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeHost, CControlHost)
    ON_NOTIFY(TVN_SELCHANGED, 7, OnTreeSelChanged)
END_MESSAGE_MAP()

/// Counts the presses that the tree has handled, so that a test knows when its real click has arrived.
class CProbeTree : public CKqMutiTreeCtrl
{
public:
    int m_pressesHandled = 0;
    bool m_shiftAtPress = false;
    CPoint m_lastMove{-1, -1};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN)
            m_shiftAtPress = (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
        const LRESULT result = CKqMutiTreeCtrl::WindowProc(message, wParam, lParam);
        if (message == WM_LBUTTONDOWN)
            ++m_pressesHandled;
        if (message == WM_MOUSEMOVE)
            m_lastMove = CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return result;
    }
};

class MutiTreeTest : public testing::Test
{
protected:
    static constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    static constexpr UINT kTreeId = 7;
    const CRect kPlace{10, 10, 330, 290};

    void SetUp() override
    {
        MakeTree(m_host);
        TakeTheDisplaysKeyState();
    }
    void MakeTree(CWnd& host) { ASSERT_TRUE(m_tree.Create(kStyle, kPlace, &host, kTreeId)); }
    /// A tree window of the system's class in the host, bound to no object.
    HWND RawTree()
    {
        return ::CreateWindowExW(0, WC_TREEVIEWW, L"", kStyle, kPlace.left, kPlace.top, kPlace.Width(),
                                 kPlace.Height(), m_host.m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(kTreeId)),
                                 nullptr, nullptr);
    }
    int StateImageCount()
    {
        return ImageList_GetImageCount(
            reinterpret_cast<HIMAGELIST>(m_tree.SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL)));
    }
    /// When the pointer enters the host, the system takes the key state from the display, which knows
    /// nothing of keys sent as input, and it may do so late. Enter it once with Shift sent down and wait
    /// until Shift is up again: from then on every earlier event of the display has been handled, and
    /// moves inside the host leave the keys alone.
    void TakeTheDisplaysKeyState()
    {
        kqtest::MoveMouse({700, 700});
        kqtest::PumpPending();
        SendShift(true);
        ASSERT_TRUE(kqtest::PumpUntil(ShiftDown));
        kqtest::MoveMouse(kqtest::CentreOf(m_tree.m_hWnd));
        ASSERT_TRUE(kqtest::PumpUntil([] { return !ShiftDown(); })) << "the display's key state has come";
        SendShift(false);
        kqtest::PumpPending();
    }
    static bool ShiftDown() { return (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }
    static void SendShift(bool down)
    {
        INPUT key{};
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_SHIFT;
        key.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        ::SendInput(1, &key, sizeof(INPUT));
    }
    void Build()
    {
        m_root = m_tree.InsertOwnItem(TVI_ROOT, L"一层", 1);
        m_wall = m_tree.InsertOwnItem(m_root, L"墙", 2);
        for (const wchar_t* name : {L"墙1", L"墙2", L"墙3", L"墙4", L"墙5"})
            m_leaves.push_back(m_tree.InsertOwnItem(m_wall, name, 3));
        m_beam = m_tree.InsertOwnItem(m_root, L"梁", 4);
        m_beamChild = m_tree.InsertOwnItem(m_beam, L"梁1", 5);
        m_fixed = m_tree.InsertOwnItem(m_root, L"模板支架", 6);
        m_fixedChild = m_tree.InsertOwnItem(m_fixed, L"支架1", 7);
        m_second = m_tree.InsertOwnItem(TVI_ROOT, L"二层", 8);
        m_secondFixed = m_tree.InsertOwnItem(m_second, L"模板支架", 9);
        for (HTREEITEM item : {m_root, m_wall, m_beam, m_fixed, m_second})
            m_tree.Expand(item, TVE_EXPAND);
        kqtest::PumpPending();
    }
    State StateOf(HTREEITEM item) { return m_tree.GetMutiTreeItemState(item); }
    /// Clicks an item's label (Shift held when asked).
    /// Successive clicks alternate between two points of the label, so that none is taken for a double click.
    void ClickLabel(HTREEITEM item, bool shift = false)
    {
        CRect label;
        m_tree.GetItemRect(item, &label, TRUE);
        m_leftEnd = !m_leftEnd;
        ClickAt(CPoint(m_leftEnd ? label.left + 2 : label.left + 10, label.CenterPoint().y), shift);
    }
    bool m_leftEnd = false;
    /// Clicks a client point (Shift held when asked) and waits until the tree has handled the press, so
    /// that what the click did, or did not do, can be checked at once.
    void ClickAt(CPoint client, bool shift = false)
    {
        CPoint screen = client;
        m_tree.ClientToScreen(&screen);
        kqtest::MoveMouse(screen);
        EXPECT_TRUE(kqtest::PumpUntil([&] { return m_tree.m_lastMove == client; }))
            << "the move reaches the tree";
        if (shift)
        {
            // The display's own key state, when it comes late, takes back a Shift sent as input: send it
            // again until it holds.
            bool down = false;
            for (int attempt = 0; attempt < 3 && !down; ++attempt)
            {
                SendShift(true);
                down = kqtest::PumpUntil(ShiftDown, 1500);
            }
            EXPECT_TRUE(down) << "Shift is down";
        }
        const int pressesBefore = m_tree.m_pressesHandled;
        INPUT press[2] = {};
        press[0].type = press[1].type = INPUT_MOUSE;
        press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        ::SendInput(2, press, sizeof(INPUT));
        EXPECT_TRUE(kqtest::PumpUntil([&] { return m_tree.m_pressesHandled > pressesBefore; }))
            << "the click reaches the tree";
        EXPECT_EQ(shift, m_tree.m_shiftAtPress) << "the press saw Shift as it was sent";
        if (shift)
        {
            SendShift(false);
            EXPECT_TRUE(kqtest::PumpUntil([] { return !ShiftDown(); })) << "Shift is up again";
        }
    }
    /// The client point of an item's expand button, found by hit testing along its row.
    CPoint ButtonOf(HTREEITEM item)
    {
        CRect row;
        m_tree.GetItemRect(item, &row, FALSE);
        for (int x = 0; x < row.right; ++x)
        {
            UINT flags = 0;
            if (m_tree.HitTest(CPoint(x, row.CenterPoint().y), &flags) == item && (flags & TVHT_ONITEMBUTTON))
                return CPoint(x, row.CenterPoint().y);
        }
        ADD_FAILURE() << "no expand button";
        return {};
    }

    CTreeHost m_host;
    CProbeTree m_tree;
    HTREEITEM m_root = nullptr, m_wall = nullptr, m_beam = nullptr, m_beamChild = nullptr, m_fixed = nullptr;
    HTREEITEM m_fixedChild = nullptr, m_second = nullptr, m_secondFixed = nullptr;
    std::vector<HTREEITEM> m_leaves;
};

TEST_F(MutiTreeTest, BulkOperationsWaitForTheStateImagesAndSpareTheFixedBranchOfTheFirstRoot)
{
    HTREEITEM plain = m_tree.InsertItem(L"普通", 0, 0);
    m_tree.SelectAllItems(State::eChecked);
    m_tree.SelectVrelItems(State::eChecked);
    EXPECT_EQ(State::eUnchecked, StateOf(plain)) << "a plain tree until the state images are installed";
    m_tree.DeleteAllItems();

    Build();
    EXPECT_EQ(3, StateImageCount());
    EXPECT_EQ(DWORD_PTR(6), m_tree.GetItemData(m_fixed));
    m_tree.SelectVrelItems(State::eChecked);
    for (HTREEITEM item : {m_root, m_wall, m_leaves[0], m_beamChild, m_second, m_secondFixed})
        EXPECT_EQ(State::eChecked, StateOf(item)) << std::wstring(m_tree.GetItemText(item));
    EXPECT_EQ(State::eUnchecked, StateOf(m_fixed));
    EXPECT_EQ(State::eUnchecked, StateOf(m_fixedChild));
    m_tree.SelectAllItems(State::eUnchecked);
    EXPECT_EQ(State::eUnchecked, StateOf(m_secondFixed));
}

TEST_F(MutiTreeTest, ClicksToggleSubtreesAndAncestorsFollowTheirChildren)
{
    Build();
    ClickLabel(m_root);
    for (HTREEITEM item : {m_root, m_wall, m_leaves[4], m_beamChild, m_fixedChild})
        EXPECT_EQ(State::eChecked, StateOf(item));

    ClickLabel(m_leaves[1]);
    EXPECT_EQ(State::eUnchecked, StateOf(m_leaves[1]));
    EXPECT_EQ(State::ePartial, StateOf(m_wall));
    EXPECT_EQ(State::ePartial, StateOf(m_root)) << "every higher ancestor is partly checked";
    ClickLabel(m_leaves[1]);
    EXPECT_EQ(State::eChecked, StateOf(m_wall));
    EXPECT_EQ(State::eChecked, StateOf(m_root)) << "the rule climbs on";

    m_tree.SetItemSelect(m_beamChild, 0);
    EXPECT_EQ(State::ePartial, StateOf(m_root));
    ClickLabel(m_root);
    EXPECT_EQ(State::eChecked, StateOf(m_root)) << "a partly checked item becomes checked";
    EXPECT_EQ(State::eChecked, StateOf(m_beamChild));

    ClickAt(ButtonOf(m_beam));
    EXPECT_EQ(State::eChecked, StateOf(m_beam)) << "the expand button toggles nothing";
    ASSERT_NE(nullptr, m_tree.GetSelectedItem()) << "the clicks moved the selection";
    EXPECT_EQ(0, m_host.m_selectionChanges) << "the tree keeps its selection changes to itself";
}

TEST_F(MutiTreeTest, ShiftClickSpreadsTheLastLeafsStateOverTheLeavesBetween)
{
    Build();
    ClickLabel(m_leaves[0]);
    ASSERT_EQ(State::eChecked, StateOf(m_leaves[0]));
    ClickLabel(m_leaves[3], true);
    EXPECT_EQ(State::eChecked, StateOf(m_leaves[1]));
    EXPECT_EQ(State::eChecked, StateOf(m_leaves[2]));
    EXPECT_EQ(State::eChecked, StateOf(m_leaves[3])) << "the clicked leaf toggles as by a plain click";
    EXPECT_EQ(State::eUnchecked, StateOf(m_leaves[4]));
    EXPECT_EQ(State::ePartial, StateOf(m_wall));

    // Upwards from a leaf below, with the last clicked leaf unchecked.
    ClickLabel(m_leaves[4]);
    ClickLabel(m_leaves[4]);
    ClickLabel(m_leaves[1], true);
    EXPECT_EQ(State::eUnchecked, StateOf(m_leaves[2]));
    EXPECT_EQ(State::eUnchecked, StateOf(m_leaves[3]));

    // An item with children only toggles; after a click on empty space nothing is spread.
    ClickLabel(m_leaves[0]);
    const State wallBefore = StateOf(m_wall);
    ClickLabel(m_beam, true);
    EXPECT_EQ(State::eChecked, StateOf(m_beam));
    EXPECT_EQ(State::eChecked, StateOf(m_beamChild));
    EXPECT_EQ(wallBefore, StateOf(m_wall));
    CRect last;
    m_tree.GetItemRect(m_secondFixed, &last, FALSE);
    ClickAt(CPoint(last.CenterPoint().x, last.bottom + 40));
    ClickLabel(m_leaves[3], true);
    EXPECT_EQ(State::eChecked, StateOf(m_leaves[3]));
    EXPECT_EQ(State::eUnchecked, StateOf(m_leaves[2])) << "no last clicked item after empty space";
}

TEST_F(MutiTreeTest, CheckingTheLastChildBesideAnUncheckedEarlierSiblingLeavesTheParentPartlyChecked)
{
    Build();
    for (int i : {1, 2, 3})
        m_tree.SetItemSelect(m_leaves[i], 1);
    ASSERT_EQ(State::ePartial, StateOf(m_wall));
    ClickLabel(m_leaves[4]);
    ASSERT_EQ(State::eChecked, StateOf(m_leaves[4]));
    EXPECT_EQ(State::ePartial, StateOf(m_wall)) << "the first leaf is still unchecked";
    EXPECT_EQ(State::ePartial, StateOf(m_root));
    ClickLabel(m_leaves[0]);
    EXPECT_EQ(State::eChecked, StateOf(m_wall)) << "now every leaf is checked";
}

TEST_F(MutiTreeTest, TheLastClickedItemIsForgottenWhenItOrItsWindowGoes)
{
    // A deleted item's handle comes back for a later new item, also in the next window of the same
    // object; a Shift-click must not take that item for the last clicked one and spread its state over
    // the items between. Each way returns the parent under which the new items go.
    std::unique_ptr<CControlHost> spareHost;
    const struct
    {
        const char* how;
        std::function<void()> before;
        std::function<HTREEITEM()> lose;
    } ways[] = {
        {"DeleteItem", nullptr,
         [&]
         {
             m_tree.DeleteItem(m_leaves[0]);
             return m_wall;
         }},
        {"DeleteAllItems", nullptr,
         [&]
         {
             m_tree.DeleteAllItems();
             return TVI_ROOT;
         }},
        {"an ancestor deleted", nullptr,
         [&]
         {
             m_tree.DeleteItem(m_wall);
             return m_root;
         }},
        {"DestroyWindow, then Create", nullptr,
         [&]
         {
             m_tree.DestroyWindow();
             MakeTree(m_host);
             return TVI_ROOT;
         }},
        {"the parent destroyed, then Create",
         [&]
         {
             m_tree.DestroyWindow();
             spareHost = std::make_unique<CControlHost>();
             MakeTree(*spareHost);
         },
         [&]
         {
             spareHost.reset();
             MakeTree(m_host);
             return TVI_ROOT;
         }},
        {"let go without WM_NCDESTROY, then SubclassWindow", nullptr,
         [&]
         {
             ::DestroyWindow(m_tree.UnsubclassWindow());
             EXPECT_TRUE(
                 (m_tree.SubclassWindow)(RawTree())); // parenthesised: windowsx.h has a macro of that name
             return TVI_ROOT;
         }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.how);
        if (way.before)
        {
            way.before();
            TakeTheDisplaysKeyState();
        }
        m_tree.DeleteAllItems();
        m_leaves.clear();
        Build();
        const HTREEITEM clicked = m_leaves[0];
        ClickLabel(clicked);
        ASSERT_EQ(State::eChecked, StateOf(clicked));
        const HTREEITEM parent = way.lose();
        TakeTheDisplaysKeyState(); // a window made or destroyed under the pointer may bring the display's
                                   // keys
        HTREEITEM reused = nullptr;
        for (int attempt = 0; attempt < 64 && reused != clicked; ++attempt)
            reused = m_tree.InsertOwnItem(parent, L"新墙", 10);
        ASSERT_EQ(clicked, reused) << "no new item got the freed handle, so this shows nothing";
        EXPECT_EQ(3, StateImageCount()) << "a new window gets the state images again";
        m_tree.SetItemSelect(reused, 1);
        const HTREEITEM between = m_tree.InsertOwnItem(parent, L"新墙甲", 11);
        const HTREEITEM target = m_tree.InsertOwnItem(parent, L"新墙乙", 12);
        kqtest::PumpPending();
        ClickLabel(target, true);
        EXPECT_EQ(State::eChecked, StateOf(target)) << "the clicked item toggles as by a plain click";
        EXPECT_EQ(State::eUnchecked, StateOf(between)) << "nothing is spread from a deleted item";
    }

    // A window bound without subclassing gets the state images too.
    m_tree.DestroyWindow();
    ASSERT_TRUE(m_tree.Attach(RawTree()));
    m_tree.InsertOwnItem(TVI_ROOT, L"一层", 1);
    EXPECT_EQ(3, StateImageCount());
    ::DestroyWindow(m_tree.Detach());
}

} // namespace
