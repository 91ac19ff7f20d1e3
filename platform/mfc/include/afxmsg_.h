// Message-map entries. Each ON_ macro names the handler's exact signature: the entry does not
// compile unless the handler has it. A thunk per signature unpacks the message for the handler.
#pragma once

#include <type_traits>

/// The class of a pointer to member (the class that the entry's handler is called on).
template <class T> struct AfxMemberClass;
// Only pointers to member match this specialisation; for any other type the primary template stays
// incomplete and the entry fails to compile. For a handler of type void (CMyDlg::*)(), F becomes
// void() and C becomes CMyDlg. AFX_MSG_THUNK first casts the handler to a member of ThisClass, so
// C is the class that owns the map even when the handler is inherited from a base.
template <class C, class F> struct AfxMemberClass<F C::*>
{
    using type = C;
};

/// Calls the handler Pfn through the cracker of its signature.
template <class Crack, auto Pfn> BOOL AfxMsgThunk(CCmdTarget* target, AFX_MSGCALL& call)
{
    using Target = typename AfxMemberClass<decltype(Pfn)>::type;
    // The downcast has no run-time check, so a row may run only on an object of the class whose
    // map holds it, or of a class derived from it. Pfn is a template argument, which gives each
    // handler its own thunk, while all thunks keep one plain function type and fit the same column
    // of the table. The call is passed by reference so that the cracker can leave the message's
    // result in it.
    return Crack::Call(static_cast<Target*>(target), Pfn, call);
}

// Crackers: one per handler signature. Sig is the signature the entry demands.
namespace AfxCrack
{
// Takes the handle as a WPARAM; crackers whose window handle travels in lParam cast it before
// calling.
template <class T> inline T* Wnd(WPARAM h)
{
    // The cast changes only the static type. The caller picks T from what the message promises, as
    // Scroll does with CScrollBar.
    return static_cast<T*>(CWnd::FromHandle(reinterpret_cast<HWND>(h)));
}
// Serves client and screen coordinates alike. Which of the two the handler gets depends on the
// message, and nothing is converted here.
inline CPoint Point(LPARAM lParam)
{
    // Both packed words are signed, because a point can lie left of or above the origin: lParam
    // 0x0010FFFB stands for x = -5, y = 16. The split is left to CPoint's constructor.
    return CPoint(lParam);
}

// The body is pasted into Call with o (the object), f (the handler) and c (the call) in scope. It
// must return on its own and leaves off its last semicolon, which the macro adds. A comma in the
// body must stand inside parentheses, or the preprocessor takes it for a further macro argument.
// The void cast keeps bodies that never touch c, such as ControlReflectEx, free of an
// unused-parameter warning.
#define AFX_CRACKER(name, sig, body)                                                                         \
    struct name                                                                                              \
    {                                                                                                        \
        using Sig = sig;                                                                                     \
        template <class T, class F> static BOOL Call(T* o, F f, AFX_MSGCALL& c)                              \
        {                                                                                                    \
            (void)c;                                                                                         \
            body;                                                                                            \
        }                                                                                                    \
    };

// The return value says whether the message was handled; c.result is the answer to the sender.
// Window-message crackers set c.result and return TRUE, whatever the handler answered. Where the
// handler is void, the result is 0, or TRUE for Sizing and the void owner-draw crackers, whose
// senders expect TRUE from a window that processed the message. Command and notification crackers
// leave c.result alone, and those with a BOOL handler return its value, so that FALSE means not
// handled.
AFX_CRACKER(vv, void(), (o->*f)(); c.result = 0; return TRUE)
AFX_CRACKER(Create, int(LPCREATESTRUCT), c.result = (o->*f)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
            return TRUE)
AFX_CRACKER(NcCreate, BOOL(LPCREATESTRUCT), c.result = (o->*f)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
            return TRUE)
AFX_CRACKER(EraseBkgnd, BOOL(CDC*), c.result = (o->*f)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)));
            return TRUE)
AFX_CRACKER(Size, void(UINT, int, int),
            (o->*f)(static_cast<UINT>(c.wParam), static_cast<short>(LOWORD(c.lParam)),
                    static_cast<short>(HIWORD(c.lParam)));
            c.result = 0; return TRUE)
AFX_CRACKER(Move, void(int, int),
            (o->*f)(static_cast<short>(LOWORD(c.lParam)), static_cast<short>(HIWORD(c.lParam)));
            c.result = 0; return TRUE)
AFX_CRACKER(Sizing, void(UINT, LPRECT),
            (o->*f)(static_cast<UINT>(c.wParam), reinterpret_cast<LPRECT>(c.lParam));
            c.result = TRUE; return TRUE)
AFX_CRACKER(MinMax, void(MINMAXINFO*), (o->*f)(reinterpret_cast<MINMAXINFO*>(c.lParam)); c.result = 0;
            return TRUE)
AFX_CRACKER(Timer, void(UINT_PTR), (o->*f)(static_cast<UINT_PTR>(c.wParam)); c.result = 0; return TRUE)
AFX_CRACKER(Mouse, void(UINT, CPoint), (o->*f)(static_cast<UINT>(c.wParam), Point(c.lParam)); c.result = 0;
            return TRUE)
AFX_CRACKER(MouseWheel, BOOL(UINT, short, CPoint),
            c.result = (o->*f)(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), Point(c.lParam));
            return TRUE)
AFX_CRACKER(SetCursor, BOOL(CWnd*, UINT, UINT),
            c.result = (o->*f)(Wnd<CWnd>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
            return TRUE)
AFX_CRACKER(MouseActivate, int(CWnd*, UINT, UINT),
            c.result = (o->*f)(Wnd<CWnd>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
            return TRUE)
AFX_CRACKER(Key, void(UINT, UINT, UINT),
            (o->*f)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
            c.result = 0; return TRUE)
AFX_CRACKER(Focus, void(CWnd*), (o->*f)(Wnd<CWnd>(c.wParam)); c.result = 0; return TRUE)
AFX_CRACKER(CaptureChanged, void(CWnd*), (o->*f)(Wnd<CWnd>(static_cast<WPARAM>(c.lParam))); c.result = 0;
            return TRUE)
AFX_CRACKER(Scroll, void(UINT, UINT, CScrollBar*),
            (o->*f)(LOWORD(c.wParam), static_cast<UINT>(static_cast<short>(HIWORD(c.wParam))),
                    Wnd<CScrollBar>(static_cast<WPARAM>(c.lParam)));
            c.result = 0; return TRUE)
AFX_CRACKER(ScrollReflect, void(UINT, UINT),
            (o->*f)(LOWORD(c.wParam), static_cast<UINT>(static_cast<short>(HIWORD(c.wParam))));
            c.result = 0; return TRUE)
AFX_CRACKER(CtlColor, HBRUSH(CDC*, CWnd*, UINT),
            c.result = reinterpret_cast<LRESULT>((o->*f)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)),
                                                         Wnd<CWnd>(static_cast<WPARAM>(c.lParam)),
                                                         c.message - WM_CTLCOLORMSGBOX));
            return TRUE)
AFX_CRACKER(CtlColorReflect, HBRUSH(CDC*, UINT), auto* ctl = reinterpret_cast<AFX_CTLCOLOR*>(c.lParam);
            c.result = reinterpret_cast<LRESULT>((o->*f)(CDC::FromHandle(ctl->hDC), ctl->nCtlType));
            return TRUE)
AFX_CRACKER(DrawItem, void(int, LPDRAWITEMSTRUCT),
            (o->*f)(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
            c.result = TRUE; return TRUE)
AFX_CRACKER(DrawItemReflect, void(LPDRAWITEMSTRUCT), (o->*f)(reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
            c.result = TRUE; return TRUE)
AFX_CRACKER(MeasureItem, void(int, LPMEASUREITEMSTRUCT),
            (o->*f)(static_cast<int>(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
            c.result = TRUE; return TRUE)
AFX_CRACKER(MeasureItemReflect, void(LPMEASUREITEMSTRUCT),
            (o->*f)(reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
            c.result = TRUE; return TRUE)
AFX_CRACKER(CompareItem, int(int, LPCOMPAREITEMSTRUCT),
            c.result = (o->*f)(static_cast<int>(c.wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(c.lParam));
            return TRUE)
AFX_CRACKER(DeleteItem, void(int, LPDELETEITEMSTRUCT),
            (o->*f)(static_cast<int>(c.wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(c.lParam));
            c.result = TRUE; return TRUE)
AFX_CRACKER(ToItem, int(UINT, CWnd*, UINT),
            c.result = (o->*f)(LOWORD(c.wParam), Wnd<CWnd>(static_cast<WPARAM>(c.lParam)), HIWORD(c.wParam));
            return TRUE)
AFX_CRACKER(ParentNotify, void(UINT, LPARAM), (o->*f)(LOWORD(c.wParam), c.lParam); c.result = 0; return TRUE)
AFX_CRACKER(ContextMenu, void(CWnd*, CPoint), (o->*f)(Wnd<CWnd>(c.wParam), Point(c.lParam)); c.result = 0;
            return TRUE)
AFX_CRACKER(NcHitTest, LRESULT(CPoint), c.result = (o->*f)(Point(c.lParam)); return TRUE)
AFX_CRACKER(NcCalcSize, void(BOOL, NCCALCSIZE_PARAMS*),
            (o->*f)(static_cast<BOOL>(c.wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam));
            c.result = 0; return TRUE)
AFX_CRACKER(ShowWindow, void(BOOL, UINT), (o->*f)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
            c.result = 0; return TRUE)
AFX_CRACKER(GetDlgCode, UINT(), c.result = (o->*f)(); return TRUE)
AFX_CRACKER(CopyData, BOOL(CWnd*, COPYDATASTRUCT*),
            c.result = (o->*f)(Wnd<CWnd>(c.wParam), reinterpret_cast<COPYDATASTRUCT*>(c.lParam));
            return TRUE)
AFX_CRACKER(InitMenuPopup, void(CMenu*, UINT, BOOL),
            (o->*f)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam));
            c.result = 0; return TRUE)
AFX_CRACKER(MenuChar, LRESULT(UINT, UINT, CMenu*),
            c.result = (o->*f)(LOWORD(c.wParam), HIWORD(c.wParam),
                               CMenu::FromHandle(reinterpret_cast<HMENU>(c.lParam)));
            return TRUE)
AFX_CRACKER(SysCommand, void(UINT, LPARAM), (o->*f)(static_cast<UINT>(c.wParam), c.lParam); c.result = 0;
            return TRUE)
AFX_CRACKER(WindowPos, void(WINDOWPOS*), (o->*f)(reinterpret_cast<WINDOWPOS*>(c.lParam)); c.result = 0;
            return TRUE)
AFX_CRACKER(Activate, void(UINT, CWnd*, BOOL),
            (o->*f)(LOWORD(c.wParam), Wnd<CWnd>(static_cast<WPARAM>(c.lParam)), HIWORD(c.wParam));
            c.result = 0; return TRUE)
AFX_CRACKER(Enable, void(BOOL), (o->*f)(static_cast<BOOL>(c.wParam)); c.result = 0; return TRUE)
AFX_CRACKER(Message, LRESULT(WPARAM, LPARAM), c.result = (o->*f)(c.wParam, c.lParam); return TRUE)
// Commands and notifications.
AFX_CRACKER(Command, void(), (o->*f)(); return TRUE)
AFX_CRACKER(CommandEx, BOOL(UINT), return (o->*f)(c.nID))
AFX_CRACKER(CommandRange, void(UINT), (o->*f)(c.nID); return TRUE)
AFX_CRACKER(ControlReflectEx, BOOL(), return (o->*f)())
AFX_CRACKER(UpdateUI, void(CCmdUI*), (o->*f)(static_cast<CCmdUI*>(c.pExtra)); return TRUE)
AFX_CRACKER(Notify, void(NMHDR*, LRESULT*), auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
            (o->*f)(n->pNMHDR, n->pResult); return TRUE)
AFX_CRACKER(NotifyEx, BOOL(UINT, NMHDR*, LRESULT*), auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
            return (o->*f)(c.nID, n->pNMHDR, n->pResult))
AFX_CRACKER(NotifyRange, void(UINT, NMHDR*, LRESULT*), auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
            (o->*f)(c.nID, n->pNMHDR, n->pResult); return TRUE)
AFX_CRACKER(NotifyReflectEx, BOOL(NMHDR*, LRESULT*), auto* n = static_cast<AFX_NOTIFY*>(c.pExtra);
            return (o->*f)(n->pNMHDR, n->pResult))
#undef AFX_CRACKER
} // namespace AfxCrack

/// The thunk of handler fn of ThisClass with the signature of cracker Crack.
#define AFX_MSG_THUNK(Crack, fn)                                                                             \
    &AfxMsgThunk<AfxCrack::Crack, static_cast<AfxCrack::Crack::Sig ThisClass::*>(&ThisClass::fn)>
/// A row for window message msg handled by fn.
#define AFX_MSG_ENTRY(msg, Crack, fn) {static_cast<UINT>(msg), 0, 0, 0, nullptr, AFX_MSG_THUNK(Crack, fn)},
/// A row for commands or notifications (message WM_COMMAND or WM_NOTIFY, possibly reflected).
#define AFX_CMD_ENTRY(msg, code, id, idLast, Crack, fn)                                                      \
    {static_cast<UINT>(msg),                                                                                 \
     static_cast<UINT>(static_cast<WORD>(code)),                                                             \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(idLast),                                                                              \
     nullptr,                                                                                                \
     AFX_MSG_THUNK(Crack, fn)},

// Window messages, each with the handler name and signature the framework gives it.
#define ON_WM_CREATE() AFX_MSG_ENTRY(WM_CREATE, Create, OnCreate)
// The answer has the opposite sense to OnCreate's: FALSE here stops the creation of the window,
// while OnCreate lets it go on with 0 and stops it with -1.
#define ON_WM_NCCREATE() AFX_MSG_ENTRY(WM_NCCREATE, NcCreate, OnNcCreate)
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, vv, OnDestroy)
// This is the last message a window gets, so work that still needs its child windows belongs in
// OnDestroy.
#define ON_WM_NCDESTROY() AFX_MSG_ENTRY(WM_NCDESTROY, vv, OnNcDestroy)
// The message counts as handled even if the handler paints nothing. The handler must validate the
// update region, normally through BeginPaint, or Windows keeps sending WM_PAINT.
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, vv, OnPaint)
// The update region in wParam is not handed to the handler, because vv passes no arguments.
#define ON_WM_NCPAINT() AFX_MSG_ENTRY(WM_NCPAINT, vv, OnNcPaint)
// The handler's BOOL becomes the message result: nonzero tells Windows that the background needs
// no further erasing. The device context belongs to the sender and must not be deleted.
#define ON_WM_ERASEBKGND() AFX_MSG_ENTRY(WM_ERASEBKGND, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_SIZE() AFX_MSG_ENTRY(WM_SIZE, Size, OnSize)
// The handler changes the drag rectangle in place through the pointer.
#define ON_WM_SIZING() AFX_MSG_ENTRY(WM_SIZING, Sizing, OnSizing)
// The words are cast to short before they widen to int, so a window left of the screen keeps its
// sign: 0xFFF8 arrives as -8, not 65528.
#define ON_WM_MOVE() AFX_MSG_ENTRY(WM_MOVE, Move, OnMove)
// An overlapped window gets this before WM_NCCREATE, so the handler must not count on anything
// that OnCreate sets up.
#define ON_WM_GETMINMAXINFO() AFX_MSG_ENTRY(WM_GETMINMAXINFO, MinMax, OnGetMinMaxInfo)
#define ON_WM_TIMER() AFX_MSG_ENTRY(WM_TIMER, Timer, OnTimer)
// For the client-area mouse messages the first argument holds the MK_ key flags and the point is
// in client coordinates.
#define ON_WM_MOUSEMOVE() AFX_MSG_ENTRY(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_MSG_ENTRY(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MSG_ENTRY(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MSG_ENTRY(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MSG_ENTRY(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MSG_ENTRY(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_MSG_ENTRY(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_MSG_ENTRY(WM_MBUTTONDOWN, Mouse, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_MSG_ENTRY(WM_MBUTTONUP, Mouse, OnMButtonUp)
// Hover and leave messages come only after a TrackMouseEvent request, which has to be renewed
// after each one.
#define ON_WM_MOUSEHOVER() AFX_MSG_ENTRY(WM_MOUSEHOVER, Mouse, OnMouseHover)
#define ON_WM_MOUSELEAVE() AFX_MSG_ENTRY(WM_MOUSELEAVE, vv, OnMouseLeave)
// The high word of wParam is signed: 0xFF880008 gives a delta of -120 with MK_CONTROL as the
// flags. Unlike in OnMouseMove, the point is in screen coordinates.
#define ON_WM_MOUSEWHEEL() AFX_MSG_ENTRY(WM_MOUSEWHEEL, MouseWheel, OnMouseWheel)
#define ON_WM_SETCURSOR() AFX_MSG_ENTRY(WM_SETCURSOR, SetCursor, OnSetCursor)
#define ON_WM_MOUSEACTIVATE() AFX_MSG_ENTRY(WM_MOUSEACTIVATE, MouseActivate, OnMouseActivate)
// lParam is split into the repeat count (low word) and the flags (high word), so bit 24, the
// extended-key bit, is bit 8 of the flags. For example, 0x001E0001 gives count 1 and flags 0x001E.
#define ON_WM_KEYDOWN() AFX_MSG_ENTRY(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() AFX_MSG_ENTRY(WM_KEYUP, Key, OnKeyUp)
// The first argument is a character code here, not a virtual-key code as in OnKeyDown.
#define ON_WM_CHAR() AFX_MSG_ENTRY(WM_CHAR, Key, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_MSG_ENTRY(WM_SYSKEYDOWN, Key, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_MSG_ENTRY(WM_SYSKEYUP, Key, OnSysKeyUp)
#define ON_WM_SYSCHAR() AFX_MSG_ENTRY(WM_SYSCHAR, Key, OnSysChar)
// The window passed is the one gaining the focus; for OnSetFocus it is the one losing it. Either
// handle can be null.
#define ON_WM_KILLFOCUS() AFX_MSG_ENTRY(WM_KILLFOCUS, Focus, OnKillFocus)
#define ON_WM_SETFOCUS() AFX_MSG_ENTRY(WM_SETFOCUS, Focus, OnSetFocus)
// The window gaining the capture comes in lParam, so the Focus cracker, which reads wParam, would
// not fit.
#define ON_WM_CAPTURECHANGED() AFX_MSG_ENTRY(WM_CAPTURECHANGED, CaptureChanged, OnCaptureChanged)
// The position is widened through short, so a negative one survives in the unsigned parameter:
// 0xFFFF becomes 0xFFFFFFFF, which reads as -1 when cast to int. lParam is zero when the window's
// own scroll bar moved, not a scroll bar control.
#define ON_WM_HSCROLL() AFX_MSG_ENTRY(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_VSCROLL() AFX_MSG_ENTRY(WM_VSCROLL, Scroll, OnVScroll)
// One row stands for the whole family of Win32 colour messages. The cracker derives the control
// type from the actual message number, so c.message must still hold that number and not
// WM_CTLCOLOR: WM_CTLCOLORSTATIC (0x0138) minus WM_CTLCOLORMSGBOX (0x0132) gives 6, which is
// CTLCOLOR_STATIC. The returned brush stays in use after the call, so it must outlive the handler.
#define ON_WM_CTLCOLOR() AFX_MSG_ENTRY(WM_CTLCOLOR, CtlColor, OnCtlColor)
#define ON_WM_DRAWITEM() AFX_MSG_ENTRY(WM_DRAWITEM, DrawItem, OnDrawItem)
// The handler answers by filling in the structure. The message can arrive before WM_INITDIALOG,
// while the dialog's own setup has not run yet.
#define ON_WM_MEASUREITEM() AFX_MSG_ENTRY(WM_MEASUREITEM, MeasureItem, OnMeasureItem)
#define ON_WM_COMPAREITEM() AFX_MSG_ENTRY(WM_COMPAREITEM, CompareItem, OnCompareItem)
#define ON_WM_DELETEITEM() AFX_MSG_ENTRY(WM_DELETEITEM, DeleteItem, OnDeleteItem)
// The arguments are reordered: the key from the low word of wParam, the list box from lParam, then
// the caret position from the high word.
#define ON_WM_CHARTOITEM() AFX_MSG_ENTRY(WM_CHARTOITEM, ToItem, OnCharToItem)
#define ON_WM_VKEYTOITEM() AFX_MSG_ENTRY(WM_VKEYTOITEM, ToItem, OnVKeyToItem)
// lParam is passed on raw because its meaning depends on the event: a child's handle for creation
// and destruction, a point for mouse clicks. The child's identifier in the high word of wParam is
// not passed.
#define ON_WM_PARENTNOTIFY() AFX_MSG_ENTRY(WM_PARENTNOTIFY, ParentNotify, OnParentNotify)
// The point is in screen coordinates. A menu asked for by keyboard gives (-1, -1), so the handler
// has to choose a position itself.
#define ON_WM_CONTEXTMENU() AFX_MSG_ENTRY(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
// The result is a signed LRESULT, so negative codes such as HTTRANSPARENT (-1) reach Windows
// intact. The point is in screen coordinates.
#define ON_WM_NCHITTEST() AFX_MSG_ENTRY(WM_NCHITTEST, NcHitTest, OnNcHitTest)
// The result is fixed at 0, so the handler can answer only by changing the rectangles. When the
// BOOL is FALSE, lParam points to a single RECT, and only rgrc[0] of the structure may be touched.
#define ON_WM_NCCALCSIZE() AFX_MSG_ENTRY(WM_NCCALCSIZE, NcCalcSize, OnNcCalcSize)
// The Mouse cracker is shared, but in the non-client messages the first argument is a hit-test
// code and the point is in screen coordinates.
#define ON_WM_NCLBUTTONDOWN() AFX_MSG_ENTRY(WM_NCLBUTTONDOWN, Mouse, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_MSG_ENTRY(WM_NCLBUTTONUP, Mouse, OnNcLButtonUp)
#define ON_WM_NCMOUSEMOVE() AFX_MSG_ENTRY(WM_NCMOUSEMOVE, Mouse, OnNcMouseMove)
#define ON_WM_SHOWWINDOW() AFX_MSG_ENTRY(WM_SHOWWINDOW, ShowWindow, OnShowWindow)
#define ON_WM_GETDLGCODE() AFX_MSG_ENTRY(WM_GETDLGCODE, GetDlgCode, OnGetDlgCode)
// The data belongs to the sender and is valid only during the call; a handler that needs it later
// must copy it.
#define ON_WM_COPYDATA() AFX_MSG_ENTRY(WM_COPYDATA, CopyData, OnCopyData)
#define ON_WM_INITMENUPOPUP() AFX_MSG_ENTRY(WM_INITMENUPOPUP, InitMenuPopup, OnInitMenuPopup)
#define ON_WM_MENUCHAR() AFX_MSG_ENTRY(WM_MENUCHAR, MenuChar, OnMenuChar)
// wParam is passed whole. Windows uses its low four bits internally, so mask the identifier with
// 0xFFF0 before comparing it with an SC_ value.
#define ON_WM_SYSCOMMAND() AFX_MSG_ENTRY(WM_SYSCOMMAND, SysCommand, OnSysCommand)
// WM_SIZE and WM_MOVE are produced by the default processing of this message. A handler that does
// not pass it on keeps OnSize and OnMove from being called.
#define ON_WM_WINDOWPOSCHANGED() AFX_MSG_ENTRY(WM_WINDOWPOSCHANGED, WindowPos, OnWindowPosChanged)
#define ON_WM_WINDOWPOSCHANGING() AFX_MSG_ENTRY(WM_WINDOWPOSCHANGING, WindowPos, OnWindowPosChanging)
// The last argument is the high word of wParam, nonzero when the window is minimised; test it for
// nonzero, not for equality with TRUE.
#define ON_WM_ACTIVATE() AFX_MSG_ENTRY(WM_ACTIVATE, Activate, OnActivate)
// The result is 0 whatever happens, so the window stays open unless the handler destroys it or
// calls the default processing.
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, vv, OnClose)
#define ON_WM_ENABLE() AFX_MSG_ENTRY(WM_ENABLE, Enable, OnEnable)
#define ON_WM_CANCELMODE() AFX_MSG_ENTRY(WM_CANCELMODE, vv, OnCancelMode)
#define ON_WM_SYSCOLORCHANGE() AFX_MSG_ENTRY(WM_SYSCOLORCHANGE, vv, OnSysColorChange)

// Messages reflected to the child control that they concern.
#define ON_WM_CTLCOLOR_REFLECT() AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColorReflect, CtlColor)
// Adding WM_REFLECT_BASE keeps a control's own message apart from the same message sent to it by a
// child. The control identifier is dropped, since the receiver is the control itself.
#define ON_WM_DRAWITEM_REFLECT() AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, DrawItemReflect, DrawItem)
#define ON_WM_MEASUREITEM_REFLECT()                                                                          \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, MeasureItemReflect, MeasureItem)
// No scroll bar pointer is passed, because the handler runs on the scroll bar.
#define ON_WM_HSCROLL_REFLECT() AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_HSCROLL, ScrollReflect, HScroll)
#define ON_WM_VSCROLL_REFLECT() AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_VSCROLL, ScrollReflect, VScroll)

// Any message: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, fn) AFX_MSG_ENTRY(message, Message, fn)
/// nMessageVariable is a UINT holding a number from RegisterWindowMessage.
#define ON_REGISTERED_MESSAGE(nMessageVariable, fn)                                                          \
    {0xC000, 0, 0, 0, &nMessageVariable, AFX_MSG_THUNK(Message, fn)},
// Expands to the same row as ON_MESSAGE; the thunk needs only a CCmdTarget, so the map's class
// need not be a window.
#define ON_THREAD_MESSAGE(message, fn) AFX_MSG_ENTRY(message, Message, fn)

// Commands: void fn(); the _EX form BOOL fn(UINT id) returns FALSE to let routing go on.
#define ON_COMMAND(id, fn) AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, Command, fn)
#define ON_COMMAND_EX(id, fn) AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, CommandEx, fn)
// Both ends belong to the range, just as a single command is a row whose two ends are equal. The
// handler learns from its argument which command it was.
#define ON_COMMAND_RANGE(id, idLast, fn) AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, CommandRange, fn)
#define ON_COMMAND_EX_RANGE(id, idLast, fn) AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, CommandEx, fn)
// The cracker casts pExtra to CCmdUI without a check, so a call with this code must carry one.
#define ON_UPDATE_COMMAND_UI(id, fn) AFX_CMD_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, UpdateUI, fn)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, fn)                                                           \
    AFX_CMD_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, UpdateUI, fn)

// Control notifications through WM_COMMAND: void fn(); the range form void fn(UINT id).
#define ON_CONTROL(code, id, fn) AFX_CMD_ENTRY(WM_COMMAND, code, id, id, Command, fn)
#define ON_CONTROL_RANGE(code, id, idLast, fn) AFX_CMD_ENTRY(WM_COMMAND, code, id, idLast, CommandRange, fn)
// Both identifiers are 0 because the control receives its own notification. The Command cracker
// returns TRUE every time, so a handler that sometimes leaves the notification to the parent needs
// the _EX form.
#define ON_CONTROL_REFLECT(code, fn) AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, Command, fn)
/// BOOL fn(): FALSE lets the parent handle the notification too.
#define ON_CONTROL_REFLECT_EX(code, fn)                                                                      \
    AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, ControlReflectEx, fn)
// BN_CLICKED is 0, as is MFC's CN_COMMAND, so this row also matches a menu command with the same
// identifier.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
// Buttons send their focus notifications only with the BS_NOTIFY style.
#define ON_BN_SETFOCUS(id, fn) ON_CONTROL(BN_SETFOCUS, id, fn)
#define ON_BN_KILLFOCUS(id, fn) ON_CONTROL(BN_KILLFOCUS, id, fn)
// Setting the text from code can also send EN_CHANGE, so a handler that changes the text of its
// own control may be entered again.
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_EN_HSCROLL(id, fn) ON_CONTROL(EN_HSCROLL, id, fn)
#define ON_EN_VSCROLL(id, fn) ON_CONTROL(EN_VSCROLL, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)
// The edit part of the combo box still shows the old text at this point; read the new choice
// through the list selection.
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
// Static controls send their notifications only with the SS_NOTIFY style.
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(STN_DBLCLK, id, fn)

// Notifications through WM_NOTIFY: void fn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, fn) AFX_CMD_ENTRY(WM_NOTIFY, code, id, id, Notify, fn)
/// BOOL fn(UINT id, NMHDR*, LRESULT*): FALSE lets routing go on.
#define ON_NOTIFY_EX(code, id, fn) AFX_CMD_ENTRY(WM_NOTIFY, code, id, id, NotifyEx, fn)
/// void fn(UINT id, NMHDR*, LRESULT*).
#define ON_NOTIFY_RANGE(code, id, idLast, fn) AFX_CMD_ENTRY(WM_NOTIFY, code, id, idLast, NotifyRange, fn)
// The code is cut to 16 bits in the row. NM_CLICK (-2) is stored as 0x0000FFFE, not 0xFFFFFFFE, so
// the code of an incoming notification has to be cut the same way before the two are compared.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, fn) AFX_CMD_ENTRY(WM_NOTIFY, code, id, idLast, NotifyEx, fn)
// The Notify cracker leaves c.result alone; the handler gives its answer to the control through
// the LRESULT pointer.
#define ON_NOTIFY_REFLECT(code, fn) AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, Notify, fn)
/// BOOL fn(NMHDR*, LRESULT*): FALSE lets the parent handle the notification too.
#define ON_NOTIFY_REFLECT_EX(code, fn)                                                                       \
    AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, NotifyReflectEx, fn)
