// How the folder bar follows the mouse: hover frames kept by a polling timer, header and item presses,
// item dragging, the repeating scroll arrows, the right button, the cursor and the resizing of child
// windows. Presses are followed in nested message loops while the bar holds the mouse capture.
#include "GfxOutBarCtrl.h"

#include <windowsx.h>

namespace
{

// The three ids must stay distinct: OnTimer and the arrow loop tell this window's timers apart by
// id alone.
constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT kHoverPeriod = 100;
constexpr UINT_PTR kArrowTimer = 2;
constexpr UINT kArrowPeriod = 300;
constexpr UINT_PTR kAnimSelTimer = 3;
/// The selected item's animation: offsets of its first four steps; steps 4 to 10 and -1 draw nothing.
constexpr POINT kAnimOffsets[] = {{-1, 1}, {0, 0}, {1, 1}, {0, 0}};
// The step counter runs 0 to 10 and then falls back to -1, so one round takes 12 ticks: four that
// draw and eight that leave the icon at rest.
constexpr int kAnimLastStep = 10;

/// Whether a dragged item held or dropped at point goes to the end of the list: the point lies in the
/// band below the last item's bottom edge (the edge itself excluded) and above the item area's bottom.
/// The drop arrow and the drop itself both ask this, so a drop does what the arrow showed.
bool InBandBelowLastItem(CGfxOutBarCtrl& bar, CPoint point)
{
    CRect inside, last;
    bar.GetInsideRect(inside);
    bar.GetItemRect(bar.GetSelFolder(), bar.GetItemCount() - 1, last);
    // Both comparisons are strict. With the last item ending at 200 and the area at 300, the rows
    // 201 to 299 count and 200 and 300 do not.
    return point.y > last.bottom && point.y < inside.bottom;
}

/// Holds the mouse capture and the thread's temporary maps for one tracking loop.
class CTrackingScope
{
public:
    // The temporary map lock keeps MFC from deleting temporary wrapper objects while messages are
    // pumped in the nested loop. Each lock needs its unlock, which the destructor supplies on
    // every way out of the tracking method.
    explicit CTrackingScope(CWnd* wnd) : m_wnd(wnd)
    {
        wnd->SetCapture();
        AfxLockTempMaps();
    }
    ~CTrackingScope()
    {
        // A handler run by the loop may have given the capture to another window. Releasing it
        // without this test would take it away from that window.
        if (::GetCapture() == m_wnd->GetSafeHwnd())
            ::ReleaseCapture();
        AfxUnlockTempMaps();
    }
    // A copy would unlock the temporary maps a second time when destroyed.
    CTrackingScope(const CTrackingScope&) = delete;
    CTrackingScope& operator=(const CTrackingScope&) = delete;

    /// The next message of the thread while the window holds the capture. A WM_QUIT ends the loop and is
    /// posted again for the loop outside.
    bool Next(MSG& msg) const
    {
        // The test comes before the wait. Once the capture is lost, the button release may go to
        // another window, and the loop would wait for it in vain.
        if (::GetCapture() != m_wnd->GetSafeHwnd())
            return false;
        // No window filter is given, so the loop receives messages of all windows of the thread
        // and has to dispatch those it does not use itself. An error result of -1 ends the loop
        // too, but without a quit message being posted.
        const BOOL got = ::GetMessage(&msg, nullptr, 0, 0);
        if (got == 0)
            ::PostQuitMessage(static_cast<int>(msg.wParam));
        return got > 0;
    }

    /// The message's cursor position in the window's client coordinates.
    CPoint ClientPoint(const MSG& msg) const
    {
        // The screen position stored with the message serves for every kind of message. A
        // WM_TIMER, for instance, carries no coordinates in its lParam, yet the arrow loop needs
        // the cursor position for it.
        CPoint point(msg.pt);
        m_wnd->ScreenToClient(&point);
        return point;
    }

private:
    CWnd* m_wnd;
};

// Messages go straight to their window procedures, so MFC's PreTranslateMessage does not see what
// is dispatched here.
void Dispatch(MSG& msg)
{
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
}

// The tracking loops for headers and arrows drop the keys this accepts. An Escape press, key
// releases and WM_SYSKEYDOWN give false and are dispatched as usual.
bool IsEscapeLessKeyDown(const MSG& msg)
{
    return msg.message == WM_KEYDOWN && msg.wParam != VK_ESCAPE;
}

} // namespace

// Handles moves outside a press; during one, the tracking loops take WM_MOUSEMOVE themselves and
// do not dispatch it.
void CGfxOutBarCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (GetFolderCount() == 0)
        return;
    int index = -1;
    const int hit = HitTestEx(point, index);
    // Old highlights are taken back before a new one is set, so a header and an item are not
    // marked together when the cursor goes from one to the other.
    if (hit != BAR_HT_FOLDER && m_iLastFolderHighlighted >= 0)
        HighlightFolder(-1);
    if (hit != BAR_HT_ITEM && m_iLastItemHighlighted >= 0)
        HighlightItem(-1, false);
    if (hit == BAR_HT_FOLDER)
    {
        HighlightFolder(index);
        // Setting a timer with an id already in use restarts it, so repeated moves do not pile up
        // timers. The first tick comes 100 ms after the last move.
        SetTimer(kHoverTimer, kHoverPeriod);
    }
    else if (hit == BAR_HT_ITEM)
    {
        HighlightItem(index, false);
        SetTimer(kHoverTimer, kHoverPeriod);
        // The owner is told on every move over an item, not just on entering it, so it may get the
        // same index many times in a row.
        NotifyItem(BAR_NOTIFY_ITEMHOVER, index);
    }
    static_cast<void>(nFlags);
    Default();
}

void CGfxOutBarCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kHoverTimer)
    {
        // The macros keep the sign of the coordinates, which matters on a monitor left of or above
        // the primary one: x = -100 stays -100, where a plain LOWORD would give 65436.
        const DWORD position = ::GetMessagePos();
        CPoint point(GET_X_LPARAM(position), GET_Y_LPARAM(position));
        ScreenToClient(&point);
        CRect client;
        GetClientRect(client);
        if (!client.PtInRect(point))
        {
            // Leaving the window may bring no further mouse message to the bar, so this tick is
            // what removes the highlights. The poll then stops until the next hover starts it
            // again.
            HighlightFolder(-1);
            HighlightItem(-1, false);
            KillTimer(kHoverTimer);
        }
    }
    else if (nIDEvent == kAnimSelTimer && m_iSelAnimItem >= 0)
    {
        // From -1 the counter goes to 0, draws on 0 to 3, pauses on 4 to 10, and 11 wraps to -1.
        // Step 3 has offset (0, 0), so the icon stands in its normal place during the pause.
        if (++m_iAnimStep > kAnimLastStep)
            m_iAnimStep = -1;
        if (m_iAnimStep >= 0 && m_iAnimStep < static_cast<int>(std::size(kAnimOffsets)))
            DrawAnimItem(kAnimOffsets[m_iAnimStep].x, kAnimOffsets[m_iAnimStep].y, m_iSelAnimItem);
    }
    Default();
}

BOOL CGfxOutBarCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    static_cast<void>(pWnd);
    static_cast<void>(nHitTest);
    static_cast<void>(message);
    if (GetFolderCount() == 0)
        return FALSE;
    // WM_SETCURSOR carries no position, so the cursor is asked for and converted before the hit
    // test.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int index = -1;
    if (HitTestEx(point, index) == BAR_HT_FOLDER)
    {
        ::SetCursor(m_hHandCursor);
        // TRUE ends the handling here. Passing the message on as well would let the default
        // handling put the window class's cursor back over the hand.
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}

void CGfxOutBarCtrl::OnSize(UINT nType, int cx, int cy)
{
    static_cast<void>(nType);
    static_cast<void>(cx);
    static_cast<void>(cy);
    // The arrow rectangles belong to the old size. OnPaint works out both flags and rectangles
    // again from the new item range.
    m_bUpArrow = false;
    m_bDownArrow = false;
    Default();
    PlaceFolderChildren();
}

// Resizes the child windows of all folders, not just the shown one, so a later folder change finds
// its page at the right size. Hidden children stay hidden, because no show flag is passed. A child
// object whose window does not exist yet is passed over.
void CGfxOutBarCtrl::PlaceFolderChildren()
{
    CRect inside;
    GetInsideRect(inside);
    for (int i = 0; i < GetFolderCount(); ++i)
        if (CWnd* child = FolderAt(i)->pChild; child != nullptr && child->GetSafeHwnd() != nullptr)
            child->SetWindowPos(nullptr, inside.left, inside.top, inside.Width(), inside.Height(),
                                SWP_NOZORDER);
}

void CGfxOutBarCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    static_cast<void>(nFlags);
    // The hit is stored in members whatever was hit, while the owner is told only about items.
    m_iHitTest = HitTestEx(point, m_iHitIndex);
    if (m_iHitTest == BAR_HT_ITEM)
        NotifyItem(BAR_NOTIFY_RBUTTON, m_iHitIndex);
}

void CGfxOutBarCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    static_cast<void>(nFlags);
    if (::GetFocus() != m_hWnd)
        SetFocus();
    int index = -1;
    // The hit is taken once, before any tracking. Each tracking method returns only when its press
    // is over, so the later tests still refer to what was pressed.
    const int hit = HitTestEx(point, index);
    m_iLastDragItemDrawType = -1;
    if (hit == BAR_HT_FOLDER)
        TrackFolderPress(index);
    if (hit == BAR_HT_ITEM)
        TrackItemPress(index);
    else
        m_iLastItemHighlighted = -1;
    if (hit == BAR_HT_DOWN_SCROLL || hit == BAR_HT_UP_SCROLL)
        TrackArrowPress(hit == BAR_HT_DOWN_SCROLL);
    Default();
}

void CGfxOutBarCtrl::TrackFolderPress(int folder)
{
    // This pointer serves as an identity and is compared, not dereferenced, because the folder may
    // be deleted while the loop runs.
    const void* header = FolderAt(folder);
    CRect rect;
    GetFolderRect(folder, rect);
    bool pressed = false;
    // If a window of this thread already holds the capture, the press is not tracked, since taking
    // it over would break off that window's own tracking.
    if (::GetCapture() == nullptr)
    {
        CClientDC dc(this);
        CTrackingScope tracking(this);
        DrawFolder(&dc, folder, rect, true);
        pressed = true;
        MSG msg{};
        while (tracking.Next(msg))
        {
            // The owner may have removed folders meanwhile: follow the pressed one, or stop.
            folder = -1;
            // The index is looked up again for each message. If folder 2 is pressed and folder 0
            // is removed, the pressed one is found at 1.
            for (int i = 0; i < GetFolderCount(); ++i)
                if (m_arFolder[i] == header)
                    folder = i;
            if (folder < 0)
            {
                pressed = false;
                break;
            }
            GetFolderRect(folder, rect);
            if (msg.message == WM_MOUSEMOVE)
            {
                const bool over = rect.PtInRect(tracking.ClientPoint(msg)) != FALSE;
                // The header is redrawn only when the cursor crosses its edge, not on every move,
                // which avoids flicker.
                if (over != pressed)
                {
                    DrawFolder(&dc, folder, rect, over);
                    pressed = over;
                }
                continue;
            }
            if (IsEscapeLessKeyDown(msg))
                continue;
            if (msg.message == WM_LBUTTONUP)
            {
                if (pressed)
                {
                    DrawFolder(&dc, folder, rect, false);
                    pressed = false;
                }
                int index = -1;
                // The header under the cursor at release decides, and it need not be the pressed
                // one: pressing 1 and releasing on 3 selects 3. Releasing on the folder already
                // shown changes nothing.
                if (HitTestEx(tracking.ClientPoint(msg), index) == BAR_HT_FOLDER && index != m_iSelFolder)
                    SetSelFolder(index);
                break;
            }
            Dispatch(msg);
        }
    }
    // The pressed look is still on screen here if the loop ended without a button release, for
    // example by losing the capture. The header is then repainted in its normal look.
    if (pressed && folder >= 0 && GetFolderRect(folder, rect))
        InvalidateRect(rect, FALSE);
}

// Finds an item by address in the shown folder and gives -1 if it is gone, if there are no
// folders, or if another folder is now shown. The pointer is not dereferenced, so one to a deleted
// item may be passed.
int CGfxOutBarCtrl::IndexOfShownItem(const void* item) const
{
    if (item == nullptr || GetFolderCount() == 0)
        return -1;
    const CBarFolder* folder = ShownFolder();
    for (int i = 0; i < folder->GetItemCount(); ++i)
        if (folder->arItems[i] == item)
            return i;
    return -1;
}

// A press starts as a possible click and turns into a drag once the cursor leaves all items, if
// dragging is enabled. It does not turn back into a click. A click moves the selection and tells
// the owner; a drop asks the owner first and then moves the item.
void CGfxOutBarCtrl::TrackItemPress(int item)
{
    const void* pressedItem = ShownItem(item);
    bool highlighted = true;
    bool dragging = false;
    if (::GetCapture() == nullptr)
    {
        // No drop arrow is on screen yet, so the first DrawDragArrow call must find nothing to
        // erase.
        m_iLastDragItemDraw = -1;
        HCURSOR cursor = ::GetCursor();
        HighlightItem(item, true);
        CClientDC dc(this);
        CTrackingScope tracking(this);
        MSG msg{};
        while (tracking.Next(msg))
        {
            // Whatever ran meanwhile may have removed or moved items: follow the pressed one, or stop.
            item = IndexOfShownItem(pressedItem);
            if (item < 0)
            {
                // The item is gone, so nothing of it is left to repaint after the loop.
                highlighted = false;
                break;
            }
            if (msg.message == WM_SETCURSOR)
            {
                ::SetCursor(cursor);
                continue;
            }
            if (msg.message == WM_MOUSEMOVE)
            {
                int over = -1;
                const CPoint point = tracking.ClientPoint(msg);
                const int hit = HitTestEx(point, over);
                if (!dragging)
                {
                    if (hit == BAR_HT_ITEM && over == item)
                    {
                        if (!highlighted)
                        {
                            HighlightItem(item, true);
                            highlighted = true;
                            m_bPressedHighLight = true;
                        }
                    }
                    else if (hit == BAR_HT_ITEM)
                    {
                        if (highlighted)
                        {
                            // The frame stays around the pressed item but changes from sunken to
                            // raised, showing that a release here is no click.
                            HighlightItem(item, false);
                            highlighted = false;
                            m_bPressedHighLight = false;
                        }
                    }
                    else if ((m_dwFlags & BAR_DRAG_ITEMS) != 0)
                    {
                        // The cursor is on no item at all. Going straight from item 2 onto item 3
                        // does not start a drag; entering a gap or a header does.
                        HighlightItem(item, true);
                        highlighted = true;
                        dragging = true;
                        cursor = m_hDragCursor;
                        ::SetCursor(cursor);
                        m_bPressedHighLight = true;
                    }
                }
                else
                {
                    if (hit == BAR_HT_ITEM)
                    {
                        DrawDragArrow(&dc, item, over);
                        cursor = m_hDragCursor;
                    }
                    else if (InBandBelowLastItem(*this, point))
                    {
                        // The item count stands for the place after the last item: with 5 items, 0
                        // to 4 mean an existing item and 5 means the end.
                        DrawDragArrow(&dc, item, GetItemCount());
                        cursor = m_hDragCursor;
                    }
                    else
                    {
                        // An index of -1 removes the arrow, since a drop here would do nothing.
                        DrawDragArrow(&dc, item, -1);
                        cursor = m_hNoDragCursor;
                    }
                    ::SetCursor(cursor);
                }
                continue;
            }
            if (msg.message == WM_LBUTTONUP)
            {
                if (highlighted)
                    HighlightItem(-1);
                const CPoint point = tracking.ClientPoint(msg);
                int target = -1;
                const int hit = HitTestEx(point, target);
                // Worked out before the owner is asked, because the owner's handler may change the
                // list and with it the last item's position.
                const bool belowLast = InBandBelowLastItem(*this, point);
                if (dragging && hit == BAR_HT_ITEM && target != item)
                {
                    // The target is kept by address as well, since both indexes may shift while
                    // the owner handles the notification.
                    const void* targetItem = ShownItem(target);
                    if (NotifyItem(BAR_NOTIFY_DRAGITEM, item) != 0)
                    {
                        // The owner may have changed the list while it was asked.
                        const int from = IndexOfShownItem(pressedItem);
                        const int to = IndexOfShownItem(targetItem);
                        if (from >= 0 && to >= 0 && from != to)
                            MoveItem(from, to);
                    }
                }
                else if (dragging && hit != BAR_HT_ITEM && belowLast)
                {
                    // A nonzero answer allows the move. The item's index and the end position are
                    // both read after the answer, so they match the list as the owner left it.
                    if (NotifyItem(BAR_NOTIFY_DRAGITEM, item) != 0)
                        if (const int from = IndexOfShownItem(pressedItem); from >= 0)
                            MoveItem(from, GetItemCount());
                }
                else if (!dragging && hit == BAR_HT_ITEM && target == item)
                {
                    // The animation may have left the old selection's icon shifted. It is put back
                    // in place while m_iSelAnimItem still names it.
                    if (m_iAnimSelInterval > 0 && m_iSelAnimItem >= 0 && m_iSelAnimItem != item)
                        DrawAnimItem(0, 0, m_iSelAnimItem);
                    if ((m_dwFlags & BAR_SELECT_FRAME) != 0 && IsValidItem(m_iSelAnimItem))
                    {
                        CRect icon;
                        GetIconRect(m_iSelFolder, m_iSelAnimItem, icon);
                        // The selection frame lies one pixel outside the icon, so the area to
                        // repaint is widened by the same pixel. The repaint comes later, when
                        // m_iSelAnimItem already names the new item, so the old frame is not drawn
                        // again.
                        icon.InflateRect(1, 1);
                        InvalidateRect(icon, TRUE);
                    }
                    m_iSelAnimItem = item;
                    if ((m_dwFlags & BAR_SELECT_FRAME) != 0)
                    {
                        CRect icon;
                        GetIconRect(m_iSelFolder, item, icon);
                        icon.InflateRect(1, 1);
                        InvalidateRect(icon, TRUE);
                    }
                    // Told last, since the owner may change the list in response. After this the
                    // item is looked up again by address instead of using the index.
                    NotifyItem(BAR_NOTIFY_ITEMCLICK, item);
                }
                break;
            }
            Dispatch(msg);
        }
        m_iLastDragItemDraw = -1;
    }
    // Repainting the whole window also wipes a drop arrow still on screen, which was drawn
    // directly and not by OnPaint.
    if (dragging)
        Invalidate(TRUE);
    m_bPressedHighLight = false;
    if (highlighted)
    {
        if (const int now = IndexOfShownItem(pressedItem); now >= 0)
        {
            CRect rect;
            GetItemRect(m_iSelFolder, now, rect);
            InvalidateRect(rect, FALSE);
        }
    }
}

// Tells whether there is more to scroll to. With the area ending at 300, a last item ending at 320
// gives true and one ending at 300 gives false; an empty folder gives false.
bool CGfxOutBarCtrl::LastItemBelowArea()
{
    const int count = GetItemCount();
    if (count == 0)
        return false;
    CRect inside;
    GetInsideRect(inside);
    CRect last;
    GetItemRect(m_iSelFolder, count - 1, last);
    return last.bottom > inside.bottom;
}

// Moves the first shown item by one and returns false when the end in that direction is reached,
// which the arrow loop uses to stop repeating. The area is only marked for repaint; the loop
// dispatches the WM_PAINT that draws it.
bool CGfxOutBarCtrl::ScrollOneItem(bool down)
{
    if (down ? !LastItemBelowArea() : m_iFirstItem < 1)
        return false;
    m_iFirstItem += down ? 1 : -1;
    CRect inside;
    GetInsideRect(inside);
    InvalidateRect(inside, TRUE);
    return true;
}

void CGfxOutBarCtrl::TrackArrowPress(bool down)
{
    // OnPaint reads the same flag, so a repaint in the middle of the press draws the arrow in its
    // current look.
    bool& arrowPressed = down ? m_bDownPressed : m_bUpPressed;
    const UINT look = down ? DFCS_SCROLLDOWN : DFCS_SCROLLUP;
    if (::GetCapture() == nullptr)
    {
        CClientDC dc(this);
        CTrackingScope tracking(this);
        // A copy, because each OnPaint run by the loop may set the member rectangles again.
        CRect arrow = down ? m_rcDownArrow : m_rcUpArrow;
        bool pressed = true;
        arrowPressed = true;
        dc.DrawFrameControl(arrow, DFC_SCROLL, look | DFCS_PUSHED);
        // Each tick scrolls by one item, and so does the release. A quick click scrolls once;
        // holding the arrow for a second gives three ticks and the release, four items if there
        // are that many.
        SetTimer(kArrowTimer, kArrowPeriod);
        MSG msg{};
        while (tracking.Next(msg))
        {
            // A dispatched handler may have removed all folders, and the scrolling below needs a
            // shown one.
            if (GetFolderCount() == 0)
                break;
            if (msg.message == WM_MOUSEMOVE)
            {
                const bool over = arrow.PtInRect(tracking.ClientPoint(msg)) != FALSE;
                if (over != pressed)
                {
                    dc.DrawFrameControl(arrow, DFC_SCROLL, look | (over ? DFCS_PUSHED : 0));
                    pressed = over;
                    arrowPressed = over;
                }
                continue;
            }
            if (IsEscapeLessKeyDown(msg))
                continue;
            if (msg.message == WM_TIMER && msg.hwnd == m_hWnd && msg.lParam == 0)
            {
                // This window's other timers are dropped during the press, so the hover poll and
                // the selection animation stand still until it ends.
                if (msg.wParam != kArrowTimer || !pressed)
                    continue;
                if (!arrow.PtInRect(tracking.ClientPoint(msg)))
                {
                    arrowPressed = false;
                    continue;
                }
                arrowPressed = true;
                // At the end of the list the tracking stops even though the button is still down.
                if (!ScrollOneItem(down))
                    break;
                continue;
            }
            if (msg.message == WM_LBUTTONUP)
            {
                if (pressed)
                    dc.DrawFrameControl(arrow, DFC_SCROLL, look);
                if (arrow.PtInRect(tracking.ClientPoint(msg)))
                    ScrollOneItem(down);
                break;
            }
            Dispatch(msg);
        }
        // Reached from every exit of the loop, so no arrow ticks arrive after the press.
        KillTimer(kArrowTimer);
    }
    // Cleared before the repaint below, so OnPaint draws both arrows raised.
    m_bDownPressed = false;
    m_bUpPressed = false;
    if (GetFolderCount() > 0)
    {
        CRect inside;
        GetInsideRect(inside);
        InvalidateRect(inside, TRUE);
    }
}
