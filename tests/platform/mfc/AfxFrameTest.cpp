// Frames and their control bars on real windows: bars docked along the edges at the sizes they ask
// for, the pane given what remains, hidden bars giving their room back, floating and docking again.
#include <afxext.h>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kBarTemplate = 600;

CRect InParent(HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

TEST(CFrameWnd, BarsTakeTheEdgesAndThePaneWhatRemains)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    frame->EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    HWND pane = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, *frame,
                                  reinterpret_cast<HMENU>(UINT_PTR(AFX_IDW_PANE_FIRST)), nullptr, nullptr);
    CDialogBar top, right;
    ASSERT_TRUE(top.Create(frame, kBarTemplate, CBRS_TOP, 0xE801));
    ASSERT_TRUE(right.Create(frame, kBarTemplate, CBRS_RIGHT, 0xE802));
    top.EnableDocking(CBRS_ALIGN_ANY);

    CRect client;
    frame->GetClientRect(&client);
    // The template's size in pixels, from its dialog units.
    CRect designed(0, 0, 120, 30);
    ::MapDialogRect(top, &designed);
    const CSize size = designed.Size();
    EXPECT_EQ(size, top.CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(CSize(AFX_BAR_STRETCH, size.cy), top.CalcFixedLayout(TRUE, TRUE));
    EXPECT_EQ(CSize(size.cx, AFX_BAR_STRETCH), top.CalcDynamicLayout(-1, LM_STRETCH | LM_VERTDOCK));

    // The top bar spans the width; the right one the height below it; the pane the rest.
    EXPECT_EQ(CRect(0, 0, client.right, size.cy), InParent(top));
    EXPECT_EQ(CRect(client.right - size.cx, size.cy, client.right, client.bottom), InParent(right));
    const CRect rest(0, size.cy, client.right - size.cx, client.bottom);
    EXPECT_EQ(rest, InParent(pane));
    EXPECT_EQ(rest, frame->GetPaneRect());

    top.ShowWindow(SW_HIDE);
    frame->RecalcLayout();
    EXPECT_EQ(CRect(0, 0, client.right - size.cx, client.bottom), InParent(pane))
        << "a hidden bar gives its room back";
    top.ShowWindow(SW_SHOWNOACTIVATE);

    // Docking takes only a side both the frame and the bar allow.
    frame->DockControlBar(&top, AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(CRect(0, 0, client.right, size.cy), InParent(top)) << "the frame refuses the left side";
    frame->DockControlBar(&top, AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_EQ(CRect(0, client.bottom - size.cy, client.right, client.bottom), InParent(top));

    frame->FloatControlBar(&top, CPoint(600, 100), CBRS_ALIGN_TOP);
    ASSERT_TRUE(top.IsFloating());
    CRect floatClient;
    top.GetFloatingFrame()->GetClientRect(&floatClient);
    EXPECT_EQ(size, floatClient.Size()) << "a plain bar floats at its template's size";
    EXPECT_EQ(CRect(0, 0, client.right - size.cx, client.bottom), InParent(pane));
    frame->DockControlBar(&top);
    EXPECT_FALSE(top.IsFloating());
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetParent(top));

    frame->DestroyWindow();
    EXPECT_FALSE(::IsWindow(top));
    EXPECT_EQ(nullptr, top.GetDockingFrame()) << "the bars forget the frame that deleted itself";
    EXPECT_EQ(nullptr, right.GetDockingFrame());
}

} // namespace
