// Windows of the framework through the built DLL: binding at creation, message-map dispatch,
// command routing, reflection to child controls, subclassing and the exception boundary.
#include <afxwin.h>
#include <afxcmn.h>
#include <gtest/gtest.h>
#include <UiTest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr UINT kButtonId = 101;
constexpr UINT kReflectingId = 102;
constexpr UINT kSharingId = 103;
constexpr UINT kTabId = 104;
constexpr UINT kCommandFirst = 200;
// The range includes both ends, 200 to 209: 203 reaches the range handler, 210 and 214 do not.
constexpr UINT kCommandLast = 209;
constexpr UINT WM_APP_PING = WM_APP + 1;
constexpr UINT WM_APP_THROW = WM_APP + 2;
constexpr UINT WM_APP_THROW_STD = WM_APP + 3;
constexpr UINT WM_APP_THROW_OTHER = WM_APP + 4;
// The system assigns the number at run time, so it cannot be a compile-time constant and needs its
// own kind of map entry.
const UINT kRegisteredMessage = ::RegisterWindowMessageW(L"KqAfxWindowTest.Registered");

/// A button that handles its own click (the parent never sees it).
class CReflectingButton : public CButton
{
public:
    int clicks = 0;

protected:
    // A reflected handler without a return value always counts as having dealt with the click.
    afx_msg void OnClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

/// A button that sees its click and lets the parent see it too.
class CSharingButton : public CButton
{
public:
    int clicks = 0;

protected:
    afx_msg BOOL OnClicked()
    {
        ++clicks;
        // FALSE means "not finished", so routing goes on to the parent. TRUE would stop it here.
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSharingButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

/// A tab control that answers its own selection change.
class CReflectingTab : public CTabCtrl
{
public:
    int changes = 0;

protected:
    // `result` receives the value that the sender of WM_NOTIFY gets back.
    afx_msg void OnSelChange(NMHDR*, LRESULT* result)
    {
        ++changes;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingTab, CTabCtrl)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

/// The window under test: it records what its handlers saw.
class CTestWnd : public CWnd
{
public:
    std::vector<std::string> log;
    // The value of m_hWnd during WM_NCCREATE. It is null if the object was not yet bound to its
    // window by then.
    HWND boundAtNcCreate = nullptr;
    CSize size;
    UINT lastCommand = 0;
    // Shared by the handlers of all three buttons, so a reflected click that wrongly reached the
    // parent would show here too.
    int parentClicks = 0;
    int parentTabChanges = 0;
    bool updateEnable = true;
    bool postNcDestroyed = false;
    // Makes OnCreate throw before it logs anything, so a refused window has no "create" entry.
    bool failCreate = false;

    // Creates a visible top-level window. The result is FALSE if any step of the creation fails,
    // including one of the handlers below.
    BOOL Make()
    {
        return CreateEx(0, AfxRegisterWndClass(0), L"测试窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                        320, 240, nullptr, nullptr);
    }

protected:
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT cs)
    {
        boundAtNcCreate = m_hWnd;
        // The base handler's result must be returned, since FALSE here would end the creation.
        return CWnd::OnNcCreate(cs);
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        if (failCreate)
            throw std::runtime_error("creation refused");
        log.push_back("create");
        return CWnd::OnCreate(cs);
    }
    // Keeps the client size of the latest WM_SIZE only.
    afx_msg void OnSize(UINT, int cx, int cy) { size = CSize(cx, cy); }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); }
    afx_msg LRESULT OnThrow(WPARAM, LPARAM) { AfxThrowInvalidArgException(); }
    afx_msg LRESULT OnThrowStd(WPARAM, LPARAM) { throw std::runtime_error("标准异常"); }
    // The three throwing handlers cover different paths: a framework exception thrown by pointer,
    // a standard exception, and a plain int that neither of those handlers would match.
    afx_msg LRESULT OnThrowOther(WPARAM, LPARAM) { throw 42; }
    afx_msg void OnCommandRange(UINT id) { lastCommand = id; }
    // The handler alone decides the state of the first command. The tests change `updateEnable`
    // between two passes.
    afx_msg void OnUpdateFirst(CCmdUI* ui) { ui->Enable(updateEnable); }
    afx_msg void OnButton() { ++parentClicks; }
    afx_msg void OnSharing() { ++parentClicks; }
    afx_msg void OnReflecting() { ++parentClicks; }
    afx_msg void OnTabChange(NMHDR*, LRESULT*) { ++parentTabChanges; }
    afx_msg void OnDestroy()
    {
        log.push_back("destroy");
        CWnd::OnDestroy();
    }
    // The last call the object gets for its window. It only sets a flag and does not delete,
    // because the tests keep these objects on the stack.
    void PostNcDestroy() override { postNcDestroyed = true; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_APP_PING, OnPing)
    ON_MESSAGE(WM_APP_THROW, OnThrow)
    ON_MESSAGE(WM_APP_THROW_STD, OnThrowStd)
    ON_MESSAGE(WM_APP_THROW_OTHER, OnThrowOther)
    ON_REGISTERED_MESSAGE(kRegisteredMessage, OnRegistered)
    ON_COMMAND_RANGE(kCommandFirst, kCommandLast, OnCommandRange)
    ON_UPDATE_COMMAND_UI(kCommandFirst, OnUpdateFirst)
    ON_BN_CLICKED(kButtonId, OnButton)
    ON_BN_CLICKED(kSharingId, OnSharing)
    ON_BN_CLICKED(kReflectingId, OnReflecting)
    ON_NOTIFY(TCN_SELCHANGE, kTabId, OnTabChange)
END_MESSAGE_MAP()

/// Sends a button's click notification to its parent as the control itself does.
void NotifyClick(CWnd& button)
{
    // The low word carries the control's identifier and the high word the notification code. The
    // handle in lParam marks it as coming from a control and tells the framework which child to
    // offer it to first.
    button.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(button.GetDlgCtrlID(), BN_CLICKED),
                                    reinterpret_cast<LPARAM>(button.m_hWnd));
}
} // namespace

TEST(AfxWindow, ObjectIsBoundBeforeTheFirstMessageAndLetGoAfterTheLast)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    EXPECT_EQ(wnd.m_hWnd, wnd.boundAtNcCreate);
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    // The window must run on AfxWndProc itself, which finds the object through the handle map and
    // passes messages to it.
    EXPECT_EQ(&AfxWndProc, reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(wnd.m_hWnd, GWLP_WNDPROC)));
    // 300 by 200 is the outer size. The client area is smaller by the frame and caption, so the
    // recorded size is compared with GetClientRect and not with these numbers.
    wnd.MoveWindow(0, 0, 300, 200);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Size(), wnd.size);

    // The handle is copied because destruction clears m_hWnd, and the checks below still need the
    // old value.
    HWND hWnd = wnd.m_hWnd;
    ASSERT_TRUE(wnd.DestroyWindow());
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_TRUE(wnd.postNcDestroyed);
    // Comparing the whole log also shows that each handler ran once and in this order.
    EXPECT_EQ((std::vector<std::string>{"create", "destroy"}), wnd.log);
}

TEST(AfxWindow, MessagesReachTheirHandlers)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    // The handler's return value travels back through SendMessage: 3 + 4.
    EXPECT_EQ(7, wnd.SendMessage(WM_APP_PING, 3, 4));
    EXPECT_EQ(10, wnd.SendMessage(kRegisteredMessage, 5));
    // A message without an entry gets the default processing.
    wnd.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"新标题"));
    CString title;
    wnd.GetWindowText(title);
    EXPECT_EQ(CString(L"新标题"), title);
    // Destroyed here while the object is still a complete CTestWnd. In the base destructor its own
    // overrides would no longer be reached.
    wnd.DestroyWindow();
}

TEST(AfxWindow, CommandsAreRoutedByIdentifierRangeAndUpdateState)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(kCommandFirst + 3, 0), 0);
    EXPECT_EQ(kCommandFirst + 3, wnd.lastCommand);
    // Identifier 210 has no entry, so the value 203 from the previous command must remain.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(kCommandLast + 1, 0), 0);
    EXPECT_EQ(kCommandFirst + 3, wnd.lastCommand) << "outside the range";

    // Update handlers decide the state; commands without one are enabled when a handler exists.
    CButton first;
    CButton second;
    CButton orphan;
    ASSERT_TRUE(first.Create(L"一", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &wnd, kCommandFirst));
    ASSERT_TRUE(second.Create(L"二", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(0, 30, 50, 50), &wnd,
                              kCommandFirst + 1));
    ASSERT_TRUE(orphan.Create(L"三", WS_CHILD | WS_VISIBLE, CRect(0, 60, 50, 80), &wnd, kCommandLast + 5));
    // Does for each control what a dialog does at idle time: the command goes to the window's map,
    // and the answer is applied to the control itself.
    const auto updateAll = [&]
    {
        for (CWnd* control :
             {static_cast<CWnd*>(&first), static_cast<CWnd*>(&second), static_cast<CWnd*>(&orphan)})
        {
            CCmdUI state;
            state.m_nID = static_cast<UINT>(control->GetDlgCtrlID());
            // Names the control whose state changes. Without it the object would have nothing to
            // enable or disable.
            state.m_pOther = control;
            // TRUE asks for controls to be disabled when no command handler exists for their
            // identifier. That is what turns `orphan` off.
            state.DoUpdate(&wnd, TRUE);
        }
    };
    wnd.updateEnable = false;
    updateAll();
    EXPECT_FALSE(first.IsWindowEnabled());
    // It was created disabled, so this shows that the pass actively enables it and does not merely
    // leave it alone.
    EXPECT_TRUE(second.IsWindowEnabled());
    EXPECT_FALSE(orphan.IsWindowEnabled());
    // The second pass shows that the handler is asked again each time and no earlier answer is
    // kept.
    wnd.updateEnable = true;
    updateAll();
    EXPECT_TRUE(first.IsWindowEnabled());
    wnd.DestroyWindow();
}

TEST(AfxWindow, ControlNotificationsAreReflectedToTheControlFirst)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    CButton plain;
    CReflectingButton reflecting;
    CSharingButton sharing;
    ASSERT_TRUE(plain.Create(L"普通", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), &wnd, kButtonId));
    ASSERT_TRUE(
        reflecting.Create(L"自处理", WS_CHILD | WS_VISIBLE, CRect(0, 30, 80, 54), &wnd, kReflectingId));
    ASSERT_TRUE(sharing.Create(L"共享", WS_CHILD | WS_VISIBLE, CRect(0, 60, 80, 84), &wnd, kSharingId));

    // The parent's count adds up through the test: 1 after the plain button, still 1 after the
    // reflecting one, 2 after the sharing one and 3 after the real click.
    NotifyClick(plain);
    EXPECT_EQ(1, wnd.parentClicks);
    NotifyClick(reflecting);
    EXPECT_EQ(1, reflecting.clicks);
    EXPECT_EQ(1, wnd.parentClicks) << "a reflected notification stays with the control";
    NotifyClick(sharing);
    EXPECT_EQ(1, sharing.clicks);
    EXPECT_EQ(2, wnd.parentClicks) << "the _EX form passed it on";

    // A real click on a real button takes the same road.
    kqtest::Activate(wnd.m_hWnd);
    kqtest::Click(kqtest::CentreOf(plain.m_hWnd));
    // Real input comes through the message queue, so the count can change only while messages are
    // pumped.
    EXPECT_TRUE(kqtest::PumpUntil([&] { return wnd.parentClicks == 3; }));

    // WM_NOTIFY from a real tab control: the control's reflected handler, not the parent's.
    CReflectingTab tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(100, 0, 300, 100), &wnd, kTabId));
    tab.InsertItem(0, L"第一页");
    tab.InsertItem(1, L"第二页");
    // The handle in the header identifies the control to reflect to. The parent has its own entry
    // for this identifier and code, so its count of 0 shows that the tab's handler ended the
    // routing.
    NMHDR header{tab.m_hWnd, kTabId, static_cast<UINT>(TCN_SELCHANGE)};
    wnd.SendMessage(WM_NOTIFY, kTabId, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(1, tab.changes);
    EXPECT_EQ(0, wnd.parentTabChanges);
    wnd.DestroyWindow();
}

namespace
{
/// An owner-drawn button that paints itself in one colour, reached by reflection of WM_DRAWITEM.
class COwnerButton : public CButton
{
public:
    int draws = 0;
    // Windows asks the parent of an owner-drawn button to draw it, and the framework passes that
    // back to this override. The device context belongs to the sender, so it is only wrapped here
    // and not released.
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++draws;
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, RGB(0, 128, 255));
    }
};
} // namespace

TEST(AfxWindow, OwnerDrawnButtonPaintsThroughReflection)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    COwnerButton button;
    ASSERT_TRUE(
        button.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 90, 40), &wnd, kButtonId));
    button.Invalidate();
    // Forces the pending paint now and does not wait for the queue to run empty.
    button.UpdateWindow();
    EXPECT_TRUE(kqtest::PumpUntil([&] { return button.draws > 0; }));
    CClientDC dc(&button);
    // The point (5, 5) lies well inside the 80 by 30 button, and its colour is read back from the
    // window itself.
    EXPECT_EQ(RGB(0, 128, 255), dc.GetPixel(5, 5));
    wnd.DestroyWindow();
}

TEST(AfxWindow, ExceptionsOfHandlersEndAtTheWindowProcedure)
{
    // Must exist before the first throw, so that it sees every box in the order of the messages.
    kqtest::MessageBoxWatcher boxes;
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    // When a handler throws, the sender still gets a plain 0 back, and the exception does not
    // cross the system's call into the window procedure.
    EXPECT_EQ(0, wnd.SendMessage(WM_APP_THROW));
    EXPECT_EQ(0, wnd.SendMessage(WM_APP_THROW_STD));
    EXPECT_EQ(0, wnd.SendMessage(WM_APP_THROW_OTHER));
    EXPECT_TRUE(::IsWindow(wnd.m_hWnd)) << "the window lives on";
    // Dispatch still works after three exceptions, not just the handle.
    EXPECT_EQ(7, wnd.SendMessage(WM_APP_PING, 3, 4));
    ASSERT_TRUE(kqtest::PumpUntil([&] { return boxes.Count() >= 3; }));
    const auto seen = boxes.Boxes();
    // The boxes come in the order of the sends, so index 1 belongs to the standard exception and
    // must show its own text. For the other two it is enough that some text is shown.
    EXPECT_EQ(L"标准异常", seen[1].text);
    EXPECT_FALSE(seen[0].text.empty());
    EXPECT_FALSE(seen[2].text.empty());
    wnd.DestroyWindow();

    // An exception in OnCreate fails the creation.
    CTestWnd refused;
    refused.failCreate = true;
    // The exception thrown inside WM_CREATE comes out of CreateEx as an ordinary FALSE, with the
    // object unbound again.
    EXPECT_FALSE(refused.Make());
    EXPECT_EQ(nullptr, refused.m_hWnd);
}

namespace
{
/// A thread hook that refuses every window at its creation, after the framework's hook has bound it.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam)
{
    // A nonzero answer to HCBT_CREATEWND makes the system drop the window. Every other code goes
    // on down the chain, where the first argument is ignored.
    return code == HCBT_CREATEWND ? 1 : ::CallNextHookEx(nullptr, code, wParam, lParam);
}
} // namespace

TEST(AfxWindow, AWindowThatAHookRefusesLetsItsObjectGoAsTheLastMessageWould)
{
    // The system sends such a window no WM_NCDESTROY; the object must still be unbound and cleaned up,
    // or an object that deletes itself there would leak and its dead handle stay mapped.
    HHOOK hook = ::SetWindowsHookExW(WH_CBT, &RefuseCreation, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    CTestWnd refused;
    // The framework sets its own hook during this call. The newest hook runs first, so the object
    // is already bound when RefuseCreation refuses. The result is kept so that the hook can be
    // removed before any check, as it would also refuse `later`.
    const BOOL made = refused.Make();
    ::UnhookWindowsHookEx(hook);
    EXPECT_FALSE(made);
    EXPECT_EQ(nullptr, refused.m_hWnd);
    EXPECT_TRUE(refused.postNcDestroyed);

    CTestWnd later;
    ASSERT_TRUE(later.Make()) << "the next window is made and bound as usual";
    // A binding left over from the refused window would disturb this one, so the new handle must
    // lead to the new object.
    EXPECT_EQ(&later, CWnd::FromHandlePermanent(later.m_hWnd));
    later.DestroyWindow();
}

namespace
{
/// A hook that refuses the next window at its creation only.
int g_refusalsLeft = 0;
LRESULT CALLBACK RefuseOnce(int code, WPARAM wParam, LPARAM lParam)
{
    // The count is used up before returning, so the replacement that is created during the
    // clean-up gets through. With a count of 0 the hook refuses nothing.
    if (code == HCBT_CREATEWND && g_refusalsLeft > 0)
    {
        --g_refusalsLeft;
        return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

/// A window object that deletes itself when its window goes, as a frame does. The first one makes a
/// replacement with a window of its own there, as a client that recovers from the failure might.
class CSelfDeletingWnd : public CWnd
{
public:
    // The step of the creation at which the object itself refuses. kNone also serves for the case
    // where the hook refuses instead.
    enum Failure
    {
        kNone,
        kNcCreate,
        kCreate
    };
    // Both are static because they are written and read after the object that caused them has been
    // deleted.
    static inline CSelfDeletingWnd* replacement = nullptr;
    static inline int deletions = 0;
    Failure failure = kNone;
    bool replace = false;

    BOOL Make()
    {
        return CreateEx(0, AfxRegisterWndClass(0), L"自删窗口", WS_POPUP, 0, 0, 60, 40, nullptr, nullptr);
    }

protected:
    // FALSE from WM_NCCREATE and -1 from WM_CREATE are the two answers by which a window can stop
    // its own creation.
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT cs) { return failure == kNcCreate ? FALSE : CWnd::OnNcCreate(cs); }
    afx_msg int OnCreate(LPCREATESTRUCT cs) { return failure == kCreate ? -1 : CWnd::OnCreate(cs); }
    // The order matters. `replace` is copied first because no member may be read after the delete,
    // and the delete comes before the new so that the allocator can hand out the same address.
    // After it only the local copy and statics are used.
    void PostNcDestroy() override
    {
        const bool makeReplacement = replace;
        ++deletions;
        delete this;
        if (makeReplacement)
        {
            // The replacement keeps the defaults, so its own creation succeeds and its own end
            // makes no further object.
            replacement = new CSelfDeletingWnd;
            replacement->Make();
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
END_MESSAGE_MAP()
} // namespace

TEST(AfxWindow, AFailedSelfDeletingWindowLeavesAloneTheReplacementItsCleanUpMade)
{
    // The replacement gets the freed object's address: the failed creation must decide by its own
    // window what is left to clean up, or it unbinds and deletes the replacement.
    const struct
    {
        const char* how;
        CSelfDeletingWnd::Failure failure;
        int refusals;
    } ways[] = {{"WM_NCCREATE FALSE", CSelfDeletingWnd::kNcCreate, 0},
                {"WM_CREATE -1", CSelfDeletingWnd::kCreate, 0},
                {"refused by a hook", CSelfDeletingWnd::kNone, 1}};
    // Each way stops the creation at a different point, yet all must end alike: one deletion and a
    // living replacement.
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.how);
        CSelfDeletingWnd::replacement = nullptr;
        CSelfDeletingWnd::deletions = 0;
        auto* failing = new CSelfDeletingWnd;
        failing->failure = way.failure;
        failing->replace = true;
        // Kept only for comparing. After Make the failing object is gone, and `failing` must not
        // be used again.
        const void* address = failing;
        // Set before the hook is installed: 1 refuses just the failing window, 0 leaves the
        // refusal to the window's own handlers.
        g_refusalsLeft = way.refusals;
        HHOOK hook = ::SetWindowsHookExW(WH_CBT, &RefuseOnce, nullptr, ::GetCurrentThreadId());
        ASSERT_NE(nullptr, hook);
        const BOOL made = failing->Make();
        ::UnhookWindowsHookEx(hook);
        EXPECT_FALSE(made);
        // A count of 2 here would mean that the clean-up had run a second time, on the
        // replacement.
        EXPECT_EQ(1, CSelfDeletingWnd::deletions) << "the failed object went once, the replacement lives";
        CSelfDeletingWnd* replacement = CSelfDeletingWnd::replacement;
        ASSERT_NE(nullptr, replacement);
        // The danger exists only when both objects share an address. If the allocator gives
        // another one, the run is reported as a failure, since a pass would prove nothing.
        if (replacement != address)
            ADD_FAILURE() << "the replacement did not get the freed address, so this shows nothing";
        ASSERT_TRUE(::IsWindow(replacement->m_hWnd));
        EXPECT_EQ(replacement, CWnd::FromHandlePermanent(replacement->m_hWnd));
        // Destroying the window deletes the replacement through PostNcDestroy, so the handle is
        // saved first and the pointer is dead afterwards.
        HWND hWnd = replacement->m_hWnd;
        EXPECT_TRUE(replacement->DestroyWindow());
        EXPECT_EQ(2, CSelfDeletingWnd::deletions);
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    }
}

namespace
{
/// Subclasses a real edit box: digits are refused, everything else goes to the edit box.
class CDigitFreeEdit : public CEdit
{
public:
    bool preSubclassed = false;

protected:
    // Records whether the handle was already attached when the hook ran, which an override needs
    // if it is to use the window.
    void PreSubclassWindow() override { preSubclassed = m_hWnd != nullptr; }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        // Returning without the base call is what drops the character. The base call hands the
        // message on to the edit box's original procedure.
        if (nChar >= L'0' && nChar <= L'9')
            return;
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDigitFreeEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()
} // namespace

TEST(AfxWindow, SubclassingARealControlFiltersItsMessages)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    // Created by the plain API, so the framework has no object for it yet. For a child window the
    // menu parameter carries the identifier.
    HWND hEdit =
        ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, wnd.m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtonId)), nullptr, nullptr);
    // Read before subclassing, to check later that exactly this procedure comes back.
    const WNDPROC original = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hEdit, GWLP_WNDPROC));
    // FromHandle makes a temporary wrapper for an unknown handle. FromHandlePermanent never makes
    // one, so it still answers null.
    CWnd* temporary = CWnd::FromHandle(hEdit);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hEdit));

    CDigitFreeEdit edit;
    EXPECT_FALSE(edit.SubclassDlgItem(kButtonId + 1, &wnd)) << "no such child";
    ASSERT_TRUE(edit.SubclassDlgItem(kButtonId, &wnd));
    EXPECT_TRUE(edit.preSubclassed);
    EXPECT_EQ(&edit, CWnd::FromHandle(hEdit)) << "the permanent object replaces the temporary one";
    // A handle can have one permanent object only, so the second attempt has to fail and leave the
    // first binding in place.
    EXPECT_FALSE(edit.SubclassWindow(hEdit)) << "bound twice";
    EXPECT_EQ(hEdit, temporary->m_hWnd) << "a temporary object that a caller holds stays until idle time";

    // The messages go through OnChar one at a time: "1" and "2" are dropped, the rest reaches the
    // edit box and gives "ab中".
    for (wchar_t ch : std::wstring(L"a1b2中"))
        edit.SendMessage(WM_CHAR, ch, 1);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"ab中"), text);

    // Returns the handle and restores the old procedure, so the "7" sent next is no longer
    // filtered and ends up in the text.
    EXPECT_EQ(hEdit, edit.UnsubclassWindow());
    EXPECT_EQ(original, reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hEdit, GWLP_WNDPROC)));
    ::SendMessageW(hEdit, WM_CHAR, L'7', 1);
    ::GetWindowTextW(hEdit, text.GetBuffer(16), 16);
    // The API wrote into the buffer directly, so the length has to be measured again before the
    // string is used.
    text.ReleaseBuffer();
    EXPECT_EQ(CString(L"ab中7"), text);
    wnd.DestroyWindow();
}

TEST(AfxWindow, TemporaryObjectsAreReplacedAndDeletedWithTheTemporaryMap)
{
    // A window that no framework object owns, so only a temporary one can stand for it.
    HWND desktop = ::GetDesktopWindow();
    CWnd* first = CWnd::FromHandle(desktop);
    ASSERT_NE(nullptr, first);
    // While the temporary map lives, the same handle gives the same object.
    EXPECT_EQ(first, CWnd::FromHandle(desktop));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(desktop));

    // While the maps are locked, temporaries survive the deletion.
    AfxLockTempMaps();
    CWnd::DeleteTempMap();
    EXPECT_EQ(first, CWnd::FromHandle(desktop));
    // FALSE leaves the temporaries alone at the unlock, so it is the explicit call below that
    // deletes them.
    AfxUnlockTempMaps(FALSE);
    CWnd::DeleteTempMap();
    // `first` is dangling from here on. The new object is checked by its handle and not against
    // the old pointer, since the address may be used again.
    CWnd* second = CWnd::FromHandle(desktop);
    EXPECT_EQ(desktop, second->m_hWnd);
    const CWnd* none = nullptr;
    EXPECT_EQ(nullptr, none->GetSafeHwnd());
}

TEST(AfxWindow, PictureOfAWindowWithChineseControls)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    CButton button;
    CStatic label;
    CEdit edit;
    CFont font;
    // The size is given in tenths of a point, so 100 is 10 points.
    ASSERT_TRUE(font.CreatePointFont(100, L"微软雅黑"));
    ASSERT_TRUE(label.Create(L"工程名称：", WS_CHILD | WS_VISIBLE, CRect(10, 14, 90, 34), &wnd));
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(95, 10, 290, 34), &wnd, 1));
    ASSERT_TRUE(button.Create(L"确定", WS_CHILD | WS_VISIBLE, CRect(95, 50, 175, 78), &wnd, kButtonId));
    for (CWnd* control : std::initializer_list<CWnd*>{&label, &edit, &button})
        control->SetFont(&font);
    edit.SetWindowText(L"钢筋混凝土框架");
    // The control holds the same font handle, not a copy, so `font` must outlive its use there.
    EXPECT_EQ(font.m_hObject, button.GetFont()->m_hObject);
    EXPECT_TRUE(kqtest::CaptureWindow(wnd.m_hWnd, kqtest::PictureFolder() + L"AfxWindow.png"));
    // Takes the child windows down while `font` still exists. It was declared after the controls
    // and is therefore destroyed before them.
    wnd.DestroyWindow();
}

namespace
{
/// A static that chooses its own colours (reflected WM_CTLCOLORSTATIC).
class CColourLabel : public CStatic
{
public:
    // A member and not a local, because the system paints with the returned handle after the
    // handler has ended.
    CBrush brush{RGB(255, 255, 0)};
    UINT seenType = 0;

protected:
    // The handler of the label itself answers the message sent to its parent: the colour is set in
    // the given device context, and the brush becomes the result of the message.
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        seenType = nCtlColor;
        pDC->SetTextColor(RGB(255, 0, 0));
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourLabel, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

/// A scroll bar that moves its own thumb (reflected WM_HSCROLL).
class CSelfScrollBar : public CScrollBar
{
protected:
    afx_msg void HScroll(UINT nSBCode, UINT)
    {
        SCROLLINFO info{};
        // SIF_POS limits both calls to the position, so the range and page stay as they were.
        // Other scroll codes are ignored.
        if (nSBCode == SB_LINERIGHT && GetScrollInfo(&info, SIF_POS))
        {
            ++info.nPos;
            SetScrollInfo(&info);
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfScrollBar, CScrollBar)
    ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

/// A window that follows the mouse with hover and leave tracking.
class CTrackingWnd : public CWnd
{
public:
    int hovers = 0;
    int leaves = 0;
    CPoint hoverPoint;

protected:
    // Tracking is used up once it has reported, so every move asks for it again. The last value is
    // the hover time of one millisecond, which keeps the test short.
    afx_msg void OnMouseMove(UINT, CPoint)
    {
        TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, m_hWnd, 1};
        ::TrackMouseEvent(&track);
    }
    afx_msg void OnMouseHover(UINT, CPoint point)
    {
        ++hovers;
        hoverPoint = point;
    }
    afx_msg void OnMouseLeave() { ++leaves; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTrackingWnd, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()
} // namespace

TEST(AfxWindow, ColourAndScrollMessagesAreReflectedToTheControl)
{
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Make());
    CColourLabel label;
    ASSERT_TRUE(label.Create(L"警告", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &wnd));
    // This device context outlives the message, so the text colour set by the handler can be read
    // from it afterwards.
    CClientDC dc(&label);
    // Sent by hand as the control would send it: the context in wParam and the control in lParam,
    // by which the parent finds whom to reflect to.
    const LRESULT brush = wnd.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                                          reinterpret_cast<LPARAM>(label.m_hWnd));
    EXPECT_EQ(reinterpret_cast<LRESULT>(label.brush.m_hObject), brush);
    EXPECT_EQ(static_cast<UINT>(CTLCOLOR_STATIC), label.seenType);
    EXPECT_EQ(static_cast<COLORREF>(RGB(255, 0, 0)), dc.GetTextColor());

    CSelfScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 40, 210, 60), &wnd, 5));
    // The empty braces leave the minimum and the position at 0, so one step to the right must give
    // 1.
    SCROLLINFO range{};
    range.fMask = SIF_RANGE | SIF_POS;
    range.nMax = 10;
    bar.SetScrollInfo(&range);
    // A scroll bar control is named by lParam. With 0 there the message would be about the
    // window's own bar.
    wnd.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), reinterpret_cast<LPARAM>(bar.m_hWnd));
    SCROLLINFO moved{};
    ASSERT_TRUE(bar.GetScrollInfo(&moved, SIF_POS));
    EXPECT_EQ(1, moved.nPos);
    wnd.DestroyWindow();
}

TEST(AfxWindow, RealMouseMovesGiveHoverAndLeave)
{
    CTrackingWnd wnd;
    // A popup without a border has its client area at the window's corner, so client coordinates
    // are the screen ones less 200.
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), L"悬停", WS_POPUP | WS_VISIBLE, 200, 200, 100, 80,
                             nullptr, nullptr));
    kqtest::Activate(wnd.m_hWnd);
    kqtest::MoveMouse(CPoint(240, 230));
    kqtest::MoveMouse(CPoint(250, 240));
    // The hover is reported by a message after the pointer has rested, so the queue has to be
    // pumped until it comes.
    ASSERT_TRUE(kqtest::PumpUntil([&] { return wnd.hovers > 0; }));
    // The pointer ended at (250, 240), which less the origin (200, 200) is (50, 40).
    EXPECT_EQ(CPoint(50, 40), wnd.hoverPoint) << "client coordinates of the point";
    // This point is outside the window, which spans 200 to 300 across and 200 to 280 down.
    kqtest::MoveMouse(CPoint(600, 600));
    EXPECT_TRUE(kqtest::PumpUntil([&] { return wnd.leaves > 0; }));
    wnd.DestroyWindow();
}

TEST(AfxWindow, SetWindowPosTakesThePlacesOfTheZOrder)
{
    CTestWnd back;
    CTestWnd front;
    ASSERT_TRUE(back.Make());
    ASSERT_TRUE(front.Make());
    // The flags make the four zeros count for nothing: only the place in the order changes.
    ASSERT_TRUE(back.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_NE(0, back.GetExStyle() & WS_EX_TOPMOST);
    // Leaving the topmost group comes before the last step, as `front` is not in it and `back` is
    // to go right below an ordinary window.
    ASSERT_TRUE(back.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(0u, back.GetExStyle() & WS_EX_TOPMOST);
    ASSERT_TRUE(back.SetWindowPos(&front, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    // GW_HWNDNEXT gives the next window below, so `back` must directly follow `front`.
    EXPECT_EQ(back.m_hWnd, ::GetWindow(front.m_hWnd, GW_HWNDNEXT)) << "placed right after the given window";
    back.DestroyWindow();
    front.DestroyWindow();
}

TEST(AfxWindow, AnExceptionInPostNcDestroyStopsAtTheWindowProcedure)
{
    // Has no message map of its own, so it uses the inherited one. Only the final clean-up call
    // differs.
    struct CThrowingEnd : CTestWnd
    {
        void PostNcDestroy() override { throw std::runtime_error("结束时出错"); }
    };
    kqtest::MessageBoxWatcher boxes;
    CThrowingEnd wnd;
    ASSERT_TRUE(wnd.Make());
    // The throw happens inside the destruction, yet the call must still report success and leave
    // the object unbound.
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    // Exactly one box: the exception is reported once and not again as it passes through outer
    // calls.
    ASSERT_TRUE(kqtest::PumpUntil([&] { return boxes.Count() == 1; }));
    EXPECT_EQ(L"结束时出错", boxes.Boxes()[0].text);
}
