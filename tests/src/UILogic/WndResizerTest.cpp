// The first-generation resizer on real dialogs: its one hook in a lifetime, the user slot, anchors,
// parents, limits, split containers (with their two-pixel gap) and a splitter dragged with the mouse.
#include <UILogic/WndResizer.h>

#include "LayoutFixtures.h"

#include <UiTest.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using R = CWndResizer;

/// A resizable dialog with controls placed in pixels.
struct Dialog : CDialog
{
    bool destroyed = false;
    // Sizes the client area, not the window: AdjustWindowRectEx grows the rectangle by caption and
    // frame, and its width and height become the outer size. The coordinates in the tests count on
    // a client of exactly cx by cy.
    explicit Dialog(int cx = 400, int cy = 300)
    {
        kqtest::DialogTemplate dlg(WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_SETFONT);
        CreateIndirect(dlg.Get(), nullptr);
        CRect rc(0, 0, cx, cy);
        ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
        SetWindowPos(nullptr, 100, 100, rc.Width(), rc.Height(), SWP_NOZORDER);
    }
    // Destroys the window while this is still a Dialog; in the base destructor the message map
    // above would no longer apply. The handle is null if a test has already destroyed the window.
    ~Dialog() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    void SetClient(int cx, int cy)
    {
        CRect rc(0, 0, cx, cy);
        ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
        SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    afx_msg void OnDestroy()
    {
        // Set through the dialog's own message map, so it shows that WM_DESTROY got past a hooked
        // resizer.
        destroyed = true;
        CDialog::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Dialog, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST(CWndResizer, OneHookInALifetimeAndTheUserSlotComesBack)
{
    Dialog dialog;
    // Cut to 32 bits this would come back as 0x56789ABC, and the comparison after Unhook would
    // fail.
    const LONG_PTR userData = static_cast<LONG_PTR>(0x123456789ABCull); // wider than 32 bits
    ::SetWindowLongPtr(dialog, DWLP_USER, userData);
    // Read before the first Hook, as the reference for every later check that the procedure was
    // put back.
    const LONG_PTR procedure = ::GetWindowLongPtr(dialog, GWLP_WNDPROC);
    auto resizer = std::make_unique<R>();
    EXPECT_FALSE(resizer->InvokeOnResized()) << "nothing to lay out before Hook";
    EXPECT_FALSE(resizer->SetAnchor(5u, 3));
    ASSERT_TRUE(resizer->Hook(&dialog));
    // While hooked, the slot holds the resizer's address, so the dialog's own value has to be kept
    // elsewhere until Unhook.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(resizer.get()), ::GetWindowLongPtr(dialog, DWLP_USER));
    EXPECT_FALSE(resizer->Hook(&dialog));
    R other;
    EXPECT_FALSE(other.Hook(&dialog)) << "one resizer a window";
    EXPECT_TRUE(resizer->Unhook());
    EXPECT_EQ(userData, ::GetWindowLongPtr(dialog, DWLP_USER));
    EXPECT_EQ(procedure, ::GetWindowLongPtr(dialog, GWLP_WNDPROC));
    EXPECT_FALSE(resizer->Hook(&dialog)) << "not again, even after Unhook";
    EXPECT_FALSE(resizer->InvokeOnResized());
    // The window is free again; it is the first resizer object that is used up. The refused Hook
    // above did not use up this one.
    EXPECT_TRUE(other.Hook(&dialog));
    EXPECT_TRUE(other.Unhook());

    // Destroyed while hooked: it unhooks first.
    {
        R shortLived;
        ASSERT_TRUE(shortLived.Hook(&dialog));
    }
    EXPECT_EQ(procedure, ::GetWindowLongPtr(dialog, GWLP_WNDPROC));
    // Resizing after the scope sends size messages through the restored procedure, when the
    // resizer no longer exists.
    dialog.SetClient(300, 200);

    R last;
    ASSERT_TRUE(last.Hook(&dialog));
    // Here the window goes first and the resizer outlives it, the reverse of the scope above. The
    // resizer must then count as unhooked.
    dialog.DestroyWindow();
    EXPECT_TRUE(dialog.destroyed) << "WM_DESTROY reaches the dialog's own procedure";
    EXPECT_FALSE(last.InvokeOnResized());
}

TEST(CWndResizer, AnchorsParentsAndLimitsByNameIdentifierAndWindow)
{
    Dialog dialog;
    // All margins follow from the 400 by 300 client: this button ends 20 pixels from the right and
    // 20 from the bottom.
    kqtest::MakeControl(dialog, 11, CRect(300, 250, 380, 280), L"BUTTON", L"确定");
    kqtest::MakeControl(dialog, 12, CRect(10, 10, 390, 240), L"EDIT", L"", WS_BORDER);
    HWND help = kqtest::MakeControl(dialog, 13, CRect(150, 250, 250, 280), L"BUTTON", L"帮助");
    R resizer;
    ASSERT_TRUE(resizer.Hook(&dialog));
    EXPECT_TRUE(resizer.SetAnchor(11u, R::ANCHOR_RIGHT | R::ANCHOR_BOTTOM));
    EXPECT_TRUE(resizer.SetAnchor(12u, R::ANCHOR_ALL));
    CWnd* helpWnd = CWnd::FromHandle(help);
    EXPECT_TRUE(resizer.SetAnchor(helpWnd, R::ANCHOR_HORIZONTALLY_CENTERED | R::ANCHOR_BOTTOM));
    EXPECT_EQ(R::ANCHOR_HORIZONTALLY_CENTERED | R::ANCHOR_BOTTOM,
              resizer.GetAnchor(resizer.WndToName(helpWnd)));
    // Zero is the answer for a name without a panel; the split test below uses it to prove that no
    // panel was made.
    EXPECT_EQ(0u, resizer.GetAnchor(L"nothing"));
    EXPECT_EQ(3u, resizer.GetAnchor(L"")) << "the empty name is the root";
    CString expectedName;
    // A control given by window is named after the address of its CWnd object in lower-case
    // hexadecimal, not after its HWND or identifier. A control given by identifier has the decimal
    // number as its name, such as "21".
    expectedName.Format(L"%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(helpWnd)));
    EXPECT_EQ(expectedName, resizer.WndToName(helpWnd));

    // The client grows by 200 by 150. Control 11 moves by all of it, 300 to 500 and 250 to 400;
    // control 12 keeps its top left and stretches; the centred one moves by half the width, 150 to
    // 250, and keeps its 100 pixels.
    dialog.SetClient(600, 450);
    EXPECT_EQ(CRect(500, 400, 580, 430), kqtest::RectInParent(::GetDlgItem(dialog, 11)));
    EXPECT_EQ(CRect(10, 10, 590, 390), kqtest::RectInParent(::GetDlgItem(dialog, 12)));
    EXPECT_EQ(CRect(250, 400, 350, 430), kqtest::RectInParent(help)) << "centred";

    CSize size(100000, 100000), smaller(500, 400);
    EXPECT_FALSE(resizer.SetMinimumSize(L"", size)) << "equal to the maximum is refused";
    EXPECT_TRUE(resizer.SetMaximumSize(L"", smaller));
    EXPECT_FALSE(resizer.SetMaximumSize(99u, smaller));
    EXPECT_EQ(CSize(0, 0), resizer.GetMaximumSize(L"missing"));

    // (identifier, parent identifier) for two controls without panels creates both.
    kqtest::MakeControl(dialog, 21, CRect(20, 20, 200, 200), L"BUTTON", L"框", BS_GROUPBOX);
    kqtest::MakeControl(dialog, 22, CRect(40, 40, 100, 60), L"BUTTON", L"选项", BS_CHECKBOX);
    EXPECT_TRUE(resizer.SetParent(22u, 21u));
    EXPECT_EQ(CString(L"21"), resizer.GetParent(22u));
    EXPECT_EQ(CString(L""), resizer.GetParent(21u)) << "the root's name is empty";
    // Both refused calls would close a loop in the panel tree, the first through a child and the
    // second directly. The last check shows that the tree was left unchanged.
    EXPECT_FALSE(resizer.SetParent(21u, 22u)) << "not under its own child";
    EXPECT_FALSE(resizer.SetParent(L"21", L"21"));
    EXPECT_EQ(CString(L"21"), resizer.GetParent(22u));
}

TEST(CWndResizer, SplitsNeedATwoPixelGapAndStopBelowTheirMinimums)
{
    Dialog dialog;
    kqtest::MakeControl(dialog, 31, CRect(10, 10, 100, 100), L"EDIT", L"", WS_BORDER);
    kqtest::MakeControl(dialog, 32, CRect(101, 10, 200, 100), L"EDIT", L"", WS_BORDER); // one-pixel gap
    kqtest::MakeControl(dialog, 33, CRect(10, 150, 390, 200), L"EDIT", L"", WS_BORDER);
    kqtest::MakeControl(dialog, 34, CRect(10, 202, 390, 290), L"EDIT", L"", WS_BORDER); // two pixels below 33
    R resizer;
    ASSERT_TRUE(resizer.Hook(&dialog));
    // Control 31 ends at 100 and 32 starts at 101, one pixel short of the gap needed. The refusal
    // leaves 31 free, so it can still become a pane of "side" below.
    EXPECT_FALSE(resizer.CreateSplitterPanel(L"tight", 31u, 32u));
    EXPECT_FALSE(resizer.CreateSplitterPanel(L"", 33u, 34u)) << "the empty name is the root's";
    ASSERT_TRUE(resizer.CreateSplitterPanel(L"stack", 33u, 34u));
    EXPECT_FALSE(resizer.SetAnchor(L"33", 3)) << "a pane's anchor is its container's";
    // Control 33 is already a pane of "stack" and cannot join a second container.
    EXPECT_FALSE(resizer.CreateSplitterPanel(L"again", L"33", 31u));
    // A pane stays in its container, whichever way it is named.
    kqtest::MakeControl(dialog, 35, CRect(250, 10, 300, 100), L"EDIT", L"", WS_BORDER);
    CWnd* side = dialog.GetDlgItem(35);
    // Anchoring by window makes the panel under its pointer name, and the next call finds it by
    // that name.
    ASSERT_TRUE(resizer.SetAnchor(side, R::ANCHOR_ALL));
    ASSERT_TRUE(resizer.CreateSplitterPanel(L"side", 31u, resizer.WndToName(side)));
    EXPECT_FALSE(resizer.SetParent(side, L"")) << "a pane by window";
    EXPECT_FALSE(resizer.SetParent(31u, L"")) << "a pane by identifier";
    EXPECT_EQ(CString(L"side"), resizer.GetParent(resizer.WndToName(side)));
    EXPECT_EQ(CString(L"side"), resizer.GetParent(31u));
    // A split container takes no third child: the refused move leaves the panel in its old parent
    // (36, under "box"), and a panel that the move would have made (37) is nowhere.
    kqtest::MakeControl(dialog, 36, CRect(250, 110, 300, 140), L"EDIT", L"", WS_BORDER);
    CWnd* spare = CWnd::FromHandle(kqtest::MakeControl(dialog, 37, CRect(320, 110, 380, 140), L"EDIT"));
    // Encloses both 36 and 37, but only 36 is put under it; 37 has no panel yet.
    const CRect box(240, 105, 390, 145);
    ASSERT_TRUE(resizer.CreatePanel(L"box", &box));
    ASSERT_TRUE(resizer.SetParent(36u, L"box"));
    struct Refused
    {
        const char* what;
        // Held as a function so that each move runs inside the loop, directly before the checks on
        // what it left behind.
        std::function<BOOL()> move;
    };
    const Refused refused[] = {
        {"by name", [&] { return resizer.SetParent(L"36", L"stack"); }},
        {"by identifier", [&] { return resizer.SetParent(36u, L"stack"); }},
        {"a new panel by identifier", [&] { return resizer.SetParent(37u, L"stack"); }},
        {"a new panel by window", [&] { return resizer.SetParent(spare, L"stack"); }},
    };
    for (const Refused& r : refused)
    {
        EXPECT_FALSE(r.move()) << r.what;
        EXPECT_EQ(std::wstring(L"box"), std::wstring(resizer.GetParent(L"36"))) << r.what;
        EXPECT_EQ(0u, resizer.GetAnchor(37u)) << r.what;
        EXPECT_EQ(0u, resizer.GetAnchor(resizer.WndToName(spare))) << r.what;
    }
    EXPECT_TRUE(resizer.SetParent(L"36", L"")) << "and it can still be moved";
    EXPECT_TRUE(resizer.SetAnchor(L"stack", R::ANCHOR_ALL));
    // Only the lower pane gets a minimum here, 40 pixels high; it starts 88 high.
    CSize minimum(10, 40);
    resizer.SetMinimumSize(L"34", minimum);

    dialog.SetClient(400, 400);
    const CRect upper = kqtest::RectInParent(::GetDlgItem(dialog, 33));
    const CRect lower = kqtest::RectInParent(::GetDlgItem(dialog, 34));
    EXPECT_EQ(2, lower.top - upper.bottom) << "splitter size 2";
    // The container ended 10 pixels above the client's bottom, 290 of 300, and keeps that margin
    // at 400.
    EXPECT_EQ(390, lower.bottom);

    // Shrunk below both minimums and the bar: the controls stay where they were.
    dialog.SetClient(400, 160);
    // With the 10-pixel margin the container would end at 150, which is also its top: no height is
    // left for the panes or the bar.
    EXPECT_EQ(upper, kqtest::RectInParent(::GetDlgItem(dialog, 33)));
    EXPECT_EQ(lower, kqtest::RectInParent(::GetDlgItem(dialog, 34)));
}

TEST(CWndResizer, ASplitterIsDraggedWithTheMouse)
{
    Dialog dialog;
    kqtest::MakeControl(dialog, 41, CRect(10, 10, 190, 290), L"EDIT", L"左", WS_BORDER);
    kqtest::MakeControl(dialog, 42, CRect(196, 10, 390, 290), L"EDIT", L"右", WS_BORDER);
    R resizer;
    ASSERT_TRUE(resizer.Hook(&dialog));
    ASSERT_TRUE(resizer.CreateSplitterPanel(L"split", 41u, 42u));
    resizer.SetShowResizeGrip(TRUE);
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    dialog.UpdateWindow();
    // Client coordinates: 193 is the middle of the bar. They are converted below because the mouse
    // is moved in screen coordinates.
    POINT from{193, 150}, to{120, 150};
    dialog.ClientToScreen(&from);
    dialog.ClientToScreen(&to);
    kqtest::DragLeftButton(from, to, 6);
    // Grabbed 3 pixels into the bar (190..196): its near edge ends 3 left of the pointer.
    EXPECT_TRUE(
        kqtest::PumpUntil([&] { return kqtest::RectInParent(::GetDlgItem(dialog, 41)).right == 117; }, 3000));
    // The bar keeps its 6 pixels, so the right pane starts at 117 + 6.
    EXPECT_EQ(123, kqtest::RectInParent(::GetDlgItem(dialog, 42)).left);
    // Waits until nothing is left to paint, so that the picture is complete. The result is not
    // checked, as the picture decides nothing.
    kqtest::PumpUntil([&] { return !::GetUpdateRect(dialog, nullptr, FALSE); }, 2000);
    kqtest::CaptureWindow(dialog, kqtest::PictureFolder() + L"WndResizer.png");
    kqtest::MoveMouse(POINT{0, 0});
}

TEST(CWndResizer, TheGripFollowsTheCornerWithoutLeavingAPictureBehind)
{
    Dialog dialog(300, 200);
    R resizer;
    ASSERT_TRUE(resizer.Hook(&dialog));
    resizer.SetShowResizeGrip(TRUE);
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // The corner moves diagonally, then only sideways, only down, and finally back inwards, so
    // each step leaves the old grip position in a different way.
    for (const CSize client : {CSize(360, 260), CSize(420, 260), CSize(420, 300), CSize(300, 200)})
    {
        // The RedrawWindow call that follows passes no RDW_INVALIDATE, so it paints only what is
        // already invalid. An old grip that the resize did not invalidate would stay visible and
        // be counted.
        dialog.SetClient(client.cx, client.cy);
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const CRect grip(client.cx - ::GetSystemMetrics(SM_CXHSCROLL),
                         client.cy - ::GetSystemMetrics(SM_CYVSCROLL), client.cx, client.cy);
        const kqtest::ClientPixels pixels(dialog);
        // The dialog has no controls, so outside the grip's rectangle every pixel must have the
        // face colour, while inside it at least one must differ.
        EXPECT_EQ(0, pixels.Differing(face, {grip}, true)) << client.cx << "x" << client.cy;
        EXPECT_LT(0, pixels.Differing(face, {grip}, false)) << client.cx << "x" << client.cy << ": drawn";
    }
}

} // namespace

namespace
{
/// A dialog that, as most clients do, places its lists and hooks the resizer in OnInitDialog, while
/// its client area is still the template's. The lists end `overhang` pixels below that client area.
struct HookedAtInit : CDialog
{
    R resizer;
    // Read in OnInitDialog, so it must be set before the dialog is created. A negative value ends
    // the lists above the client's bottom.
    int overhang = 0;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CRect client;
        GetClientRect(&client);
        const int bottom = client.bottom + overhang;
        // Without LBS_NOINTEGRALHEIGHT a list box trims its height to whole items, and its bottom
        // edge would miss the exact pixel that the test expects.
        kqtest::MakeControl(*this, 31, CRect(10, 10, 170, bottom), L"LISTBOX", L"",
                            WS_BORDER | LBS_NOINTEGRALHEIGHT);
        kqtest::MakeControl(*this, 32, CRect(180, 10, client.right - 10, bottom), L"LISTBOX", L"",
                            WS_BORDER | LBS_NOINTEGRALHEIGHT);
        // The controls must already be in place: the splitter is built from their positions, with
        // the bar in the gap from 170 to 180.
        resizer.Hook(this);
        resizer.CreateSplitterPanel(L"lists", 31u, 32u);
        resizer.SetAnchor(L"lists", R::ANCHOR_ALL);
        return TRUE;
    }
};
} // namespace

TEST(CWndResizer, MarginsAreMeasuredAgainstTheClientAreaAtHook)
{
    // The distance below the lists at Hook is kept at every later size, whatever size the dialog is
    // given after its creation: lists placed for a larger client than the template's stay below it.
    struct Case
    {
        int overhang;
        // Client height minus the lists' bottom, hence the overhang with its sign changed.
        int bottomMargin;
    };
    for (const Case c : {Case{-10, 10}, Case{40, -40}})
    {
        HookedAtInit dialog;
        dialog.overhang = c.overhang;
        kqtest::DialogTemplate dlg(WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_SETFONT);
        ASSERT_TRUE(dialog.CreateIndirect(dlg.Get(), nullptr));
        // For a height of 260 the lists must end at 250 with the first case and at 300 with the
        // second; for 460, at 450 and 500. The template's own size does not enter into it.
        for (const CSize client : {CSize(360, 260), CSize(640, 460)})
        {
            CRect rc(CPoint(0, 0), client);
            ::AdjustWindowRectEx(&rc, dialog.GetStyle(), FALSE, dialog.GetExStyle());
            dialog.SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER);
            for (const UINT id : {31u, 32u})
                EXPECT_EQ(client.cy - c.bottomMargin, kqtest::RectInParent(::GetDlgItem(dialog, id)).bottom)
                    << "list " << id << ", overhang " << c.overhang << ", height " << client.cy;
        }
        // Destroys the window while the resizer, a member of the dialog, still exists and is
        // hooked.
        dialog.DestroyWindow();
    }
}
