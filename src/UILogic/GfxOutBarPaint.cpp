// How the folder bar paints: double-buffered headers and items, hover and selection frames, the drop
// arrow, the selected item's small animation and the sliding animation of a folder change.
#include "GfxOutBarCtrl.h"

#include "../KqBaseCls/controls/GdiGuardsInternal.h"
#include "../KqBaseCls/controls/OwnDrawUI.h"

#include <algorithm>

namespace
{

/// Colour of the separator line of an item without a label in small-icon view.
constexpr COLORREF kSeparatorColor = 0xD8D8D8;
/// Gap between the scroll arrows and the item area's edges.
constexpr int kArrowMargin = 5;
/// Pixel rows of each half of the drop arrow's end marks.
constexpr int kArrowRows[] = {7, 5, 3, 1};

// Draws the rows of both end marks, going away from the arrow's line: direction 1 goes down, -1
// up. With the line at y = 100 and direction 1, row 101 is 7 pixels long at each end, 102 has 5,
// 103 has 3 and 104 has 1. LineTo leaves out its end point, so the lengths are exact.
void ArrowRows(CDC& dc, const CRect& d, int direction)
{
    int y = d.top + direction;
    for (int length : kArrowRows)
    {
        dc.MoveTo(d.left, y);
        dc.LineTo(d.left + length, y);
        dc.MoveTo(d.right - 1, y);
        dc.LineTo(d.right - 1 - length, y);
        y += direction;
    }
}

} // namespace

BOOL CGfxOutBarCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint copies a finished picture over the client area, so erasing it first would only cause
    // flicker.
    return TRUE;
}

// The highlight methods do nothing while this is true. IsChild does not count the window itself,
// so focus on the bar gives false.
bool CGfxOutBarCtrl::FocusInChild() const
{
    const HWND focus = ::GetFocus();
    return focus != nullptr && ::IsChild(m_hWnd, focus);
}

// A zero size stands for an image that cannot be drawn: a negative index, no list, a list not yet
// created or an index the list refuses. Callers test the width and need no checks of their own.
CSize CGfxOutBarCtrl::ImageSize(CImageList* list, int image) const
{
    IMAGEINFO info{};
    if (image < 0 || list == nullptr || list->GetSafeHandle() == nullptr || !list->GetImageInfo(image, &info))
        return CSize(0, 0);
    return CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
}

// DrawItem and DrawAnimItem both place the icon through this method, so the animation lands
// exactly on the painted icon. In small view, a 16-pixel icon in a 20-pixel row at 100 starts at y
// = 102. In large view, a 32-pixel icon in a 100-pixel item starts 34 pixels from the left edge.
CPoint CGfxOutBarCtrl::IconOrigin(const CRect& itemRect, const CSize& icon) const
{
    if (IsSmallIconView())
        return CPoint(itemRect.left + 2, itemRect.top + (itemRect.Height() - icon.cy) / 2);
    return CPoint(itemRect.left + (itemRect.Width() - icon.cx) / 2, itemRect.top);
}

void CGfxOutBarCtrl::OnPaint()
{
    // Created before the early return below, because it marks the window as painted. Without it an
    // empty bar would get WM_PAINT again and again.
    CPaintDC paint(this);
    CRect client;
    GetClientRect(client);
    if (GetFolderCount() == 0)
        return;

    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    {
        // The inner block ends the selection before the bitmap is destroyed, as GDI does not
        // delete a bitmap still selected into a device context.
        KqGdi::CSelectGuard selected(memory, bitmap);
        CRect inside;
        GetInsideRect(inside);
        CBarFolder* shown = ShownFolder();
        if (shown->pChild == nullptr)
            memory.FillSolidRect(inside, crBackGroundColor);
        for (int i = 0; i < GetFolderCount(); ++i)
        {
            CRect header;
            GetFolderRect(i, header);
            DrawFolder(&memory, i, header, false);
        }
        if (shown->pChild != nullptr)
        {
            // The child paints itself in its own WM_PAINT later, so nothing is drawn for its area
            // here.
            shown->pChild->Invalidate();
        }
        else
        {
            // Limits the clip changes below to this block.
            KqGdi::CSavedDC saved(memory);
            int first = 0;
            // If the range stays at 0 to -1, as suits a folder without items, neither arrow shows:
            // 0 != 0 and -1 < -1 are both false.
            int last = -1;
            GetVisibleRange(m_iSelFolder, first, last);
            const int side = ::GetSystemMetrics(SM_CXVSCROLL);
            // Both rectangles are set even if no arrow shows. With the area's right edge at 200
            // and arrows 17 wide, they span x = 178 to 195.
            m_rcUpArrow.SetRect(inside.right - kArrowMargin - side, inside.top + kArrowMargin,
                                inside.right - kArrowMargin, inside.top + kArrowMargin + side);
            m_rcDownArrow.SetRect(inside.right - kArrowMargin - side, inside.bottom - kArrowMargin - side,
                                  inside.right - kArrowMargin, inside.bottom - kArrowMargin);
            // The up arrow shows as soon as the first item is scrolled out.
            m_bUpArrow = first != 0;
            if (m_bUpArrow)
            {
                memory.DrawFrameControl(m_rcUpArrow, DFC_SCROLL,
                                        DFCS_SCROLLUP | (m_bUpPressed ? DFCS_PUSHED : 0));
                // Items are painted after the arrows, so the arrow is cut out of the clip region
                // to keep them from covering it.
                memory.ExcludeClipRect(m_rcUpArrow);
            }
            // With 5 items, a last visible index of 3 shows the down arrow and 4 hides it.
            m_bDownArrow = last < shown->GetItemCount() - 1;
            if (m_bDownArrow)
            {
                memory.DrawFrameControl(m_rcDownArrow, DFC_SCROLL,
                                        DFCS_SCROLLDOWN | (m_bDownPressed ? DFCS_PUSHED : 0));
                memory.ExcludeClipRect(m_rcDownArrow);
            }
            PaintItems(&memory, m_iSelFolder, inside);
        }
        // Must stay inside the block, while the bitmap is still selected into the memory context.
        paint.BitBlt(client.left, client.top, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    }
    // The hover frames were painted over: draw them again.
    if (m_iLastFolderHighlighted >= 0)
        HighlightFolder(std::exchange(m_iLastFolderHighlighted, -1));
    if (m_iLastItemHighlighted >= 0)
    {
        // The member is set to -1 first. Otherwise HighlightItem would find the same item already
        // marked and return without drawing. It draws straight to the window, so it has to run
        // after the copy above.
        const int item = std::exchange(m_iLastItemHighlighted, -1);
        HighlightItem(item, m_bPressedHighLight);
    }
}

void CGfxOutBarCtrl::DrawFolder(CDC* pDC, int iIdx, CRect rect, bool bSelected)
{
    if (bSelected)
    {
        COwnDrawUI::DrawOwnHead_FillRect(pDC, rect, HeadDrawDown);
    }
    else
    {
        // The normal look is one pixel shorter, leaving the lowest row unfilled by the header. The
        // rectangle is passed by value, so the caller's copy does not change.
        rect.bottom -= 1;
        COwnDrawUI::DrawOwnHead_FillRect(pDC, rect, HeadDrawNormal);
    }
    const CBarFolder* folder = FolderAt(iIdx);
    if (folder->cName == nullptr)
        return;
    // The font is declared before the guard that selects it, so it is destroyed after the guard.
    // DrawItem keeps the same order for its font and its pen.
    KqGdi::COwnedObject<HFONT> font(::CreateFontIndirect(&m_lf));
    KqGdi::CSelectGuard selected(*pDC, font.Get());
    const int mode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(folder->cName, static_cast<int>(wcslen(folder->cName)), rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(mode);
}

// Draws from the first scrolled-in item down and stops at the first one starting below rc, which
// relies on items lying in ascending order. The clipping cuts off a partly visible item at the
// area's edge.
void CGfxOutBarCtrl::PaintItems(CDC* pDC, int iFolder, CRect rc)
{
    KqGdi::CSavedDC saved(*pDC);
    CRect inside;
    GetInsideRect(inside);
    pDC->IntersectClipRect(inside);
    const int count = FolderAt(iFolder)->GetItemCount();
    for (int i = m_iFirstItem; i < count; ++i)
    {
        CRect item;
        GetItemRect(iFolder, i, item);
        if (item.top > rc.bottom)
            break;
        DrawItem(pDC, iFolder, item, i, false);
    }
}

void CGfxOutBarCtrl::DrawItem(CDC* pDC, int iFolder, CRect rc, int index, bool bOnlyImage)
{
    const CBarFolder* folder = FolderAt(iFolder);
    if (index < 0 || index >= folder->GetItemCount())
        return;
    const auto* item = static_cast<const CBarItemTest*>(folder->arItems[index]);
    KqGdi::COwnedObject<HFONT> font(::CreateFontIndirect(&m_lf));
    KqGdi::CSelectGuard selected(*pDC, font.Get());
    KqGdi::CTextLook look(*pDC, crTextColor, TRANSPARENT);
    const bool small = IsSmallIconView();
    CImageList* list = GetFolderImageList(iFolder, small);
    // Without a usable image list neither icon nor label is drawn; the selection frame below does
    // not depend on the list.
    if (list != nullptr && list->GetSafeHandle() != nullptr)
    {
        const CSize icon = ImageSize(list, item->iImageIndex);
        // An item without an image still gets its label. Its icon size is zero, so the label moves
        // up or left into the space an icon would take.
        if (item->iImageIndex >= 0 && icon.cx > 0)
            list->Draw(pDC, item->iImageIndex, IconOrigin(rc, icon), ILD_NORMAL);
        if (!bOnlyImage)
        {
            const int length = item->cItem != nullptr ? static_cast<int>(wcslen(item->cItem)) : 0;
            if (!small)
            {
                CRect label = rc;
                label.top += icon.cy + yLargeIconLabelOffset;
                if (length > 0)
                    pDC->DrawText(item->cItem, length, label, DT_CENTER | DT_WORDBREAK);
            }
            else
            {
                const int x = rc.left + icon.cx + xSmallIconLabelOffset;
                if (length > 0)
                {
                    pDC->TextOut(x, rc.top, item->cItem, length);
                }
                else
                {
                    CRect client;
                    GetClientRect(client);
                    KqGdi::COwnedObject<HPEN> pen(KqGdi::SolidPen(kSeparatorColor));
                    KqGdi::CSelectGuard line(*pDC, pen.Get());
                    // An item without text becomes a separator line at half its height. The line
                    // may end beyond the window, for example at 228 for x = 30 and a width of 200;
                    // the clip region set by PaintItems cuts it off.
                    const int y = (rc.top + rc.bottom) / 2;
                    pDC->MoveTo(x, y);
                    pDC->LineTo(x - 2 + client.Width(), y);
                }
            }
        }
    }
    if ((m_dwFlags & BAR_SELECT_FRAME) != 0 && index == m_iSelAnimItem)
    {
        CRect frame;
        GetIconRect(iFolder, index, frame);
        frame.InflateRect(1, 1);
        // The dark colour at the top and left makes the frame look sunken, like the pressed frame
        // in HighlightItem.
        pDC->Draw3dRect(frame, crDkShadowBorder, cr3dFace);
    }
}

// Only remembers the header and draws nothing itself. While a child window has the focus, the
// remembered value does not change.
void CGfxOutBarCtrl::HighlightFolder(int index)
{
    if (FocusInChild())
        return;
    if (index != m_iLastFolderHighlighted)
        m_iLastFolderHighlighted = index;
}

// Moves the single item frame: the old one is painted over, then the new one is drawn and
// remembered. An index of -1 just removes it.
void CGfxOutBarCtrl::HighlightItem(int index, bool bPressed)
{
    if (FocusInChild() || GetFolderCount() == 0)
        return;
    // OnMouseMove calls this for every move, so an unchanged frame must cost nothing. A change of
    // the pressed look alone still redraws.
    if (index == m_iLastItemHighlighted && bPressed == m_bLastHighlightPressed)
        return;
    m_bLastHighlightPressed = bPressed;

    CClientDC dc(this);
    CRect inside;
    GetInsideRect(inside);
    // Keeps the frame of a partly visible item from running over the folder headers.
    dc.IntersectClipRect(inside);
    if (IsValidItem(m_iLastItemHighlighted))
    {
        CRect old;
        GetIconRect(m_iSelFolder, m_iLastItemHighlighted, old);
        old.InflateRect(1, 1);
        // The frame is removed by drawing the same rectangle in the background colour, so its size
        // must match the one used for drawing below.
        dc.Draw3dRect(old, crBackGroundColor, crBackGroundColor);
    }
    const bool selected = index >= 0 && index == m_iSelAnimItem;
    if (selected && (m_iAnimSelInterval > 0 || (m_dwFlags & BAR_SELECT_FRAME) != 0))
    {
        // The selected item has its own frame or animation and gets no hover frame. Storing -1
        // keeps the next call from painting over the selection frame as if it were a hover frame.
        m_iLastItemHighlighted = -1;
        return;
    }
    m_iLastItemHighlighted = index;
    if (!IsValidItem(index))
        return;
    CRect frame;
    GetIconRect(m_iSelFolder, index, frame);
    frame.InflateRect(1, 1);
    if (bPressed)
        dc.Draw3dRect(frame, crDkShadowBorder, cr3dFace);
    else
        dc.Draw3dRect(frame, cr3dFace, crDkShadowBorder);
}

// Shows the drop position at iTo, or none if it is negative. The arrow is drawn directly on the
// window, and m_iLastDragItemDraw tells the next call what to remove.
void CGfxOutBarCtrl::DrawDragArrow(CDC* pDC, int iFrom, int iTo)
{
    static_cast<void>(iFrom);
    if (iTo == m_iLastDragItemDraw)
        return;
    if (m_iLastDragItemDraw >= 0)
    {
        CRect old;
        const int kind = GetDragItemRect(m_iLastDragItemDraw, old);
        const int top = old.top;
        // The strip covers the line and its marks: kind 0 has marks below, kind 2 above, others on
        // both sides. With the line at 100 that gives rows 100 to 104, 96 to 100, or 96 to 104.
        old.top = kind == 0 ? top : top - 4;
        old.bottom = kind == 2 ? top + 1 : top + 5;
        InvalidateRect(old, TRUE);
        // The old arrow is wiped at once. A repaint arriving later could erase parts of the new
        // arrow where the two overlap.
        UpdateWindow();
    }
    m_iLastDragItemDraw = iTo;
    if (iTo < 0)
        return;
    CRect d;
    m_iLastDragItemDrawType = GetDragItemRect(iTo, d);
    KqGdi::CSelectGuard pen(*pDC, m_pBlackPen->GetSafeHandle());
    pDC->MoveTo(d.left, d.top);
    pDC->LineTo(d.right, d.top);
    if (m_iLastDragItemDrawType != 2)
        ArrowRows(*pDC, d, +1);
    if (m_iLastDragItemDrawType != 0)
        ArrowRows(*pDC, d, -1);
}

// Draws the icon at an offset from its normal place, directly on the window; offset (0, 0) puts it
// back. Nothing is drawn for an item that is gone or scrolled out.
void CGfxOutBarCtrl::DrawAnimItem(int xOffset, int yOffset, int index)
{
    if (GetFolderCount() == 0 || !IsValidItem(index) || index < m_iFirstItem)
        return;
    CImageList* list = GetFolderImageList(m_iSelFolder, IsSmallIconView());
    if (list == nullptr || list->GetSafeHandle() == nullptr)
        return;
    CRect inside;
    GetInsideRect(inside);
    CRect rect;
    GetItemRect(m_iSelFolder, index, rect);
    // The drawing below is not clipped to the item area, so an item touching or crossing its edge
    // is skipped.
    if (rect.top <= inside.top || rect.bottom >= inside.bottom)
        return;
    const int image = ShownItem(index)->iImageIndex;
    const CSize icon = ImageSize(list, image);
    if (image < 0 || icon.cx == 0)
        return;
    const CPoint at = IconOrigin(rect, icon);
    CClientDC dc(this);
    // The cleared box is larger than the icon so that it also removes the shifted steps. A
    // 32-pixel icon at x = 50 clears columns 49 to 83, while offsets of -1 to 1 reach from 49 to
    // 82.
    dc.FillSolidRect(CRect(at.x - 1, at.y - 1, at.x + icon.cx + 2, at.y + icon.cy + 2), crBackGroundColor);
    list->Draw(&dc, image, CPoint(at.x + xOffset, at.y + yOffset), ILD_NORMAL);
}

// Paints one folder's page into the animation's picture with its top at y, whether or not that
// folder is shown. A child window is asked to draw itself into the given context; otherwise the
// items are painted here.
void CGfxOutBarCtrl::PaintPage(CDC* pDC, int folder, int width, int height, int y)
{
    pDC->FillSolidRect(CRect(0, y, width, y + height), crBackGroundColor);
    CBarFolder* page = FolderAt(folder);
    if (page->pChild != nullptr && page->pChild->GetSafeHwnd() != nullptr)
    {
        // The child is shown for the drawing and hidden again if it was hidden before, so the call
        // leaves its visibility as it was.
        const BOOL wasVisible = page->pChild->IsWindowVisible();
        page->pChild->ShowWindow(SW_SHOW);
        CPoint origin = pDC->SetViewportOrg(0, y);
        // Both messages carry the context in wParam, which common controls accept as their drawing
        // target. The moved origin puts the child's top left corner at (0, y).
        page->pChild->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()));
        page->pChild->SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()));
        pDC->SetViewportOrg(origin);
        if (!wasVisible)
            page->pChild->ShowWindow(SW_HIDE);
        return;
    }
    // The page is laid out as if the folder were shown, then moved to its place in the picture.
    const int shown = std::exchange(m_iSelFolder, folder);
    // The page is drawn from its first item, not from the scroll position of the folder now shown.
    const int first = std::exchange(m_iFirstItem, 0);
    CRect inside;
    GetInsideRect(inside);
    {
        KqGdi::CSavedDC saved(*pDC);
        // The clip is set before the origin moves, so its rectangle is still in picture
        // coordinates; the later move does not shift it.
        pDC->IntersectClipRect(CRect(0, y, width, y + height));
        // With the area starting at 40 in the window and y = 20, the origin becomes -20 and the
        // first row lands at 20.
        pDC->SetViewportOrg(-inside.left, y - inside.top);
        PaintItems(pDC, folder, inside);
    }
    // Both members must be put back, as painting, hit tests and scrolling all work on them.
    m_iSelFolder = shown;
    m_iFirstItem = first;
}

// Renders both pages once into bitmaps and then copies moving strips of them to the window, so the
// frames need no further item drawing. It runs to its end without handling messages, and each
// frame waits m_lAnimationTickCount milliseconds.
void CGfxOutBarCtrl::AnimateFolderScroll(int iFrom, int iTo)
{
    CRect from;
    CRect to;
    if (!GetFolderRect(iFrom, from) || !GetFolderRect(iTo, to))
        return;
    const int step = from.Height();
    // Without a header height the slide would never move.
    if (step <= 0 || m_iFolderHeight <= 0)
        return;
    CRect area;
    GetInsideRect(area);
    const int w = area.Width();
    const int h = area.Height();
    const int hh = m_iFolderHeight;
    if (w <= 0 || h <= 0)
        return;

    CClientDC dc(this);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap first;
    CBitmap second;
    // Two header heights more than the area leave room for a page's own header and for the shifted
    // source rows used below.
    first.CreateCompatibleBitmap(&dc, w, h + 2 * hh);
    second.CreateCompatibleBitmap(&dc, w, h + 2 * hh);
    const CRect header(0, 0, to.Width(), hh);
    if (iFrom < iTo)
    {
        {
            KqGdi::CSelectGuard page(memory, first);
            PaintPage(&memory, iFrom, w, h + 2 * hh, 0);
        }
        {
            KqGdi::CSelectGuard page(memory, second);
            // The new page starts one header lower, because its header moves up together with it.
            PaintPage(&memory, iTo, w, h + hh, hh);
            DrawFolder(&memory, iTo, header, false);
        }
        // The new page rises by one header height per frame. With from.bottom = 20, to.top = 200
        // and a step of 20, y runs 180, 160 and so on to 40.
        for (int y = to.top - step; y > from.bottom; y -= step)
        {
            {
                KqGdi::CSelectGuard page(memory, first);
                dc.BitBlt(area.left, from.bottom + 1, w, y - from.bottom - 1, &memory, 0, step, SRCCOPY);
            }
            {
                KqGdi::CSelectGuard page(memory, second);
                dc.BitBlt(area.left, y, w, area.bottom - y + step, &memory, 0, 0, SRCCOPY);
            }
            ::Sleep(static_cast<DWORD>(m_lAnimationTickCount));
        }
    }
    else
    {
        {
            KqGdi::CSelectGuard page(memory, first);
            // Here the old page carries its header along, while the new page is uncovered above
            // it.
            PaintPage(&memory, iFrom, w, h + hh, hh);
            DrawFolder(&memory, iFrom, CRect(0, 0, from.Width(), hh), false);
        }
        {
            KqGdi::CSelectGuard page(memory, second);
            PaintPage(&memory, iTo, w, h + 2 * hh, 0);
        }
        // The old page sinks by one header height per frame. With from.top = 60, a step of 20 and
        // the area ending at 300, y runs from 61 to 261. The strip above has no height in the
        // first frame and then grows by one step each time.
        for (int y = from.top + 1; y < area.bottom - step; y += step)
        {
            {
                KqGdi::CSelectGuard page(memory, second);
                dc.BitBlt(area.left, from.top, w, y - from.top - 1, &memory, 0, 2 * step, SRCCOPY);
            }
            {
                KqGdi::CSelectGuard page(memory, first);
                dc.BitBlt(area.left, y, w, area.bottom - y, &memory, 0, 0, SRCCOPY);
            }
            ::Sleep(static_cast<DWORD>(m_lAnimationTickCount));
        }
    }
}
