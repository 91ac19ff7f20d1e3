// The tab control with dialog pages on real windows: adding tabs, fitting to the largest page,
// selecting, re-fitting and clearing.
#include <KqBaseCls/controls/KQTabCtrl.h>

#include "../../UILogic/LayoutFixtures.h"

#include <UiTest.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{

/// A page of a given size that counts its SetSize calls.
class Page : public CDialog_Common
{
public:
    // Counts calls for hidden pages as well as for the selected one.
    int laidOut = 0;
    Page(CWnd& parent, int cx, int cy) : CDialog_Common(1)
    {
        // The template has no WS_VISIBLE, so a page appears only when the tab control shows it.
        kqtest::DialogTemplate dlg(WS_CHILD | DS_SETFONT | DS_CONTROL);
        CreateIndirect(dlg.Get(), &parent);
        // Sets the size in pixels after creation; this is the size the tab control measures.
        SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
        kqtest::MakeControl(*this, 100, CRect(10, 10, 160, 34), L"EDIT", L"页面内容", WS_BORDER);
    }
    // Pages are locals of the test body, so their windows go before TearDown destroys the dialog
    // that is their parent.
    ~Page() override { DestroyWindow(); }
    void SetSize() override { ++laidOut; }
};

// Puts a tab control into a hidden dialog. The control is created as a plain window of 50 x 50 and
// then subclassed, so tests start from a size and place that InitTabCtrl has to change.
struct TabTest : testing::Test
{
    kqtest::DialogTemplate frame{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT};
    CDialog dialog;
    CKQTabCtrl tab;
    void SetUp() override
    {
        dialog.CreateIndirect(frame.Get(), nullptr);
        tab.SubclassWindow(
            kqtest::MakeControl(dialog, 1, CRect(0, 0, 50, 50), WC_TABCONTROLW, L"", WS_CLIPSIBLINGS));
    }
    // Takes the tab window along as a child, while the tab object is still alive.
    void TearDown() override { dialog.DestroyWindow(); }
};

TEST_F(TabTest, TabsAreNumberedFromZeroAgainAfterClear)
{
    Page a(dialog, 100, 100), b(dialog, 100, 100);
    EXPECT_EQ(0, tab.AddPageTab(&a, L"梁"));
    EXPECT_EQ(1, tab.AddPageTab(&b, L"柱"));
    EXPECT_EQ(2, tab.GetItemCount());
    tab.Clear();
    EXPECT_EQ(0, tab.GetItemCount());
    EXPECT_TRUE(::IsWindow(a.GetSafeHwnd())) << "pages are the client's";
    EXPECT_EQ(0, tab.AddPageTab(&a, L"板"));
    // With one tab only index 0 is valid; one below and one above must be refused.
    EXPECT_FALSE(tab.SetCurTabSel(-1));
    EXPECT_FALSE(tab.SetCurTabSel(1));
    EXPECT_TRUE(tab.SetCurTabSel(0));
}

TEST_F(TabTest, InitFitsTheLargestPageAndShowsTheFirst)
{
    // Neither page is the largest in both directions: the width of 300 comes from the first and
    // the height of 260 from the second.
    Page a(dialog, 300, 200), b(dialog, 250, 260);
    tab.AddPageTab(&a, L"基本参数");
    tab.AddPageTab(&b, L"钢筋设置");
    tab.InitTabCtrl();
    const CRect control = kqtest::RectInParent(tab);
    EXPECT_EQ(CPoint(2, 3), control.TopLeft());
    CRect display = control;
    // With FALSE, AdjustRect turns the control's window rectangle into the area left for a page
    // below the tabs.
    tab.AdjustRect(FALSE, &display);
    EXPECT_EQ(CSize(300, 260), display.Size()) << "the display area holds the largest page";
    EXPECT_EQ(display, kqtest::RectInParent(a)) << "page 0 is put in the display area";
    // The style bit is read because IsWindowVisible also looks at the parents and would be false
    // for every page while the dialog is hidden.
    EXPECT_TRUE(::GetWindowLongPtr(a, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(::GetWindowLongPtr(b, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(0, tab.GetCurSel());
    CRect parent;
    dialog.GetWindowRect(&parent);
    // The dialog shrinks or grows around the control: a margin of 2 on the right and none at the
    // bottom, plus the frame on both sides and, in height, the caption.
    EXPECT_EQ(control.right + 2 + 2 * ::GetSystemMetrics(SM_CXDLGFRAME), parent.Width());
    EXPECT_EQ(control.bottom + 2 * ::GetSystemMetrics(SM_CYDLGFRAME) + ::GetSystemMetrics(SM_CYCAPTION),
              parent.Height());

    EXPECT_TRUE(tab.SetCurTabSel(1));
    EXPECT_FALSE(::GetWindowLongPtr(a, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(::GetWindowLongPtr(b, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(1, tab.GetCurSel());

    // A click on the first tab selects it through the control's own notification.
    dialog.ShowWindow(SW_SHOW);
    // A real click needs the dialog on the screen and the tab's rectangle in screen coordinates.
    dialog.UpdateWindow();
    CRect item;
    tab.GetItemRect(0, &item);
    tab.ClientToScreen(&item);
    kqtest::Click(item.CenterPoint());
    ASSERT_TRUE(
        kqtest::PumpUntil([&] { return (::GetWindowLongPtr(a, GWL_STYLE) & WS_VISIBLE) != 0; }, 3000));
    EXPECT_FALSE(::GetWindowLongPtr(b, GWL_STYLE) & WS_VISIBLE);
    // Saves a picture for people to look at; nothing is compared with it.
    kqtest::CaptureWindow(dialog, kqtest::PictureFolder() + L"KQTabCtrl.png");
}

TEST_F(TabTest, SetSizeLetsThePagesLayOutAndTheSelectedPageFillsTheDisplayArea)
{
    Page a(dialog, 200, 150), b(dialog, 220, 120);
    tab.AddPageTab(&a, L"一");
    tab.AddPageTab(&b, L"二");
    tab.InitTabCtrl();
    tab.SetCurTabSel(1);
    // Resizing the dialog is followed by an explicit SetSize, which fits the control and its pages
    // to the new client area.
    dialog.SetWindowPos(nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
    tab.SetSize();
    // One call each, the hidden page included. The counters start at zero, so neither InitTabCtrl
    // nor the selection called SetSize on a page.
    EXPECT_EQ(1, a.laidOut);
    EXPECT_EQ(1, b.laidOut);
    CRect display = kqtest::RectInParent(tab);
    tab.AdjustRect(FALSE, &display);
    EXPECT_EQ(display, kqtest::RectInParent(b));
    EXPECT_EQ(CPoint(2, 3), kqtest::RectInParent(tab).TopLeft());
}

TEST_F(TabTest, InitWithoutPagesSelectsNothing)
{
    tab.InitTabCtrl();
    // The control is put in its place even when there is nothing to measure.
    EXPECT_EQ(CPoint(2, 3), kqtest::RectInParent(tab).TopLeft());
    EXPECT_EQ(-1, tab.GetCurSel());
}

TEST_F(TabTest, AMissingPageKeepsItsTabAndIsNeverTouched)
{
    Page real(dialog, 120, 80);
    // A null page still takes an index, so the next page becomes 1.
    EXPECT_EQ(0, tab.AddPageTab(nullptr, L"空"));
    EXPECT_EQ(1, tab.AddPageTab(&real, L"梁"));
    tab.InitTabCtrl();
    EXPECT_EQ(0, tab.GetCurSel());
    EXPECT_TRUE(tab.SetCurTabSel(1));
    EXPECT_TRUE(::GetWindowLongPtr(real, GWL_STYLE) & WS_VISIBLE);
    tab.SetSize();
    // Selecting the tab without a page must still hide the page shown before.
    EXPECT_TRUE(tab.SetCurTabSel(0));
    EXPECT_FALSE(::GetWindowLongPtr(real, GWL_STYLE) & WS_VISIBLE);
}

} // namespace
