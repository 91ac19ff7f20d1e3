// The layout-managed dialog on real windows: size limits from the tree, the size grip, the layout
// rectangle, repainting suppressed while laying out, and the placement kept in the profile.
#include "LayoutFixtures.h"

#include <KQMemoryManager.h>
#include <UILogic/DialogMgr.h>
#include <UiTest.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Mgr = CLayoutMgr;

/// The application whose profile holds the placements: a registry key of the tests' own.
struct TestApp : CWinApp
{
    // SetRegistryKey sends the profile functions of MFC to the registry instead of an INI file.
    // The global object is constructed before main runs, so MFC already has its application object
    // when a test opens a dialog.
    TestApp() : CWinApp(L"KqLayoutTests") { SetRegistryKey(L"KqBaseTests"); }
} theApp;

/// A root whose limits the test chooses.
struct FixedLimits : Mgr::CPaneBase
{
    // A maximum of -1 means the tree sets no limit in that direction, and the dialog keeps the
    // value it had.
    int minW, minH, maxW, maxH;
    // In each initializer the outer name is the member and the inner one the parameter of the same
    // name.
    FixedLimits(int minW, int minH, int maxW, int maxH)
        : CPaneBase(nullptr, 0), minW(minW), minH(minH), maxW(maxW), maxH(maxH)
    {
    }
    int getConstrainHorz(int) override { return -1; }
    int getConstrainVert(int) override { return -1; }
    int getMinConstrainHorz() override { return minW; }
    int getMaxConstrainHorz() override { return maxW; }
    int getMinConstrainVert() override { return minH; }
    int getMaxConstrainVert() override { return maxH; }
    // Accepts the rectangle and moves nothing, so only the four limits can influence a test that
    // uses this root.
    bool resizeTo(CRect&) override { return true; }
};

/// A dialog of the tests: the root comes from a factory called in OnInitDialog, and every layout
/// step and WM_SETREDRAW is recorded.
class TestDialog : public CDialogMgr
{
public:
    // Runs in OnInitDialog, once for each Open, so a dialog opened again gets a new tree. Left
    // empty, the dialog has no root.
    std::function<Mgr::CPaneBase*(TestDialog&)> makeRoot;
    std::vector<CRect> layouts;
    // Layout steps and WM_SETREDRAW share one list, so a test can check their order as well as
    // their number.
    std::vector<std::string> events;

    TestDialog(LPCTSTR section, bool grip) : CDialogMgr(1, nullptr, section, grip) {}
    // Creates the dialog modeless. OnInitDialog runs inside CreateIndirect, so makeRoot has to be
    // set before this call. The default style has no WS_VISIBLE: the dialog starts hidden.
    bool Open(CWnd* parent = nullptr, DWORD style = WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_SETFONT)
    {
        kqtest::DialogTemplate dlg(style);
        return CreateIndirect(dlg.Get(), parent) != FALSE;
    }
    BOOL OnInitDialog() override
    {
        // The root is stored before the base class runs its own OnInitDialog, so whatever that
        // does about sizes can already ask the tree.
        if (makeRoot)
            m_pRootPane = makeRoot(*this);
        return CDialogMgr::OnInitDialog();
    }
    void Layout(CRect& rc) override
    {
        events.push_back("layout");
        layouts.push_back(rc);
        if (m_pRootPane != nullptr)
        {
            // resizeTo takes a reference it may change. The copy hands the caller's rectangle back
            // as it came.
            CRect copy = rc;
            m_pRootPane->resizeTo(copy);
        }
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is only noted here and still goes on to the base class, so redrawing is
        // really switched off and on.
        if (message == WM_SETREDRAW)
            events.push_back(wParam ? "redraw on" : "redraw off");
        return CDialogMgr::WindowProc(message, wParam, lParam);
    }
    using CDialogMgr::GetRect;
    using CDialogMgr::UpdateLayout;
    Mgr* Manager() { return this; }
    CStatic& Grip() { return m_StatGripper; }
};

// The space the caption and borders add to the client area. Limits from the tree concern the
// client area, while SetWindowPos and MINMAXINFO work with whole windows, so the tests add this
// difference.
CSize FrameOf(HWND hWnd)
{
    CRect window, client;
    ::GetWindowRect(hWnd, &window);
    ::GetClientRect(hWnd, &client);
    return CSize(window.Width() - client.Width(), window.Height() - client.Height());
}

TEST(CDialogMgr, UpdateLayoutClampsTheDialogToTheTreeLimits)
{
    struct Case
    {
        const char* name;
        int minW, minH, maxW, maxH;
        CSize start;    // window size before
        // A height of -1 means that the case checks the width only.
        CSize expected; // client size after (frame added below)
    };
    // Each expected size is the limit plus a border of 5 pixels on both sides: a minimum of 300
    // gives 310, and a maximum of 120 x 90 gives 130 x 100. In the last case the maximum of 100 x
    // 20 loses to the minimum of 300 x 60, which gives 310 x 70.
    const Case cases[] = {
        {"widened to the minimum", 300, 50, -1, -1, CSize(200, 200), CSize(310, -1)},
        {"narrowed to the maximum", 50, 50, 120, 90, CSize(400, 300), CSize(130, 100)},
        {"a maximum below the minimum leaves the minimum", 300, 60, 100, 20, CSize(500, 500), CSize(310, 70)},
    };
    for (const Case& c : cases)
    {
        TestDialog dialog(nullptr, false);
        dialog.makeRoot = [&](TestDialog&) { return new FixedLimits(c.minW, c.minH, c.maxW, c.maxH); };
        ASSERT_TRUE(dialog.Open());
        // Nothing calls UpdateLayout by hand here: the change of size alone has to bring the
        // dialog within its limits.
        dialog.SetWindowPos(nullptr, 0, 0, c.start.cx, c.start.cy, SWP_NOMOVE | SWP_NOZORDER);
        const CSize frame = FrameOf(dialog);
        CRect window;
        dialog.GetWindowRect(&window);
        const int height = c.expected.cy == -1 ? window.Height() : c.expected.cy + frame.cy;
        EXPECT_EQ(c.expected.cx + frame.cx, window.Width()) << c.name;
        EXPECT_EQ(height, window.Height()) << c.name;
        dialog.DestroyWindow();
    }
}

TEST(CDialogMgr, NoRootMeansNoLayoutAndTheLimitsStayAsWindowsSetThem)
{
    TestDialog dialog(nullptr, false);
    ASSERT_TRUE(dialog.Open());
    CRect before;
    dialog.GetWindowRect(&before);
    dialog.UpdateLayout();
    EXPECT_TRUE(dialog.layouts.empty());
    // The message is sent by hand with the structure already filled, as Windows does it. Odd
    // values such as 11 and 1400 show whether the handler left them alone.
    MINMAXINFO info{};
    info.ptMinTrackSize = CPoint(11, 12);
    info.ptMaxTrackSize = CPoint(1300, 1400);
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(11, info.ptMinTrackSize.x);
    EXPECT_EQ(1400, info.ptMaxTrackSize.y);
    dialog.DestroyWindow();
}

TEST(CDialogMgr, MinMaxInfoComesFromTheTreeWithFrameAndBorders)
{
    TestDialog dialog(nullptr, false);
    // The largest height is -1, so only the largest width may replace what Windows put in.
    dialog.makeRoot = [](TestDialog&) { return new FixedLimits(200, 100, 400, -1); };
    ASSERT_TRUE(dialog.Open());
    const CSize frame = FrameOf(dialog);
    MINMAXINFO info{};
    // These values lie above the tree's largest width plus frame, so a replaced width is told
    // apart from an untouched one.
    info.ptMaxTrackSize = CPoint(1300, 1400);
    info.ptMaxSize = CPoint(1500, 1600);
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The 10 is the 5-pixel border on both sides, added to the tree's 200 and to the window frame.
    EXPECT_EQ(200 + frame.cx + 10, info.ptMinTrackSize.x);
    EXPECT_EQ(100 + frame.cy + 10, info.ptMinTrackSize.y);
    EXPECT_EQ(400 + frame.cx + 10, info.ptMaxTrackSize.x);
    EXPECT_EQ(400 + frame.cx + 10, info.ptMaxSize.x);
    EXPECT_EQ(1400, info.ptMaxTrackSize.y) << "no largest height: Windows' value stays";
    EXPECT_EQ(1600, info.ptMaxSize.y);
    dialog.DestroyWindow();
}

TEST(CDialogMgr, TheGripSitsInTheCornerAndRaisesTheLayoutRectangle)
{
    TestDialog plain(nullptr, false);
    ASSERT_TRUE(plain.Open());
    CRect client;
    plain.GetClientRect(&client);
    EXPECT_EQ(client, plain.GetRect());
    plain.DestroyWindow();

    TestDialog dialog(nullptr, true);
    dialog.makeRoot = [](TestDialog&) { return new FixedLimits(50, 50, -1, -1); };
    ASSERT_TRUE(dialog.Open());
    ASSERT_TRUE(::IsWindow(dialog.Grip().GetSafeHwnd()));
    EXPECT_EQ(0xFFFF, dialog.Grip().GetDlgCtrlID());
    // If the grip had no image, GetObject would fail and leave the zeroed structure as it is, and
    // the height check below would stop the test.
    BITMAP bitmap{};
    ::GetObject(reinterpret_cast<HBITMAP>(dialog.Grip().SendMessage(STM_GETIMAGE, IMAGE_BITMAP)),
                sizeof bitmap, &bitmap);
    ASSERT_GT(bitmap.bmHeight, 0);
    for (CSize size : {CSize(300, 200), CSize(520, 380)})
    {
        dialog.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        dialog.GetClientRect(&client);
        const CRect grip = kqtest::RectInParent(dialog.Grip());
        EXPECT_EQ(client.BottomRight(), grip.BottomRight());
        // GetRect gives up the grip's height less 5, and the border takes those 5 pixels again, so
        // the layout area ends exactly at the grip's top edge. With a grip 16 high, GetRect ends
        // 11 above the client's bottom and the layout 16 above it. The width loses only the
        // border.
        EXPECT_EQ(client.bottom - (grip.Height() - 5), dialog.GetRect().bottom);
        EXPECT_EQ(client.bottom - (grip.Height() - 5) - 5, dialog.layouts.back().bottom)
            << "the border inset";
        EXPECT_EQ(client.right - 5, dialog.layouts.back().right);
    }
    const size_t layouts = dialog.layouts.size();
    dialog.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(layouts, dialog.layouts.size()) << "a size of 0 x 0 lays nothing out";
    dialog.DestroyWindow();
}

TEST(CDialogMgr, AHiddenDialogIsLaidOutWithoutSetRedrawAVisibleOneBetweenOffAndOn)
{
    TestDialog dialog(nullptr, true);
    dialog.makeRoot = [](TestDialog& d)
    {
        // The window already exists when the factory runs, so it can be the parent of the
        // controls. They are made before their ids go into the pane.
        auto* root = new Mgr::CPane(d.Manager(), Mgr::VERTICAL, 5, 0);
        kqtest::MakeControl(d, 10, CRect(0, 0, 100, 24), L"EDIT", L"梁截面尺寸", WS_BORDER);
        kqtest::MakeControl(d, 11, CRect(0, 0, 100, 100), L"LISTBOX", L"", WS_BORDER);
        kqtest::MakeControl(d, 12, CRect(0, 0, 80, 26), L"BUTTON", L"确定");
        root->addItem(10u, Mgr::LAY_FIXED_VERT, 0, 0, -1, -1);
        // The list has no fixed direction, so it takes the space the edit and the button leave,
        // but at least 60 x 40.
        root->addItem(11u, 0, 0, 0, 60, 40);
        root->addItem(12u, Mgr::LAY_FIXED_HORZ | Mgr::LAY_FIXED_VERT | Mgr::LAY_ALIGN_RIGHT, 0, 0, -1, -1);
        return root;
    };
    ASSERT_TRUE(dialog.Open());
    dialog.SetWindowText(L"可调整大小的对话框");
    // Opening the dialog may have recorded steps of its own; only those of the next call count.
    dialog.events.clear();
    dialog.UpdateLayout();
    // The default handling of WM_SETREDRAW with TRUE sets the WS_VISIBLE style, so sending it to a
    // hidden dialog would mark that dialog as visible.
    EXPECT_EQ(std::vector<std::string>{"layout"}, dialog.events);

    dialog.SetWindowPos(nullptr, 100, 100, 360, 300, SWP_NOZORDER | SWP_SHOWWINDOW);
    // Showing and sizing the window may lay it out too, so the list is emptied again.
    dialog.events.clear();
    dialog.UpdateLayout();
    EXPECT_EQ((std::vector<std::string>{"redraw off", "layout", "redraw on"}), dialog.events);
    const CRect list = kqtest::RectInParent(::GetDlgItem(dialog, 11));
    const CRect ok = kqtest::RectInParent(::GetDlgItem(dialog, 12));
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.right - 5, ok.right) << "right-aligned button";
    EXPECT_EQ(5, list.left);
    EXPECT_EQ(client.right - 5, list.right);
    // Waits up to two seconds until nothing is left to paint, so that the picture shows finished
    // controls.
    kqtest::PumpUntil([&] { return !::GetUpdateRect(dialog, nullptr, FALSE); }, 2000);
    kqtest::CaptureWindow(dialog, kqtest::PictureFolder() + L"DialogMgr.png");
    dialog.DestroyWindow();
}

TEST(CDialogMgr, PlacementIsSavedOnDestroyAndRestoredBeforeTheGripIsMade)
{
    const wchar_t* section = L"LayoutTestPlacement";
    // A null entry name deletes the whole section, so values left by an earlier run cannot satisfy
    // the checks.
    theApp.WriteProfileString(section, nullptr, nullptr);
    {
        TestDialog dialog(section, true);
        ASSERT_TRUE(dialog.Open());
        dialog.SetWindowPos(nullptr, 130, 90, 333, 222, SWP_NOZORDER);
        dialog.DestroyWindow();
    }
    // The default of -1 comes back as the largest UINT, so a value that was not written fails the
    // comparison.
    EXPECT_EQ(130u, theApp.GetProfileInt(section, L"PosX", -1));
    EXPECT_EQ(90u, theApp.GetProfileInt(section, L"PosY", -1));
    EXPECT_EQ(333u, theApp.GetProfileInt(section, L"SizeX", -1));
    EXPECT_EQ(222u, theApp.GetProfileInt(section, L"SizeY", -1));

    TestDialog again(section, true);
    ASSERT_TRUE(again.Open());
    CRect window, client;
    again.GetWindowRect(&window);
    // The right and bottom edges are the stored position plus the stored size: 130 + 333 = 463 and
    // 90 + 222 = 312.
    EXPECT_EQ(CRect(130, 90, 463, 312), window);
    again.GetClientRect(&client);
    // A grip placed before the stored size was applied would lie at the corner of the template's
    // size instead.
    EXPECT_EQ(client.BottomRight(), kqtest::RectInParent(again.Grip()).BottomRight());

    // Off the screen's top-left (as a minimised window lies) nothing is written.
    again.SetWindowPos(nullptr, -3000, -3000, 333, 222, SWP_NOZORDER);
    again.DestroyWindow();
    // Still the value written by the first dialog; -3000 has not replaced it.
    EXPECT_EQ(130u, theApp.GetProfileInt(section, L"PosX", -1));
    theApp.WriteProfileString(section, nullptr, nullptr);
}

TEST(CDialogMgr, WithoutStoredValuesOrWithoutASectionThePlacementStays)
{
    const wchar_t* section = L"LayoutTestEmpty";
    theApp.WriteProfileString(section, nullptr, nullptr);
    TestDialog dialog(section, false);
    ASSERT_TRUE(dialog.Open());
    CRect before, after;
    dialog.GetWindowRect(&before);
    dialog.Manager()->Load(section);
    dialog.GetWindowRect(&after);
    EXPECT_EQ(before, after);
    dialog.DestroyWindow();
    // Destroying the dialog saved its placement under this section, so it is deleted again.
    theApp.WriteProfileString(section, nullptr, nullptr);

    TestDialog unnamed(nullptr, false);
    ASSERT_TRUE(unnamed.Open());
    unnamed.SetWindowPos(nullptr, 10, 10, 300, 300, SWP_NOZORDER);
    unnamed.DestroyWindow();
    EXPECT_EQ(7u, theApp.GetProfileInt(L"", L"PosX", 7));
}

TEST(CDialogMgr, TheTreeIsFreedOnceWhenTheParentDestroysTheDialog)
{
    const size_t live = CKQMemoryManager::Instance()->GetLiveCount();
    kqtest::HostWindow host;
    // A local class cannot use an automatic variable of the function around it, but it can use a
    // static one.
    static int freed = 0;
    struct Counted : FixedLimits
    {
        Counted() : FixedLimits(10, 10, -1, -1) {}
        // The base destructor is virtual, so deleting the tree through a CPaneBase pointer is
        // counted too.
        ~Counted() override { ++freed; }
    };
    // The static keeps its value when the test is repeated in one process.
    freed = 0;
    {
        TestDialog page(nullptr, true);
        page.makeRoot = [](TestDialog&)
        { return CKQMemoryManager::Instance()->AddMemoryInfo(new Counted, ".\\Test", __LINE__); };
        ASSERT_TRUE(page.Open(&host, WS_CHILD | DS_SETFONT));
        // Windows destroys the child along with its parent, so the tree must go while the
        // TestDialog object still lives.
        host.DestroyWindow();
        EXPECT_EQ(1, freed);
        EXPECT_FALSE(::IsWindow(page.GetSafeHwnd()));
    }
    EXPECT_EQ(1, freed) << "the destructor finds nothing left to free";
    EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount());

    // A tree stored in a dialog whose window never existed is freed with the object.
    {
        TestDialog never(nullptr, false);
        never.makeRoot = nullptr;
        // m_pRootPane is out of the test's reach; a derived type can store a root without opening
        // a window.
        struct Access : TestDialog
        {
            using TestDialog::TestDialog;
            void Store(Mgr::CPaneBase* root) { m_pRootPane = root; }
        };
        Access unopened(nullptr, false);
        // This root is not registered with the memory manager, so its release shows in the counter
        // and not in the live count.
        unopened.Store(new Counted);
    }
    EXPECT_EQ(2, freed);
}

TEST(CDialogMgr, ADialogOpenedAgainSavesAndFreesItsTreeEachTime)
{
    const wchar_t* section = L"LayoutTestReopen";
    theApp.WriteProfileString(section, nullptr, nullptr);
    const size_t live = CKQMemoryManager::Instance()->GetLiveCount();
    TestDialog dialog(section, false);
    dialog.makeRoot = [](TestDialog&) {
        return CKQMemoryManager::Instance()->AddMemoryInfo(new FixedLimits(10, 10, -1, -1), ".\\Test",
                                                           __LINE__);
    };
    // The two places differ in position and size, so the second round cannot pass on values stored
    // by the first: the height is 200, then 230.
    const CRect places[] = {CRect(40, 50, 340, 250), CRect(70, 60, 330, 290)};
    for (const CRect& place : places)
    {
        ASSERT_TRUE(dialog.Open());
        dialog.MoveWindow(&place);
        dialog.DestroyWindow();
        EXPECT_EQ(static_cast<UINT>(place.left), theApp.GetProfileInt(section, L"PosX", 0));
        EXPECT_EQ(static_cast<UINT>(place.Height()), theApp.GetProfileInt(section, L"SizeY", 0));
        EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount()) << "the tree went with the window";
    }
    theApp.WriteProfileString(section, nullptr, nullptr);
}

} // namespace
