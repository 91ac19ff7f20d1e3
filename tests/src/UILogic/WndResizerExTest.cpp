// The second-generation resizer hooked onto real windows: hooking and unhooking, the operations by
// name and identifier, the size grip, scrolling windows, sizing limits and splitters dragged with
// the real mouse.
#include <UILogic/WndResizerEx.h>

#include "LayoutFixtures.h"

#include <UiTest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using R = CWndResizerEx;

/// A top-level window with a few controls at known places; it records whether WM_DESTROY arrived.
class Window : public CWnd
{
public:
    // Can still be read after the window is gone, because the C++ object outlives its window
    // handle.
    bool destroyed = false;
    // The rectangle is the outer one, frame and caption included, so a test that needs an exact
    // client area calls SetClient afterwards.
    explicit Window(DWORD extraStyle = 0, const CRect& rc = CRect(100, 100, 500, 400))
    {
        CreateEx(0,
                 AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                 L"面板布局", WS_OVERLAPPEDWINDOW | extraStyle, rc, nullptr, 0);
    }
    // The handle is destroyed here, while the object is still a Window, so that WM_DESTROY still
    // finds this class's message map. The check covers the test that has already destroyed the
    // window itself. The tests declare the window before its resizer, so the resizer goes first.
    ~Window() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    CSize Client() const
    {
        CRect rc;
        GetClientRect(&rc);
        return rc.Size();
    }
    // Turns a client size into the outer size that SetWindowPos takes. AdjustWindowRectEx does not
    // count scroll bars, so a window with WS_VSCROLL ends up with a client area narrower than cx;
    // the scrolling test therefore reads the real width through Client().
    void SetClient(int cx, int cy)
    {
        CRect rc(0, 0, cx, cy);
        ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
        // SetWindowPos sends its size messages before it returns, so the tests can read the new
        // control places right after this call without pumping messages.
        SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

protected:
    afx_msg void OnDestroy()
    {
        destroyed = true;
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Window, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

/// Buttons 40 by 20 in a row from (10, 10), 50 pixels apart, one for each identifier.
void ControlRow(CWnd& window, UINT first, UINT last)
{
    for (UINT id = first; id <= last; ++id)
        kqtest::MakeControl(window, id, CRect(10 + 50 * (id - first), 10, 50 + 50 * (id - first), 30));
}

/// A dump as gtest prints it in a failure.
std::wstring Text(const CString& s)
{
    return static_cast<LPCTSTR>(s);
}

/// The lines of the debug dump.
std::vector<CString> Lines(const CString& dump)
{
    std::vector<CString> lines;
    int start = 0;
    for (int at = dump.Find(L'\n'); at != -1; at = dump.Find(L'\n', start))
    {
        // A dump starts with a line break, which must not count as an empty first line. For "\nA\n
        // B" the break at 0 is skipped, the one at 2 yields "A", and the rest, "  B", is added
        // after the loop, which makes two lines. An empty dump yields one empty line.
        if (at > 0 || start > 0)
            lines.push_back(dump.Mid(start, at - start));
        start = at + 1;
    }
    lines.push_back(dump.Mid(start));
    return lines;
}

// Follows one resizer through its whole life: before Hook, hooked, and after Unhook. A second
// resizer on the same window shows that the window accepts one at a time and is released by
// Unhook.
TEST(CWndResizerEx, HookOnceUnhookRestoresTheProcedureAndAFreshDumpHasTwoLines)
{
    Window window;
    window.SetClient(400, 300);
    // Must be read before Hook, since the test later demands exactly this value back.
    const LONG_PTR original = ::GetWindowLongPtr(window, GWLP_WNDPROC);
    R resizer;
    EXPECT_FALSE(resizer.SetAnchor(L"_resizeGrip", 3)) << "before Hook nothing is there";
    EXPECT_FALSE(resizer.SetAnchor(5u, 3));
    ASSERT_TRUE(resizer.Hook(&window));
    EXPECT_FALSE(resizer.Hook(&window));
    R second;
    EXPECT_FALSE(second.Hook(&window)) << "one resizer a window";
    EXPECT_NE(original, ::GetWindowLongPtr(window, GWLP_WNDPROC));

    // The grip's size comes from these system metrics and differs between machines, so the
    // expected texts are formatted with them instead of fixed numbers. With 17 for both, the
    // grip's area starts at l:383, t:283.
    const int gw = ::GetSystemMetrics(SM_CXHSCROLL), gh = ::GetSystemMetrics(SM_CYVSCROLL);
    CString root, grip;
    root.Format(
        L"Name(_root), Type(CRootPanel), Anchor(3), Size(w:400, h:300), Area(l:0, t:0, r:400, b:300), "
        L"MinSize(w:10, h:10), MaxSize(w:100000, h:100000), Parent(NULL), ChildrenCount(1)");
    grip.Format(
        L"  Name(_resizeGrip), Type(CGripperPanel), Anchor(12), Size(w:%d, h:%d), Area(l:%d, t:%d, r:400, "
        L"b:300), MinSize(w:10, h:10), MaxSize(w:100000, h:100000), Parent(_root), ChildrenCount(0)",
        gw, gh, 400 - gw, 300 - gh);
    // The whole text is compared, so the field order, the leading line break and the two spaces
    // that indent a child are all part of what is tested.
    EXPECT_EQ(L"\n" + root + L"\n" + grip, resizer.GetDebugInfo());

    EXPECT_FALSE(resizer.GetShowResizeGrip());
    resizer.SetShowResizeGrip(TRUE);
    EXPECT_TRUE(resizer.GetShowResizeGrip());
    // The grip is anchored right and bottom (12), so it moves by the full growth of 120 by 110 and
    // keeps its size.
    window.SetClient(520, 410);
    CString corner;
    corner.Format(
        L"Name(_resizeGrip), Type(CGripperPanel), Anchor(12), Size(w:%d, h:%d), Area(l:%d, t:%d, r:520, "
        L"b:410)",
        gw, gh, 520 - gw, 410 - gh);
    EXPECT_NE(-1, resizer.GetDebugInfo().Find(corner)) << "the grip follows the corner";

    EXPECT_TRUE(resizer.Unhook());
    EXPECT_FALSE(resizer.Unhook());
    EXPECT_EQ(original, ::GetWindowLongPtr(window, GWLP_WNDPROC));
    EXPECT_FALSE(resizer.SetAnchor(L"_resizeGrip", 3)) << "every panel went with the hook";
    // The root panel outlives the unhooking, unlike the grip, and can still be set up. That is why
    // the dump is down to one line below.
    EXPECT_TRUE(resizer.SetAnchor(L"_root", 3));
    EXPECT_EQ(1u, Lines(resizer.GetDebugInfo()).size());
    EXPECT_TRUE(second.Hook(&window)) << "the window is free again";
}

TEST(CWndResizerEx, DestroyingTheWindowUnhooksAndTheWindowStillGetsWmDestroy)
{
    // On the heap or not, the object must outlive DestroyWindow, because its destroyed flag is
    // read after the handle has gone.
    auto window = std::make_unique<Window>();
    R resizer;
    ASSERT_TRUE(resizer.Hook(window.get()));
    window->DestroyWindow();
    // The resizer sees WM_DESTROY first and unhooks on it; this shows that it still passes the
    // message on to the window's own handler.
    EXPECT_TRUE(window->destroyed);
    EXPECT_FALSE(resizer.Unhook()) << "WM_DESTROY unhooked it already";

    // A resizer that goes while still hooked gives the window its procedure back.
    Window other;
    const LONG_PTR original = ::GetWindowLongPtr(other, GWLP_WNDPROC);
    {
        // Leaves the scope without a call to Unhook, so restoring the procedure is up to the
        // destructor alone.
        R shortLived;
        ASSERT_TRUE(shortLived.Hook(&other));
    }
    EXPECT_EQ(original, ::GetWindowLongPtr(other, GWLP_WNDPROC));
    other.SetClient(300, 200); // messages after the resizer went reach the window safely
    R next;
    EXPECT_TRUE(next.Hook(&other));
}

// Calls that take an identifier differ in whether they make a panel for a control that has none.
// The test pins this down for a getter and several setters, then checks the layout that results
// and the refusal of parent cycles.
TEST(CWndResizerEx, OperationsByIdentifierCreateOnlyWhereTheyShould)
{
    Window window;
    window.SetClient(400, 300);
    kqtest::MakeControl(window, 11, CRect(300, 250, 380, 280), L"BUTTON", L"确定");
    kqtest::MakeControl(window, 12, CRect(10, 10, 390, 240), L"LISTBOX", L"",
                        WS_BORDER | LBS_NOINTEGRALHEIGHT);
    kqtest::MakeControl(window, 13, CRect(10, 250, 100, 280), L"BUTTON", L"帮助");
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));

    UINT anchor = 0;
    EXPECT_FALSE(resizer.GetAnchor(11u, anchor)) << "a getter creates nothing";
    CSize size(50, 20);
    // Control 11 has no panel at this point, and the maximum setter does not make one, unlike the
    // minimum setter on the next control. The panel for 11 first comes from SetAnchor below.
    EXPECT_FALSE(resizer.SetMaximumSize(11u, size));
    EXPECT_TRUE(resizer.SetMinimumSize(13u, size)) << "the minimum setter creates the panel";
    EXPECT_TRUE(resizer.SetAnchor(11u, R::ANCHOR_RIGHT | R::ANCHOR_BOTTOM));
    EXPECT_TRUE(resizer.GetAnchor(11u, anchor));
    EXPECT_EQ(12u, anchor);
    EXPECT_TRUE(resizer.SetAnchor(12u, R::ANCHOR_ALL));
    EXPECT_FALSE(resizer.SetAnchor(99u, 3)) << "no such control";
    EXPECT_TRUE(resizer.SetDock(13u, 7));
    UINT dock = 0;
    // A panel made for an identifier is named by its decimal digits, so both forms of the call
    // reach the same panel.
    EXPECT_TRUE(resizer.GetDock(L"13", dock));
    EXPECT_EQ(7u, dock);
    CString parent;
    EXPECT_TRUE(resizer.GetParent(11u, parent));
    EXPECT_EQ(CString(L"_root"), parent);
    EXPECT_FALSE(resizer.GetParent(L"_root", parent)) << "the root has no parent";

    // The client area grows by 200 by 150. Control 11, anchored right and bottom, shifts by that
    // much: 300 + 200 = 500 and 250 + 150 = 400. Control 12, anchored on all sides, keeps its left
    // top corner and stretches to 390 + 200 = 590 and 240 + 150 = 390.
    window.SetClient(600, 450);
    EXPECT_EQ(CRect(500, 400, 580, 430), kqtest::RectInParent(::GetDlgItem(window, 11)));
    EXPECT_EQ(CRect(10, 10, 590, 390), kqtest::RectInParent(::GetDlgItem(window, 12)));
    EXPECT_EQ(CRect(10, 250, 100, 280), kqtest::RectInParent(::GetDlgItem(window, 13))) << "dock 7 stays";

    // Parent changes that would make a cycle are refused and change nothing.
    EXPECT_TRUE(resizer.SetParent(13u, 12u));
    EXPECT_FALSE(resizer.SetParent(12u, 13u));
    EXPECT_FALSE(resizer.SetParent(L"12", L"12"));
    EXPECT_FALSE(resizer.SetParent(L"_root", L"12"));
    // Reads both parents again, since a refused call that had already detached a panel would show
    // up only here.
    EXPECT_TRUE(resizer.GetParent(13u, parent));
    EXPECT_EQ(CString(L"12"), parent);
    EXPECT_TRUE(resizer.GetParent(12u, parent));
    EXPECT_EQ(CString(L"_root"), parent);
}

// Covers panels built from lists of controls: a refused call must undo what it had done for
// earlier entries, and an accepted flow panel must place its controls one after the other.
TEST(CWndResizerEx, PanelsFromControlListsAndFlowSettings)
{
    Window window;
    window.SetClient(400, 300);
    ControlRow(window, 21, 23);
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));
    EXPECT_TRUE(resizer.SetAnchor(22u, 3)); // 22 has a panel now
    CUIntArray ids;
    ids.Add(21);
    ids.Add(22);
    // Control 21 comes first in the list and has no panel, while 22 already has one, so the call
    // fails only after 21 was dealt with. The two getters below, which create nothing, show that
    // neither the group nor a panel for 21 remains.
    EXPECT_FALSE(resizer.CreatePanel(L"group", &ids, TRUE));
    CSize size;
    EXPECT_FALSE(resizer.GetMinimumSize(L"group", size)) << "no new panel is left behind";
    EXPECT_FALSE(resizer.GetMinimumSize(21u, size)) << "and the first control's new panel went with it";
    ids.Add(99);
    EXPECT_FALSE(resizer.CreatePanel(L"missing", &ids, FALSE)) << "a listed control that does not exist";

    CUIntArray flowIds;
    flowIds.Add(21);
    flowIds.Add(23);
    ASSERT_TRUE(resizer.CreateFlowLayoutPanel(L"flow", &flowIds, TRUE));
    EXPECT_FALSE(resizer.CreateFlowLayoutPanel(L"FLOW", &flowIds, FALSE)) << "names compare without case";
    short direction = 0;
    // Each of these values reads back as 2, whether it was valid or not; 1 is the other direction,
    // tried below. The setter reports success even for 0 and 5.
    for (short given : {2, 0, 5})
    {
        EXPECT_TRUE(resizer.SetFlowDirection(L"flow", given));
        EXPECT_TRUE(resizer.GetFlowDirection(L"flow", direction));
        EXPECT_EQ(2, direction) << given;
    }
    EXPECT_TRUE(resizer.SetFlowDirection(L"flow", 1));
    EXPECT_TRUE(resizer.GetFlowDirection(L"flow", direction));
    EXPECT_EQ(1, direction);
    EXPECT_FALSE(resizer.SetFlowDirection(L"_root", 1)) << "not a flow panel";
    EXPECT_TRUE(resizer.SetFlowItemSpacingX(L"flow", 6));
    int spacing = 0;
    EXPECT_TRUE(resizer.GetFlowItemSpacingX(L"flow", spacing));
    EXPECT_EQ(6, spacing);
    // The window has not changed size since the flow panel was made, so the layout is asked for
    // here.
    EXPECT_TRUE(resizer.InvokeOnResized());
    EXPECT_EQ(CRect(10, 10, 50, 30), kqtest::RectInParent(::GetDlgItem(window, 21)));
    // Control 21 ends at 50, the spacing adds 6, so 23 starts at 56 and keeps its width of 40. It
    // moves from 110 although control 22 lies at 60 to 100, because 22 is not in the flow panel.
    EXPECT_EQ(CRect(56, 10, 96, 30), kqtest::RectInParent(::GetDlgItem(window, 23))) << "flowed after 21";
}

// The root panel covers the scroll range and not just the visible part, and its minimum and
// maximum sizes bound the frame while the user sizes the window. WM_SIZING is sent directly, so no
// mouse is needed.
TEST(CWndResizerEx, TheRootSpansTheScrollableAreaAndLimitsTheFrame)
{
    Window window(WS_VSCROLL);
    window.SetClient(300, 300);
    // Range and position are set before Hook, so the resizer has to pick up the scroll state it
    // finds. Position 40 in a range of 500 puts the root's top at -40 and its bottom at 500 - 40 =
    // 460.
    window.SetScrollRange(SB_VERT, 0, 500, FALSE);
    window.SetScrollPos(SB_VERT, 40, FALSE);
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));
    const CSize client = window.Client();
    CString spans;
    spans.Format(L"Area(l:0, t:-40, r:%d, b:460)", client.cx);
    EXPECT_NE(-1, resizer.GetDebugInfo().Find(spans)) << static_cast<LPCTSTR>(resizer.GetDebugInfo());

    CSize minimum(200, 150), maximum(500, 400);
    ASSERT_TRUE(resizer.SetMinimumSize(L"_root", minimum));
    ASSERT_TRUE(resizer.SetMaximumSize(L"_root", maximum));
    // The root's limits are client sizes, while WM_SIZING carries the outer rectangle, so the
    // expected sizes are the limits with the frame added.
    CRect frame(0, 0, 200, 150);
    ::AdjustWindowRectEx(&frame, window.GetStyle(), FALSE, window.GetExStyle());
    struct Case
    {
        UINT edge;
        CRect proposed, expected;
    };
    const int fw = frame.Width(), fh = frame.Height();
    // The edge opposite to the dragged one stays put: dragging the right edge corrects right,
    // dragging the left edge corrects left. Only the direction being dragged is corrected, so
    // WMSZ_TOP leaves a width of 10 below the minimum. An edge of 0 names no side and changes
    // nothing.
    const Case cases[] = {
        {WMSZ_RIGHT, CRect(100, 100, 150, 400), CRect(100, 100, 100 + fw, 400)},
        {WMSZ_LEFT, CRect(100, 100, 150, 400), CRect(150 - fw, 100, 150, 400)},
        {WMSZ_BOTTOMRIGHT, CRect(0, 0, 10, 10), CRect(0, 0, fw, fh)},
        {WMSZ_TOP, CRect(0, 0, 10, 10), CRect(0, 10 - fh, 10, 10)},
        {0, CRect(0, 0, 10, 10), CRect(0, 0, 10, 10)},
    };
    for (const Case& c : cases)
    {
        // Works on a copy, because the handler of WM_SIZING writes the corrected rectangle back
        // through the pointer.
        CRect rc = c.proposed;
        window.SendMessage(WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&rc));
        EXPECT_EQ(c.expected, rc) << c.edge;
    }
    CRect big(0, 0, 2000, 2000);
    window.SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&big));
    CRect most(0, 0, 500, 400);
    ::AdjustWindowRectEx(&most, window.GetStyle(), FALSE, window.GetExStyle());
    EXPECT_EQ(most.Size(), big.Size());
}

// A split needs two different panels with a gap between them, neither of them a pane already, and
// an unused name. The refusals come before and after one accepted split, whose position is then
// moved.
TEST(CWndResizerEx, SplitsAreRefusedWithoutAGapOrWhenAPanelIsTaken)
{
    Window window;
    window.SetClient(400, 300);
    kqtest::MakeControl(window, 31, CRect(0, 0, 100, 100));
    kqtest::MakeControl(window, 32, CRect(100, 0, 200, 100)); // touches 31
    kqtest::MakeControl(window, 33, CRect(205, 0, 300, 100));
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));
    // Control 31 ends at x 100, exactly where 32 starts, so there is no room for a bar.
    EXPECT_FALSE(resizer.CreateSplitContainer(L"touch", 31u, 32u));
    EXPECT_FALSE(resizer.CreateSplitContainer(L"same", 31u, 31u));
    EXPECT_FALSE(resizer.CreateSplitContainer(L"_root", 32u, 33u)) << "the name exists";
    ASSERT_TRUE(resizer.CreateSplitContainer(L"split", 32u, 33u));
    // The container took over the left edge of 32, x 100, so it touches 31 just as 32 did.
    EXPECT_FALSE(resizer.CreateSplitContainer(L"again", 31u, L"split")) << "overlaps nothing but ...";
    UINT position = 0;
    EXPECT_TRUE(resizer.GetSplitterPosition(L"split", position));
    // The position is the bar's near edge in client coordinates: 32 ends at 200 and the bar fills
    // the gap up to 205.
    EXPECT_EQ(200u, position);
    EXPECT_FALSE(resizer.SetSplitterPosition(L"31", 10)) << "not a split container";
    EXPECT_FALSE(resizer.CreateSplitContainer(L"pane", L"32", 31u)) << "a pane cannot be split again";
    CString parent;
    EXPECT_TRUE(resizer.GetParent(31u, parent));
    EXPECT_EQ(CString(L"_root"), parent) << "the refused split left 31 where it was";
    EXPECT_FALSE(resizer.SetAnchor(L"32", 3)) << "a pane's anchors are its container's";
    // The bar keeps its width of 5, so 32 now ends at 250 and 33 starts at 255. The outer edges,
    // 100 and 300, do not move.
    EXPECT_TRUE(resizer.SetSplitterPosition(L"split", 250));
    EXPECT_EQ(CRect(100, 0, 250, 100), kqtest::RectInParent(::GetDlgItem(window, 32)));
    EXPECT_EQ(CRect(255, 0, 300, 100), kqtest::RectInParent(::GetDlgItem(window, 33)));
}

// Once a control is a pane, calls with its identifier must reach that pane and not make a second
// panel for the same control. Comparing whole dumps, and later their line counts, would reveal
// such a duplicate.
TEST(CWndResizerEx, AJoinedControlIsFoundAsItsPaneByEveryOperation)
{
    Window window;
    window.SetClient(400, 300);
    kqtest::MakeControl(window, 51, CRect(10, 10, 190, 290), L"LISTBOX", L"",
                        WS_BORDER | LBS_NOINTEGRALHEIGHT);
    kqtest::MakeControl(window, 52, CRect(200, 10, 390, 290), L"EDIT", L"右", WS_BORDER);
    kqtest::MakeControl(window, 53, CRect(10, 293, 100, 298)); // below 51, could be joined with it
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));
    ASSERT_TRUE(resizer.CreateSplitContainer(L"split", 51u, 52u));
    ASSERT_TRUE(resizer.SetAnchor(L"split", R::ANCHOR_ALL));
    ASSERT_TRUE(resizer.SetAnchor(53u, R::ANCHOR_LEFT | R::ANCHOR_TOP));
    // Taken after 53 has its panel, so that any line added later comes from a call that should
    // have been refused.
    const CString joined = resizer.GetDebugInfo();

    // Refused on the pane, and no second panel of the control is made on the way.
    EXPECT_FALSE(resizer.SetAnchor(51u, R::ANCHOR_RIGHT)) << "a pane's anchors are its container's";
    EXPECT_FALSE(resizer.SetParent(51u, 53u)) << "a pane never leaves its container";
    EXPECT_FALSE(resizer.CreateSplitContainer(L"again", 51u, 52u)) << "both are panes already";
    EXPECT_FALSE(resizer.CreateSplitContainer(L"below", 51u, 53u)) << "51 is a pane of another container";
    EXPECT_FALSE(resizer.SetParent(L"53", L"split")) << "a container holds its two panes only";
    EXPECT_FALSE(resizer.SetParent(53u, L"split"));
    EXPECT_EQ(Text(joined), Text(resizer.GetDebugInfo())) << "nothing changed";

    // Settings by identifier land on the pane, where the container reads them.
    EXPECT_TRUE(resizer.SetDock(52u, 7));
    UINT dock = 0;
    EXPECT_TRUE(resizer.GetDock(L"52", dock));
    EXPECT_EQ(7u, dock);
    // Put back before the layout checks below, which expect 52 to fill its pane by the splitter
    // alone.
    EXPECT_TRUE(resizer.SetDock(52u, R::DOCK_NONE));
    CSize minimum(250, 10);
    EXPECT_TRUE(resizer.SetMinimumSize(51u, minimum));
    // Position 100 would leave pane 1 only 90 wide, so the bar is held at 10 + 250 = 260. The call
    // still succeeds.
    EXPECT_TRUE(resizer.SetSplitterPosition(L"split", 100));
    UINT position = 0;
    EXPECT_TRUE(resizer.GetSplitterPosition(L"split", position));
    EXPECT_EQ(260u, position) << "pane 1 keeps its minimum width of 250 from 10";
    EXPECT_EQ(Lines(joined).size(), Lines(resizer.GetDebugInfo()).size());

    // The controls stay in their panes: the container spans 10..590, pane 1 keeps 250/380 of it.
    window.SetClient(600, 450);
    // The container grows from 380 to 580 wide. Pane 1 gets 580 * 250 / 380 = 381.58, cut to 381,
    // so it ends at 10 + 381 = 391. The bar stays 10 wide, pane 2 starts at 401, and both bottoms
    // move from 290 to 440.
    EXPECT_EQ(CRect(10, 10, 391, 440), kqtest::RectInParent(::GetDlgItem(window, 51)));
    EXPECT_EQ(CRect(401, 10, 590, 440), kqtest::RectInParent(::GetDlgItem(window, 52)));
}

// An empty name and a null name are both accepted, for both kinds of panel and repeatedly, so
// nameless panels do not clash with one another as equal names would.
TEST(CWndResizerEx, PanelsFromControlListsWithoutANameTakeTheirControls)
{
    Window window;
    window.SetClient(400, 300);
    ControlRow(window, 71, 74);
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));
    struct Case
    {
        const char* what;
        LPCTSTR name;
        bool flow;
        UINT control;
    };
    const Case cases[] = {
        {"an empty name", L"", false, 71},
        {"no name", nullptr, false, 72},
        {"a flow panel with an empty name", L"", true, 73},
        {"a flow panel with no name", nullptr, true, 74},
    };
    for (const Case& c : cases)
    {
        CUIntArray ids;
        ids.Add(c.control);
        EXPECT_TRUE(c.flow ? resizer.CreateFlowLayoutPanel(c.name, &ids, TRUE)
                           : resizer.CreatePanel(c.name, &ids, TRUE))
            << c.what;
        // Starts as a text that no panel has, so an empty result proves that the call wrote the
        // parent's name.
        CString parent(L"?");
        EXPECT_TRUE(resizer.GetParent(c.control, parent)) << c.what;
        EXPECT_EQ(CString(), parent) << c.what << ": the control is in the new, nameless panel";
    }
    const CString dump = resizer.GetDebugInfo();
    EXPECT_NE(-1, dump.Find(L"Name(), Type(CPanel)")) << static_cast<LPCTSTR>(dump);
    EXPECT_NE(-1, dump.Find(L"Name(), Type(CFlowLayoutPanel)"));
    window.SetClient(500, 400);
    // Control 74 sits alone in its flow panel and keeps its place at 10 + 50 * 3 = 160 when the
    // window grows.
    EXPECT_EQ(CRect(160, 10, 200, 30), kqtest::RectInParent(::GetDlgItem(window, 74)));
}

// The root cannot become a pane, whichever side it is on and whichever form of the call is used. A
// refusal must leave the tree unchanged, down to not making a panel for a control that had none.
TEST(CWndResizerEx, TheRootIsRefusedAsAPaneBeforeAnythingChanges)
{
    Window window;
    window.SetClient(400, 300);
    // Beside the client area, so that neither overlaps the root.
    kqtest::MakeControl(window, 61, CRect(420, 10, 460, 50));
    kqtest::MakeControl(window, 62, CRect(-60, 10, -20, 50));
    kqtest::MakeControl(window, 35, CRect(420, 110, 460, 150)); // given no panel
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));
    ASSERT_TRUE(resizer.SetAnchor(61u, R::ANCHOR_LEFT | R::ANCHOR_TOP));
    ASSERT_TRUE(resizer.SetAnchor(62u, R::ANCHOR_LEFT | R::ANCHOR_TOP));
    const CRect east(420, 60, 460, 100), west(-60, 60, -20, 100);
    ASSERT_TRUE(resizer.CreatePanel(L"east", &east));
    ASSERT_TRUE(resizer.CreatePanel(L"west", &west));
    const CString before = resizer.GetDebugInfo();
    struct Case
    {
        const char* what;
        std::function<BOOL()> split;
    };
    const Case cases[] = {
        {"the root, then a control right of it",
         [&] { return resizer.CreateSplitContainer(L"s", L"_root", 61u); }},
        {"the root, then a control that has no panel yet",
         [&] { return resizer.CreateSplitContainer(L"s", L"_root", 35u); }},
        {"a control left of it, then the root",
         [&] { return resizer.CreateSplitContainer(L"s", 62u, L"_root"); }},
        {"the root, then a panel", [&] { return resizer.CreateSplitContainer(L"s", L"_root", L"east"); }},
        {"a panel, then the root", [&] { return resizer.CreateSplitContainer(L"s", L"west", L"_root"); }},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.split()) << c.what;
        // Compared after each case, so a partial change is reported with the case that made it.
        EXPECT_EQ(Text(before), Text(resizer.GetDebugInfo())) << c.what;
    }
    CString parent;
    EXPECT_FALSE(resizer.GetParent(35u, parent)) << "no panel was made for 35";
    CSize minimum(200, 150);
    EXPECT_TRUE(resizer.SetMinimumSize(L"_root", minimum)) << "the root is still found";
    CRect frame(0, 0, 200, 150);
    ::AdjustWindowRectEx(&frame, window.GetStyle(), FALSE, window.GetExStyle());
    CRect proposed(0, 0, 10, 10);
    // Goes through the window and not only through the panel calls, to show that the hooked
    // procedure still uses this same root for its limits.
    window.SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(frame.Size(), proposed.Size()) << "and it still limits the frame";
}

// Nests one split container in another and moves both bars with real mouse input. The drags build
// on one another, since each starts where the one before left the bar.
TEST(CWndResizerEx, SplittersAreDraggedWithTheMouseWithinThePanesMinimums)
{
    Window window;
    window.SetClient(400, 300);
    kqtest::MakeControl(window, 41, CRect(10, 10, 190, 290), L"LISTBOX", L"",
                        WS_BORDER | LBS_NOINTEGRALHEIGHT);
    kqtest::MakeControl(window, 42, CRect(200, 10, 390, 140), L"EDIT", L"上", WS_BORDER);
    kqtest::MakeControl(window, 43, CRect(200, 150, 390, 290), L"EDIT", L"下", WS_BORDER);
    R resizer;
    ASSERT_TRUE(resizer.Hook(&window));
    // The inner container has to come first, because it is then passed by name as the right pane
    // of the outer one. It spans (200, 10) to (390, 290), which leaves a gap of 10 beside control
    // 41.
    ASSERT_TRUE(resizer.CreateSplitContainer(L"right", 42u, 43u));
    ASSERT_TRUE(resizer.CreateSplitContainer(L"main", 41u, L"right"));
    ASSERT_TRUE(resizer.SetAnchor(L"main", R::ANCHOR_ALL));
    ASSERT_TRUE(resizer.SetShowSplitterGrip(L"main", TRUE));
    CSize minimum(60, 40);
    resizer.SetMinimumSize(L"41", minimum);
    // Real mouse input goes to whatever is visible at the screen position, so the window must be
    // shown before the first drag.
    window.ShowWindow(SW_SHOWNOACTIVATE);
    window.UpdateWindow();

    auto screen = [&](int x, int y)
    {
        POINT p{x, y};
        window.ClientToScreen(&p);
        return p;
    };
    // Grabbed 5 pixels into the bar: the bar's near edge follows the pointer less those 5.
    kqtest::DragLeftButton(screen(195, 200), screen(100, 200), 8);
    // The input arrives through the message queue, so messages are pumped until the bar has moved
    // or the time is up. The bar starts at 190 and is grabbed at 195; releasing at 100 puts its
    // near edge at 95, and with its width of 10 control 42 starts at 105.
    kqtest::PumpUntil([&] { return kqtest::RectInParent(::GetDlgItem(window, 41)).right == 95; }, 3000);
    EXPECT_EQ(CRect(10, 10, 95, 290), kqtest::RectInParent(::GetDlgItem(window, 41)));
    EXPECT_EQ(105, kqtest::RectInParent(::GetDlgItem(window, 42)).left);

    // The bar now spans 95 to 105, so 100 is again 5 pixels in. The pointer asks for an edge at
    // -5, but the minimum width of 60 stops it at 70.
    kqtest::DragLeftButton(screen(100, 200), screen(0, 200), 8);
    kqtest::PumpUntil([&] { return kqtest::RectInParent(::GetDlgItem(window, 41)).Width() == 60; }, 3000);
    EXPECT_EQ(60, kqtest::RectInParent(::GetDlgItem(window, 41)).Width()) << "stops at the pane's minimum";

    // This is the inner bar, which spans y 140 to 150. Grabbed at 145 and released at 250, it ends
    // up at 245 to 255.
    kqtest::DragLeftButton(screen(300, 145), screen(300, 250), 8);
    kqtest::PumpUntil([&] { return kqtest::RectInParent(::GetDlgItem(window, 42)).bottom == 245; }, 3000);
    EXPECT_EQ(245, kqtest::RectInParent(::GetDlgItem(window, 42)).bottom);
    EXPECT_EQ(255, kqtest::RectInParent(::GetDlgItem(window, 43)).top);
    kqtest::CaptureWindow(window, kqtest::PictureFolder() + L"WndResizerExSplit.png");

    // A fixed splitter cannot be grabbed. A drag of the other bar follows (its pane lies right of
    // x 350 whether the first bar moved or not): once that bar has left 245, the first drag was
    // handled too.
    ASSERT_TRUE(resizer.SetIsSplitterFixed(L"main", TRUE));
    const CRect before = kqtest::RectInParent(::GetDlgItem(window, 41));
    kqtest::DragLeftButton(screen(before.right + 5, 200), screen(300, 200), 8);
    kqtest::DragLeftButton(screen(350, 250), screen(350, 200), 8);
    EXPECT_TRUE(kqtest::PumpUntil(
        [&] { return kqtest::RectInParent(::GetDlgItem(window, 42)).bottom != 245; }, 3000));
    EXPECT_EQ(before, kqtest::RectInParent(::GetDlgItem(window, 41)));

    window.SetClient(600, 420);
    kqtest::PumpPending();
    // Control 43 ended 10 pixels short of the client's right edge and must still do so, through
    // two levels of containers.
    EXPECT_EQ(600 - 10, kqtest::RectInParent(::GetDlgItem(window, 43)).right)
        << "the tree follows the window";
    // The pointer is shared by the whole desktop, so it is moved off the window's bars before the
    // next test runs.
    kqtest::MoveMouse(POINT{0, 0});
}

/// A resizable dialog of the standard class, which (unlike the window above) does not repaint its
/// whole client area when it grows: what is not invalidated stays on the screen.
struct GripDialog : CDialog
{
    // SetClient fixes the size independently of the template's units, and the second call only
    // moves the dialog, to (100, 100).
    GripDialog()
    {
        kqtest::DialogTemplate dlg(WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_SETFONT);
        CreateIndirect(dlg.Get(), nullptr);
        SetClient(300, 200);
        SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ~GripDialog() override { DestroyWindow(); }
    void SetClient(int cx, int cy)
    {
        CRect rc(0, 0, cx, cy);
        ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
        SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CRect Client() const
    {
        CRect rc;
        GetClientRect(&rc);
        return rc;
    }
    /// Handles the paints that are due, of the dialog and its controls, and nothing else.
    void Settle() { ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
};

// Compares the dialog's real pixels with its background colour after each change of size or grip.
// A grip whose old place was not repainted remains as pixels outside the expected areas.
TEST(CWndResizerEx, AMovedGripLeavesNoPictureBehind)
{
    // The two lists join side by side and grow only in height, so the corner stays free; the
    // splitter's grip stays centred on the bar, so it moves along the bar with the height. The grips
    // are shown before the first layout.
    GripDialog dialog;
    kqtest::MakeControl(dialog, 81, CRect(10, 10, 100, 190), L"LISTBOX", L"",
                        WS_BORDER | LBS_NOINTEGRALHEIGHT);
    kqtest::MakeControl(dialog, 82, CRect(105, 10, 250, 190), L"LISTBOX", L"",
                        WS_BORDER | LBS_NOINTEGRALHEIGHT);
    R resizer;
    ASSERT_TRUE(resizer.Hook(&dialog));
    ASSERT_TRUE(resizer.CreateSplitContainer(L"lists", 81u, 82u));
    ASSERT_TRUE(resizer.SetAnchor(L"lists", R::ANCHOR_LEFT | R::ANCHOR_TOP | R::ANCHOR_BOTTOM));
    ASSERT_TRUE(resizer.SetShowSplitterGrip(L"lists", TRUE));
    resizer.SetShowResizeGrip(TRUE);
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    dialog.Settle();
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);

    // Where the grips belong now: the size grip in the corner, the splitter's 3 by 12 grip centred
    // on the bar between the two lists; the lists paint themselves.
    auto expected = [&](bool sizeGrip)
    {
        const CRect client = dialog.Client();
        const CRect left = kqtest::RectInParent(::GetDlgItem(dialog, 81));
        const CRect right = kqtest::RectInParent(::GetDlgItem(dialog, 82));
        const CRect bar(left.right, left.top, right.left, left.bottom);
        // At the start the bar spans 100 to 105 and 10 to 190, so the grip's corner is at 100 + (5
        // - 3) / 2 = 101 and 10 + (180 - 12) / 2 = 94.
        const CPoint grip(bar.left + (bar.Width() - 3) / 2, bar.top + (bar.Height() - 12) / 2);
        std::vector<CRect> areas{left, right, CRect(grip, CSize(3, 12))};
        if (sizeGrip)
            areas.push_back(CRect(client.right - ::GetSystemMetrics(SM_CXHSCROLL),
                                  client.bottom - ::GetSystemMetrics(SM_CYVSCROLL), client.right,
                                  client.bottom));
        return areas;
    };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        bool sizeGripShown;
    };
    // The cases run in this order on one dialog, each starting from the size and grip state the
    // previous one left. Reordering them changes which transitions are tested: "restored", for
    // example, returns to 350 by 250 only because of "grown while hidden".
    const Case cases[] = {
        {"grown in both directions", [&] { dialog.SetClient(360, 260); }, true},
        {"back to 300 by 200", [&] { dialog.SetClient(300, 200); }, true},
        {"wider only", [&] { dialog.SetClient(380, 200); }, true},
        {"taller only", [&] { dialog.SetClient(380, 280); }, true},
        {"narrower only", [&] { dialog.SetClient(330, 280); }, true},
        {"shorter only", [&] { dialog.SetClient(330, 230); }, true},
        {"grip hidden", [&] { resizer.SetShowResizeGrip(FALSE); }, false},
        {"grown while hidden", [&] { dialog.SetClient(350, 250); }, false},
        {"grip shown", [&] { resizer.SetShowResizeGrip(TRUE); }, true},
        {"maximised", [&] { dialog.ShowWindow(SW_MAXIMIZE); }, true},
        {"restored", [&] { dialog.ShowWindow(SW_RESTORE); }, true},
    };
    for (const Case& c : cases)
    {
        const CRect before = dialog.Client();
        c.change();
        // Only paints already due are carried out. Forcing a full repaint here would wipe out a
        // leftover grip and hide what the test looks for.
        dialog.Settle();
        const std::vector<CRect> areas = expected(c.sizeGripShown);
        const kqtest::ClientPixels pixels(dialog);
        EXPECT_EQ(0, pixels.Differing(face, areas, true))
            << c.what << ": pixels of an old grip outside the grips' places, from " << before.Width() << "x"
            << before.Height() << " to " << dialog.Client().Width() << "x" << dialog.Client().Height();
        // The opposite check to the one above: without it, a grip that was not drawn at all would
        // also leave no stray pixels.
        EXPECT_LT(0, pixels.Differing(face, {areas[2]}, false)) << c.what << ": the splitter's grip is drawn";
        if (c.sizeGripShown)
        {
            // Index 3 exists only when the size grip is shown, so this must stay under the
            // condition.
            EXPECT_LT(0, pixels.Differing(face, {areas[3]}, false)) << c.what << ": the size grip is drawn";
        }
        if (std::string(c.what) == "grown in both directions")
            kqtest::CaptureScreen(kqtest::PictureFolder() + L"WndResizerExGripMoved.png");
    }

    // Hooked with a design size, the grip is first drawn in the design size's corner. With no
    // controls, nothing but the grip asks for a repaint when the dialog shrinks.
    GripDialog designed;
    R second;
    CSize design(250, 150);
    // The design size differs from the real client area of 300 by 200, so the corner the grip
    // starts from is not the dialog's own.
    ASSERT_TRUE(second.Hook(&designed, design));
    second.SetShowResizeGrip(TRUE);
    designed.ShowWindow(SW_SHOWNOACTIVATE);
    designed.Settle();
    // Grows first and then shrinks in both directions, so the second step covers the repaint that
    // nothing but the grip asks for.
    for (const CSize client : {CSize(360, 260), CSize(320, 220)})
    {
        designed.SetClient(client.cx, client.cy);
        designed.Settle();
        const CRect corner(client.cx - ::GetSystemMetrics(SM_CXHSCROLL),
                           client.cy - ::GetSystemMetrics(SM_CYVSCROLL), client.cx, client.cy);
        const kqtest::ClientPixels pixels(designed);
        EXPECT_EQ(0, pixels.Differing(face, {corner}, true)) << client.cx << ": nothing left behind";
        EXPECT_LT(0, pixels.Differing(face, {corner}, false)) << client.cx << ": the grip is drawn";
    }
}

} // namespace
