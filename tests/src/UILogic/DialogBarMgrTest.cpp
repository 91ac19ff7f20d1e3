// The layout-managed dialog bar in a real frame: docked along an edge and floating in a mini frame,
// its size taken from its pane tree, its layout step run on every size, and its tree freed once
// however its window goes.
#include "LayoutFixtures.h"

#include <KQMemoryManager.h>
#include <UILogic/DialogBarMgr.h>
#include <UiTest.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Mgr = CLayoutMgr;
constexpr UINT kLowBar = 500;  // an edit over a list; the template is lower than the tree's minimum
constexpr UINT kWideBar = 501; // two buttons of fixed width; the template is wider than the tree allows
constexpr UINT kPopupTemplate = 502;
constexpr int kListMinWidth = 120;
constexpr int kListMinHeight = 60;
constexpr int kGap = 5;
constexpr int kButtonWidths[] = {40, 30};
constexpr int kFloatingInset = 4;

/// A bar that builds its tree in Initialize and counts the calls of its hooks.
class TestBar : public CDialogBarMgr
{
public:
    int initializations = 0;
    int layouts = 0;

    int Initialize() override
    {
        ++initializations;
        Mgr::CPane* root = nullptr;
        if (::GetDlgItem(m_hWnd, 10) != nullptr)
        {
            root = new Mgr::CPane(this, Mgr::VERTICAL, kGap, 0);
            root->addItem(10u, Mgr::LAY_FIXED_VERT, 0, 0, kListMinWidth, -1);
            root->addItem(11u, 0, 0, 0, kListMinWidth, kListMinHeight);
        }
        else
        {
            root = new Mgr::CPane(this, Mgr::HORIZONTAL, kGap, 0);
            root->addItem(12u, Mgr::LAY_FIXED_HORZ | Mgr::LAY_FILL_HORZ, kButtonWidths[0], 0, -1, -1);
            root->addItem(13u, Mgr::LAY_FIXED_HORZ | Mgr::LAY_FILL_HORZ, kButtonWidths[1], 0, -1, -1);
        }
        m_pRootPane = CKQMemoryManager::Instance()->AddMemoryInfo(root, ".\\Test", __LINE__);
        return TRUE;
    }
    void Layout(CRect& rc) override
    {
        ++layouts;
        CRect area = rc;
        m_pRootPane->resizeTo(area);
    }
    bool HasRoot() const { return m_pRootPane != nullptr; }
    CSize DefaultSize() const { return m_sizeDefault; }
};

CRect ClientOf(HWND hWnd)
{
    CRect rc;
    ::GetClientRect(hWnd, &rc);
    return rc;
}

/// A visible frame that accepts bars on every side, with a pane that takes what the bars leave.
CFrameWnd* MakeFrame()
{
    auto* frame = new CFrameWnd;
    if (!frame->Create(nullptr, L"\x6846\x67b6\x7a97\x53e3 (frame)", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                       CRect(0, 0, 640, 420)))
    {
        delete frame;
        return nullptr;
    }
    frame->EnableDocking(CBRS_ALIGN_ANY);
    ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"\x5de5\x7a0b\x89c6\x56fe",
                      WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 10, 10, frame->GetSafeHwnd(),
                      reinterpret_cast<HMENU>(UINT_PTR(AFX_IDW_PANE_FIRST)), nullptr, nullptr);
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    return frame;
}

TEST(CDialogBarMgr, DockedAndFloatingBarsTakeTheirSizeFromTheTree)
{
    const size_t live = CKQMemoryManager::Instance()->GetLiveCount();
    auto low = std::make_unique<TestBar>(), wide = std::make_unique<TestBar>();
    CFrameWnd* frame = MakeFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(low->Create(frame, kLowBar, CBRS_TOP, 0xE801));
    ASSERT_TRUE(wide->Create(frame, kWideBar, CBRS_LEFT, 0xE802));
    low->EnableDocking(CBRS_ALIGN_ANY);
    low->SetDlgItemText(10, L"\x6784\x4ef6\x540d\x79f0");
    ::SendDlgItemMessageW(*low, 11, LB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(L"\x94a2\x7b4b\x6df7\x51dd\x571f\x6881"));
    wide->SetDlgItemText(12, L"\x786e\x5b9a");
    wide->SetDlgItemText(13, L"\x53d6\x6d88");
    frame->RecalcLayout();
    frame->RecalcLayout();

    const CRect frameClient = ClientOf(*frame);
    const int editHeight = kqtest::RectInParent(::GetDlgItem(*low, 10)).Height();
    const int lowMinHeight = editHeight + kGap + kListMinHeight;
    ASSERT_LT(low->DefaultSize().cy, lowMinHeight) << "the template must be lower than the tree";
    const int wideMaxWidth = kButtonWidths[0] + kGap + kButtonWidths[1];
    ASSERT_GT(wide->DefaultSize().cx, wideMaxWidth) << "the template must be wider than the tree";

    // Docked on top: as wide as the frame (the tree sets no largest width), raised to the tree's
    // smallest height; on the left: cut to the tree's largest width, as high as what remains.
    EXPECT_EQ(CRect(0, 0, frameClient.right, lowMinHeight), kqtest::RectInParent(*low));
    EXPECT_EQ(CRect(0, lowMinHeight, wideMaxWidth, frameClient.bottom), kqtest::RectInParent(*wide));
    EXPECT_EQ(CRect(wideMaxWidth, lowMinHeight, frameClient.right, frameClient.bottom),
              kqtest::RectInParent(::GetDlgItem(*frame, AFX_IDW_PANE_FIRST)));
    EXPECT_EQ(1, low->initializations) << "Initialize runs once, on the first size computation";
    EXPECT_EQ(1, wide->initializations);
    EXPECT_GT(low->layouts, 0);
    // The layout step filled the docked bar's client area (the bar's borders are 0).
    const CRect list = kqtest::RectInParent(::GetDlgItem(*low, 11));
    EXPECT_EQ(ClientOf(*low).BottomRight(), list.BottomRight());
    EXPECT_EQ(CRect(kButtonWidths[0] + kGap, 0, wideMaxWidth, ClientOf(*wide).bottom),
              kqtest::RectInParent(::GetDlgItem(*wide, 13)));

    // Floating: the mini frame's client area is the bar, at the template's width (wider than the
    // tree's minimum) and the tree's minimum height plus the 4-pixel inset on both sides.
    frame->FloatControlBar(low.get(), CPoint(660, 80));
    ASSERT_TRUE(low->IsFloating());
    CMiniFrameWnd* mini = low->GetFloatingFrame();
    ASSERT_NE(nullptr, mini);
    EXPECT_EQ(mini->GetSafeHwnd(), ::GetParent(*low));
    const CSize floated(low->DefaultSize().cx, lowMinHeight + 2 * kFloatingInset);
    EXPECT_EQ(floated, ClientOf(*mini).Size());
    EXPECT_EQ(CRect(CPoint(0, 0), floated), kqtest::RectInParent(*low));
    const CRect floatingList = kqtest::RectInParent(::GetDlgItem(*low, 11));
    EXPECT_EQ(floated.cx - kFloatingInset, floatingList.right) << "a floating bar lays out 4 pixels inside";
    EXPECT_EQ(floated.cy - kFloatingInset, floatingList.bottom);
    EXPECT_EQ(kFloatingInset, kqtest::RectInParent(::GetDlgItem(*low, 10)).top);
    EXPECT_EQ(CRect(0, 0, wideMaxWidth, frameClient.bottom), kqtest::RectInParent(*wide))
        << "the frame lays out again without the floating bar";
    EXPECT_EQ(1, low->initializations);

    kqtest::PumpPending();
    EXPECT_TRUE(kqtest::CaptureScreen(kqtest::PictureFolder() + L"dialogbar_docked_floating.png"));

    // Back to the bottom edge: the mini frame goes.
    const HWND miniWnd = mini->GetSafeHwnd();
    frame->DockControlBar(low.get(), AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_FALSE(low->IsFloating());
    EXPECT_FALSE(::IsWindow(miniWnd));
    EXPECT_EQ(CRect(0, frameClient.bottom - lowMinHeight, frameClient.right, frameClient.bottom),
              kqtest::RectInParent(*low));
    kqtest::PumpPending();
    EXPECT_TRUE(kqtest::CaptureWindow(*frame, kqtest::PictureFolder() + L"dialogbar_docked_bottom.png"));

    // The left bar never allowed docking: it floats and stays floating.
    frame->FloatControlBar(wide.get(), CPoint(660, 300));
    frame->DockControlBar(wide.get(), AFX_IDW_DOCKBAR_LEFT);
    EXPECT_TRUE(wide->IsFloating());
    const HWND wideMini = wide->GetFloatingFrame()->GetSafeHwnd();

    // Destroying the frame takes the docked bar, the mini frame and the floating bar with it; each
    // tree is freed once, and the bar objects outlive their windows harmlessly.
    frame->DestroyWindow();
    EXPECT_FALSE(::IsWindow(wideMini));
    EXPECT_FALSE(low->HasRoot());
    EXPECT_FALSE(wide->HasRoot());
    EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount());
    EXPECT_EQ(nullptr, low->GetDockingFrame());
    low.reset();
    wide.reset();
    EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount());
}

TEST(CDialogBarMgr, AFloatingBarDestroyedAloneTakesItsMiniFrame)
{
    const size_t live = CKQMemoryManager::Instance()->GetLiveCount();
    CFrameWnd* frame = MakeFrame();
    ASSERT_NE(nullptr, frame);
    {
        TestBar bar;
        ASSERT_TRUE(bar.Create(frame, kLowBar, CBRS_TOP, 0xE801));
        frame->RecalcLayout();
        EXPECT_EQ(&bar, frame->GetControlBar(0xE801));
        frame->FloatControlBar(&bar, CPoint(100, 100));
        const HWND mini = bar.GetFloatingFrame()->GetSafeHwnd();
        bar.DestroyWindow();
        EXPECT_EQ(live, CKQMemoryManager::Instance()->GetLiveCount());
        EXPECT_TRUE(kqtest::PumpUntil([&] { return !::IsWindow(mini); }));
        EXPECT_EQ(nullptr, frame->GetControlBar(0xE801)) << "the frame forgets a destroyed bar";
        frame->RecalcLayout();
        EXPECT_EQ(ClientOf(*frame), frame->GetPaneRect());
    }
    frame->DestroyWindow();
}

TEST(CDialogBarMgr, BadTemplatesAndStrangersAreRefused)
{
    CFrameWnd* frame = MakeFrame();
    ASSERT_NE(nullptr, frame);
    TestBar missing, popup, stranger;
    EXPECT_FALSE(missing.Create(frame, 999u, CBRS_TOP, 1)) << "no such template";
    EXPECT_FALSE(popup.Create(frame, kPopupTemplate, CBRS_TOP, 2)) << "a bar must be a child template";
    EXPECT_FALSE(missing.Create(nullptr, kLowBar, CBRS_TOP, 3));
    // A bar made in an ordinary window belongs to no frame: the frame leaves it alone.
    kqtest::HostWindow host;
    ASSERT_TRUE(stranger.Create(&host, kLowBar, CBRS_TOP, 4));
    frame->FloatControlBar(&stranger, CPoint(10, 10));
    frame->DockControlBar(&stranger);
    EXPECT_FALSE(stranger.IsFloating());
    EXPECT_EQ(host.GetSafeHwnd(), ::GetParent(stranger));
    // Its size still comes from its tree.
    const CSize size = stranger.CalcDynamicLayout(-1, LM_HORZ);
    EXPECT_EQ(1, stranger.initializations);
    EXPECT_GT(size.cy, stranger.DefaultSize().cy);
    frame->DestroyWindow();
}

} // namespace
