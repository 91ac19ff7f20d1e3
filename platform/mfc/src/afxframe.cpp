/*
 * Arranges a frame window's control bars around its client area and moves them between docked and
 * floating. A bar's style bits hold its side and whether it floats; docking and floating rewrite
 * those bits and then run the layout, which reads them back. The layout cuts each visible docked
 * bar from the client rectangle and gives what is left to the main pane. A floating bar is a child
 * of its own small popup window, which is created on first floating and destroyed on docking. Both
 * kinds of window delete themselves once their handle is gone, so they must be allocated with new.
 */
#include <afxext.h>

#include "afxwinstate.h"

#include <algorithm>

// ---------------------------------------------------------------- docking arithmetic

namespace
{
/// A docking side: its bar style bit and the identifier that DockControlBar takes for it.
struct DockSide
{
    DWORD align;
    UINT id;
};
/// In the order a bar is docked when neither it nor the caller names a side.
constexpr DockSide kSides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                               {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
                               {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                               {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};

/// The side of a bar style (the first of kSides whose bit it has), 0 for none.
DWORD SideOf(DWORD style)
{
    // The order of the table decides when several bits are set: a mask allowing both left and
    // bottom gives bottom.
    for (const DockSide& side : kSides)
        if (style & side.align)
            return side.align;
    return 0;
}

/// Cuts a bar of the wanted size from the side of room, no larger than room; shrinks room.
CRect CutFromSide(CRect& room, DWORD side, CSize wanted)
{
    // Clamping to the room also keeps the room from going negative, which the next clamp needs, as
    // its upper bound may not lie below zero.
    const LONG cx = std::clamp<LONG>(wanted.cx, 0, room.Width());
    const LONG cy = std::clamp<LONG>(wanted.cy, 0, room.Height());
    // Starts as the whole room, then loses all but one strip. With room 0,0-400,300 and a top bar
    // wanting 150 by 28, the bar becomes 0,0-150,28 and the room 0,28-400,300.
    CRect bar = room;
    if (side == CBRS_ALIGN_TOP)
        room.top = bar.bottom = room.top + cy;
    else if (side == CBRS_ALIGN_BOTTOM)
        room.bottom = bar.top = room.bottom - cy;
    else if (side == CBRS_ALIGN_LEFT)
        room.left = bar.right = room.left + cx;
    else
        room.right = bar.left = room.right - cx;
    // Along the side the bar starts at the room's start and is as long as it wants.
    if (side & CBRS_ORIENT_HORZ)
        bar.right = bar.left + cx;
    else
        bar.bottom = bar.top + cy;
    return bar;
}
} // namespace

// ---------------------------------------------------------------- CFrameWnd

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd()
{
    // Bars can outlive the frame, so each is told to let go of it. After OnDestroy has run, the
    // list is already empty.
    for (CControlBar* bar : m_listControlBars)
        bar->DetachFromFrame();
    m_listControlBars.clear();
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, void*)
{
    if (lpszClassName == nullptr)
        lpszClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    HMENU menu = lpszMenuName != nullptr ? ::LoadMenu(AfxGetResourceHandle(), lpszMenuName) : nullptr;
    // With the default position the rectangle's right and bottom are zero, so subtracting would
    // give a meaningless size; the system chooses the size instead.
    const bool useDefault = rect.left == CW_USEDEFAULT;
    if (CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                 useDefault ? CW_USEDEFAULT : rect.right - rect.left, useDefault ? 0 : rect.bottom - rect.top,
                 pParentWnd->GetSafeHwnd(), menu))
        return TRUE;
    // A menu belongs to the window once that exists. Without a window nobody else would free it.
    if (menu != nullptr)
        ::DestroyMenu(menu);
    return FALSE;
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // A bar listed twice would be cut from the room twice during layout.
    if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) == m_listControlBars.end())
        m_listControlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    std::erase(m_listControlBars, pBar);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    // A listed bar may have no window yet, or no longer, and then has no identifier to compare.
    for (CControlBar* bar : m_listControlBars)
        if (::IsWindow(bar->m_hWnd) && static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            return bar;
    return nullptr;
}

// Goes through the bars in two passes, horizontal ones first. Within a pass, the bar added earlier
// lies nearer the frame's edge. In an 800 by 600 client area, a top bar 30 high and a bottom bar
// 20 high leave 0,30-800,580; a left bar 100 wide then leaves 100,30-800,580 for the pane.
void CFrameWnd::RecalcLayout(BOOL)
{
    if (!::IsWindow(m_hWnd))
        return;
    CRect room;
    GetClientRect(&room);
    // Top and bottom bars span the whole width; the side bars share the height that remains.
    for (const DWORD orientation : {CBRS_ORIENT_HORZ, CBRS_ORIENT_VERT})
        for (CControlBar* bar : m_listControlBars)
        {
            const DWORD side = SideOf(bar->m_dwStyle);
            // Floating, hidden and windowless bars take no room, nor do bars of the other pass.
            if (bar->IsFloating() || (side & orientation) == 0 || !::IsWindow(bar->m_hWnd) ||
                (bar->GetStyle() & WS_VISIBLE) == 0)
                continue;
            const bool horz = orientation == CBRS_ORIENT_HORZ;
            const CSize wanted =
                bar->CalcDynamicLayout(-1, LM_STRETCH | (horz ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK));
            const CRect placed = CutFromSide(room, side, wanted);
            bar->SetWindowPos(nullptr, placed.left, placed.top, placed.Width(), placed.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
        }
    // Recorded even when there is no pane window to move.
    m_rectPane = room;
    if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::SetWindowPos(pane, nullptr, room.left, room.top, room.Width(), room.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

// Docks a bar on the side named by nDockBarID, or for zero on a side chosen here. Does nothing for
// a bar that belongs to another frame or has no window.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID)
{
    if (pBar == nullptr || pBar->m_pDockSite != this || !::IsWindow(pBar->m_hWnd))
        return;
    // Frame and bar must both permit a side.
    const DWORD allowed = m_dwDockStyle & pBar->m_dwDockStyle;
    DWORD side = 0;
    if (nDockBarID != 0)
    {
        // An unknown identifier, or a side that is not permitted, leaves side at zero; the bar
        // then stays exactly as it was, floating or docked.
        for (const DockSide& entry : kSides)
            if (entry.id == nDockBarID)
                side = entry.align & allowed;
    }
    else
        side = (SideOf(pBar->m_dwStyle) & allowed) != 0 ? SideOf(pBar->m_dwStyle) : SideOf(allowed);
    if (side == 0)
        return;
    if (CMiniFrameWnd* mini = pBar->m_pMiniFrame)
    {
        // The order matters: destroying the popup also destroys its children, so the bar must be
        // moved back to the frame first. The popup deletes its own object, so no delete follows.
        pBar->m_pMiniFrame = nullptr;
        pBar->SetParent(this);
        mini->DestroyWindow();
    }
    // Only the side and floating bits are replaced; the bar's other style bits survive.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | side;
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (pBar == nullptr || pBar->m_pDockSite != this || !::IsWindow(pBar->m_hWnd))
        return;
    // A bar that already floats keeps its popup and is only moved and sized again.
    if (pBar->m_pMiniFrame == nullptr)
    {
        CString title;
        pBar->GetWindowText(title);
        // The one-by-one size is provisional, as the real size is known only after the bar has
        // been asked below.
        auto* mini = new CMiniFrameWnd;
        if (!mini->Create(this, title, point, CSize(1, 1)))
        {
            delete mini;
            return;
        }
        pBar->m_pMiniFrame = mini;
        pBar->SetParent(mini);
    }
    // Without a side in dwStyle the bar is laid out horizontally.
    const DWORD side = SideOf(dwStyle) != 0 ? SideOf(dwStyle) : CBRS_ALIGN_TOP;
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | side | CBRS_FLOATING;
    // The bar is asked for its size only now that it floats, so that it sizes itself for floating.
    const CSize size = pBar->CalcDynamicLayout(-1, (side & CBRS_ORIENT_HORZ) ? LM_HORZ : 0);
    CMiniFrameWnd* mini = pBar->m_pMiniFrame;
    mini->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    mini->SetClientSize(size);
    // Resizing the popup already stretches the bar through its OnSize, but that does not happen
    // when the size stays the same, so the bar is placed here as well.
    pBar->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The popup is created hidden and shown only for a visible bar, without taking the activation
    // from the frame.
    if (pBar->GetStyle() & WS_VISIBLE)
        mini->ShowWindow(SW_SHOWNOACTIVATE);
    // Lets the remaining bars and the pane fill the space the bar has left.
    RecalcLayout();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised window has an empty client area, which would squeeze the bars to nothing.
    // Restoring it sends another size message.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnDestroy()
{
    // Docked bars are destroyed after the frame: they must not call back into it.
    for (CControlBar* bar : m_listControlBars)
        bar->DetachFromFrame();
    // Leaves nothing for the destructor's loop to do.
    m_listControlBars.clear();
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    // Nothing may touch the object after this, and a frame on the stack or inside another object
    // would be freed wrongly.
    delete this;
}

// ---------------------------------------------------------------- CMiniFrameWnd

namespace
{
// Shared by the size calculation and the creation, which must use the same styles for the client
// area to come out as asked.
constexpr DWORD kMiniFrameStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kMiniFrameExStyle = WS_EX_TOOLWINDOW;
} // namespace

IMPLEMENT_DYNAMIC(CMiniFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CMiniFrameWnd::Create(CWnd* pOwner, LPCTSTR lpszTitle, CPoint point, CSize clientSize)
{
    // Only the width and height of the adjusted rectangle are used: point is the popup's outer
    // corner, while the size is that of its client area.
    CRect rc(point, clientSize);
    ::AdjustWindowRectEx(&rc, kMiniFrameStyle, FALSE, kMiniFrameExStyle);
    LPCTSTR cls =
        AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CreateEx(kMiniFrameExStyle, cls, lpszTitle, kMiniFrameStyle, point.x, point.y, rc.Width(),
                    rc.Height(), pOwner->GetSafeHwnd(), nullptr);
}

void CMiniFrameWnd::SetClientSize(CSize clientSize)
{
    CRect rc(CPoint(0, 0), clientSize);
    ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Fills the client area with the first child only, as a popup carries a single bar.
    if (HWND bar = ::GetWindow(m_hWnd, GW_CHILD))
        ::SetWindowPos(bar, nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniFrameWnd::PostNcDestroy()
{
    delete this;
}
