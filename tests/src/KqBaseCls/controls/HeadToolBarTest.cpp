// The head tool bar on a real static control: its layout, the commands its clicks send, and the looks
// of its shaded icon buttons.
#include "ControlTestHost.h"

#include <KqBaseCls/controls/HeadToolBar.h>

#include <gtest/gtest.h>

namespace
{

using kqtest::CControlHost;
using kqtest::PixelAt;

// Comes back in the low word of the wParam of each command the bar sends.
constexpr UINT kBarId = 1234;
/// The plus of "new" is green; an 8-bit image list keeps it green, if not exactly 0x2E8B3A.
bool IsGreen(COLORREF c)
{
    // The channels are promoted to int, so doubling red cannot wrap. For red 46, green 139 and
    // blue 58 both tests hold: 139 > 92 and 139 > 90. Greys fail, as their channels are equal.
    return GetGValue(c) > 2 * GetRValue(c) && GetGValue(c) > GetBValue(c) + 32;
}

class HeadToolBarTest : public testing::Test
{
protected:
    // Creates a 200 x 24 bar. The two flags must be set before Initialize, which decides from them
    // which buttons come into being.
    void Make(bool newDelete, bool upDown)
    {
        ASSERT_TRUE(m_bar.Create(L"构件列表", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 210, 34),
                                 &m_host, kBarId));
        m_bar.m_bShowNewDelete = newDelete;
        m_bar.m_bShowUpDown = upDown;
        ASSERT_NE(0, m_bar.Initialize());
    }
    // Button() may be asked for a button that was never created; GetSafeHwnd then gives null and
    // IsWindow says no.
    bool Exists(int index) { return ::IsWindow(m_bar.Button(index).GetSafeHwnd()) != FALSE; }
    // Reads where the button's window really is, in the bar's client coordinates, rather than
    // asking the bar for its computed rectangle.
    CRect PlacedRect(int index)
    {
        CRect rect;
        m_bar.Button(index).GetWindowRect(&rect);
        m_bar.ScreenToClient(&rect);
        return rect;
    }

    CControlHost m_host;
    CHeadToolBar m_bar;
};

TEST(KqHeadToolBarSlots, PresentButtonsCloseUpToTheRightInStripsOfTwentyTwo)
{
    CRect slots[4];
    KqHeadToolBarSlots(CSize(200, 24), {true, true, true, true}, slots);
    // Four strips of 22 take 88 pixels, so the first starts at 200 - 88 = 112 and the last ends at
    // the bar's right edge.
    EXPECT_EQ(CRect(112, 0, 134, 24), slots[0]);
    EXPECT_EQ(CRect(178, 0, 200, 24), slots[3]);
    // Two strips take 44 pixels and start at 56. The array still holds the first call's
    // rectangles, so the empty slots show that absent buttons are reset, not skipped.
    KqHeadToolBarSlots(CSize(100, 20), {true, false, true, false}, slots);
    EXPECT_EQ(CRect(56, 0, 78, 20), slots[0]);
    EXPECT_TRUE(slots[1].IsRectEmpty());
    EXPECT_EQ(CRect(78, 0, 100, 20), slots[2]);
    EXPECT_TRUE(slots[3].IsRectEmpty());
}

TEST_F(HeadToolBarTest, WithoutNewAndDeleteOnlyUpAndDownExistInTheRightmostSlots)
{
    Make(false, true);
    EXPECT_FALSE(Exists(0));
    EXPECT_FALSE(Exists(1));
    EXPECT_TRUE(m_bar.ButtonRect(0).IsRectEmpty());
    // Up and down keep the indices 2 and 3 even when the buttons before them are missing.
    EXPECT_EQ(CRect(156, 0, 178, 24), PlacedRect(2));
    EXPECT_EQ(CRect(178, 0, 200, 24), PlacedRect(3));
}

TEST_F(HeadToolBarTest, ButtonsFollowTheBarsSizeStateAndVisibility)
{
    Make(true, true);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(CRect(112 + 22 * index, 0, 134 + 22 * index, 24), PlacedRect(index));
    // A plain resize of the bar must move its buttons: the strips now start at 300 - 88 = 212 and
    // take the new height.
    m_bar.MoveWindow(10, 10, 300, 30);
    EXPECT_EQ(CRect(278, 0, 300, 30), PlacedRect(3));
    EXPECT_EQ(CRect(212, 0, 234, 30), PlacedRect(0));

    // The middle of the green plus of "new": its 14 x 12 icon is centred in the 22 x 30 button.
    const CPoint plus(4 + 6, 9 + 5);
    EXPECT_TRUE(IsGreen(PixelAt(m_bar.Button(0).m_hWnd, plus)));
    // Both points lie at x 2, left of the icon that starts at x 4, so only the face is compared.
    EXPECT_NE(PixelAt(m_bar.Button(0).m_hWnd, {2, 2}), PixelAt(m_bar.Button(0).m_hWnd, {2, 26}))
        << "the face is shaded from top to bottom";

    // Disabling a parent does not change its children's own state, so the bar has to pass the
    // change on to each button.
    m_bar.EnableWindow(FALSE);
    for (int index = 0; index < 4; ++index)
        EXPECT_FALSE(m_bar.Button(index).IsWindowEnabled());
    EXPECT_FALSE(IsGreen(PixelAt(m_bar.Button(0).m_hWnd, plus))) << "a disabled icon is embossed";
    m_bar.EnableWindow(TRUE);
    m_bar.ShowWindow(SW_HIDE);
    for (int index = 0; index < 4; ++index)
        EXPECT_FALSE(m_bar.Button(index).IsWindowVisible());
    m_bar.ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_bar.Button(2).IsWindowVisible());
}

TEST_F(HeadToolBarTest, ClicksReachTheOwnerOrElseTheParentWithBothIdentifiers)
{
    Make(true, true);
    // Takes the pointer outside the host window, so that the colour read next is that of a button
    // that is not hovered.
    kqtest::MoveMouse({700, 700});
    kqtest::PumpPending();
    const POINT face{2, 12};
    const COLORREF plain = PixelAt(m_bar.Button(1).m_hWnd, face);
    kqtest::MoveMouse(kqtest::CentreOf(m_bar.Button(1).m_hWnd));
    // The face is repainted only once the mouse message has been handled, hence the polling.
    EXPECT_TRUE(kqtest::PumpUntil([&] { return PixelAt(m_bar.Button(1).m_hWnd, face) != plain; }))
        << "the hovered face is lighter";

    kqtest::Click(kqtest::CentreOf(m_bar.Button(1).m_hWnd));
    ASSERT_TRUE(kqtest::PumpUntil([&] { return !m_host.m_commands.empty(); }));
    // The low word is the bar's identifier and the high word the button's; lParam is the bar's
    // window, not the button's.
    EXPECT_EQ(MAKEWPARAM(kBarId, CHeadToolBar::ID_BUTTON_DELETE), m_host.m_commands.back().wParam);
    EXPECT_EQ(reinterpret_cast<LPARAM>(m_bar.m_hWnd), m_host.m_commands.back().lParam);

    // Starts at x 460, right of the host's edge at 440, so it does not cover the bar. Its
    // constructor activates it, so the host is activated again before the click.
    CControlHost owner(CRect(460, 40, 560, 140));
    m_bar.SetOwner(&owner);
    kqtest::Activate(m_host.m_hWnd);
    kqtest::Click(kqtest::CentreOf(m_bar.Button(3).m_hWnd));
    ASSERT_TRUE(kqtest::PumpUntil([&] { return !owner.m_commands.empty(); }));
    EXPECT_EQ(MAKEWPARAM(kBarId, CHeadToolBar::ID_BUTTON_DOWN), owner.m_commands.back().wParam);
    // The one command is still that of the delete click above.
    EXPECT_EQ(1u, m_host.m_commands.size()) << "with an owner the parent hears nothing";
}

} // namespace
