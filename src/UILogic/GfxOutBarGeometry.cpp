// Where the folder bar places its headers, item area, items and drop arrow, and what lies under a point.
#include "GfxOutBarCtrl.h"

#include "../KqBaseCls/controls/GdiGuardsInternal.h"

#include <algorithm>

namespace
{

/// Space between the item area's sides and the drop arrow.
constexpr int kDropInset = 2;
/// The drop arrow below the last item sits this far under it; one before an item this far above it.
constexpr int kDropBelowLast = 6;
constexpr int kDropAboveItem = 4;
/// In small-icon view, arrows between items are moved down by this much.
constexpr int kSmallDropShift = 8;

} // namespace

bool CGfxOutBarCtrl::GetFolderRect(int iIndex, CRect& rect) const
{
    const int n = GetFolderCount();
    if (iIndex < 0 || iIndex >= n)
        return false;
    CRect client;
    GetClientRect(client);
    const int h = m_iFolderHeight;
    if (iIndex <= m_iSelFolder)
        rect.SetRect(client.left, client.top + iIndex * h - 1, client.right,
                     client.top + (iIndex + 1) * h - 1);
    else
        rect.SetRect(client.left, client.bottom - (n - iIndex) * h, client.right,
                     client.bottom - (n - iIndex - 1) * h);
    return true;
}

void CGfxOutBarCtrl::GetInsideRect(CRect& rect) const
{
    GetClientRect(rect);
    const int n = GetFolderCount();
    if (n > 0)
    {
        rect.top = rect.top + (m_iSelFolder + 1) * m_iFolderHeight - 1;
        rect.bottom = rect.bottom - (n - m_iSelFolder - 1) * m_iFolderHeight;
    }
}

CSize CGfxOutBarCtrl::GetItemSize(int iFolder, int index, int type)
{
    CClientDC dc(this);
    return MeasureItem(iFolder, index, type, &dc);
}

CSize CGfxOutBarCtrl::MeasureItem(int iFolder, int index, int type, CDC* pMeasureDC)
{
    if (iFolder < 0 || iFolder >= GetFolderCount() || type < BAR_SIZE_ICON || type > BAR_SIZE_ALL)
        return CSize(0, 0);
    const CBarFolder* folder = FolderAt(iFolder);
    if (index < 0 || index >= folder->GetItemCount())
        return CSize(0, 0);
    const auto* item = static_cast<const CBarItemTest*>(folder->arItems[index]);
    const bool small = IsSmallIconView();

    CSize icon(0, 0);
    if (item->iImageIndex >= 0 && type != BAR_SIZE_LABEL)
    {
        CImageList* list = GetFolderImageList(iFolder, small);
        IMAGEINFO info{};
        if (list != nullptr && list->GetSafeHandle() != nullptr &&
            list->GetImageInfo(item->iImageIndex, &info))
            icon = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    }
    CSize label(0, 0);
    if (item->cItem != nullptr && type != BAR_SIZE_ICON)
    {
        const HDC dc = pMeasureDC->GetSafeHdc();
        KqGdi::CSelectGuard font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
        const int length = static_cast<int>(wcslen(item->cItem));
        if (small)
        {
            ::GetTextExtentPoint32(dc, item->cItem, length, &label);
        }
        else
        {
            CRect inside;
            GetInsideRect(inside);
            CRect measured(0, 0, inside.Width(), 0);
            ::DrawText(dc, item->cItem, length, measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
            label = CSize(measured.Width(), measured.Height());
        }
    }
    switch (type)
    {
    case BAR_SIZE_ICON:
        return icon;
    case BAR_SIZE_LABEL:
        return label;
    default:
        return small ? CSize(icon.cx + label.cx + xSmallIconLabelOffset, std::max(icon.cy, label.cy))
                     : CSize(std::max(icon.cx, label.cx),
                             label.cy + icon.cy + yLargeIconLabelOffset + yLargeIconSpacing);
    }
}

/// y(index) less the scroll offset: the item area's top plus the heights (and spacing) of the items from
/// the first shown one up to index; negative steps for items above the first shown one.
int CGfxOutBarCtrl::ItemTop(int iFolder, int index)
{
    CRect inside;
    GetInsideRect(inside);
    const int spacing = IsSmallIconView() ? ySmallIconSpacing : yLargeIconSpacing;
    CClientDC dc(this);
    int y = inside.top;
    for (int i = m_iFirstItem; i < index; ++i)
        y += MeasureItem(iFolder, i, BAR_SIZE_ALL, &dc).cy + spacing;
    for (int i = index; i < m_iFirstItem; ++i)
        y -= MeasureItem(iFolder, i, BAR_SIZE_ALL, &dc).cy + spacing;
    return y;
}

void CGfxOutBarCtrl::GetItemRect(int iFolder, int iIndex, CRect& rect)
{
    CRect inside;
    GetInsideRect(inside);
    const CSize all = GetItemSize(iFolder, iIndex, BAR_SIZE_ALL);
    const int top = ItemTop(iFolder, iIndex) + yTopMargin;
    if (IsSmallIconView())
        rect.SetRect(inside.left + xLeftMargin, top, inside.left + all.cx, top + all.cy);
    else
        rect.SetRect(inside.left, top, inside.right, top + all.cy);
}

void CGfxOutBarCtrl::GetIconRect(int iFolder, int iIndex, CRect& rect)
{
    CRect inside;
    GetInsideRect(inside);
    const CSize icon = GetItemSize(iFolder, iIndex, BAR_SIZE_ICON);
    const int y = ItemTop(iFolder, iIndex);
    if (IsSmallIconView())
    {
        const int left = inside.left + xLeftMargin + 2;
        const int top = y + ySmallIconSpacing - yTopMargin;
        rect.SetRect(left, top, left + icon.cx, top + icon.cy);
    }
    else
    {
        const int left = inside.left + (inside.Width() - icon.cx) / 2;
        rect.SetRect(left, y + yLargeIconSpacing - 3, left + icon.cx, y + yLargeIconSpacing + icon.cy - 2);
    }
}

void CGfxOutBarCtrl::GetLabelRect(int iFolder, int iIndex, CRect& rect)
{
    CRect inside;
    GetInsideRect(inside);
    const CSize all = GetItemSize(iFolder, iIndex, BAR_SIZE_ALL);
    const int y = ItemTop(iFolder, iIndex);
    if (IsSmallIconView())
    {
        const int left = inside.left + xLeftMargin + 2;
        const int top = y + ySmallIconSpacing + yTopMargin - 5;
        rect.SetRect(left, top, left + all.cx, top + all.cy);
    }
    else
    {
        const CSize label = GetItemSize(iFolder, iIndex, BAR_SIZE_LABEL);
        const int left = inside.left + (inside.Width() - all.cx) / 2;
        const int bottom = y + yLargeIconSpacing + all.cy - 2 - yLargeIconSpacing;
        rect.SetRect(left, bottom - label.cy, left + all.cx, bottom);
    }
}

void CGfxOutBarCtrl::GetVisibleRange(int iFolder, int& first, int& last)
{
    const CBarFolder* folder = FolderAt(iFolder);
    CRect inside;
    GetInsideRect(inside);
    first = m_iFirstItem;
    const int count = folder->GetItemCount();
    if (m_iFirstItem >= count)
        return;
    last = count - 1;
    for (int i = m_iFirstItem; i < count; ++i)
    {
        CRect rect;
        GetItemRect(iFolder, i, rect);
        if (rect.bottom > inside.bottom)
        {
            last = i - 1;
            return;
        }
    }
}

int CGfxOutBarCtrl::HitTestEx(const CPoint& point, int& index)
{
    if (m_bUpArrow && m_rcUpArrow.PtInRect(point))
        return BAR_HT_UP_SCROLL;
    if (m_bDownArrow && m_rcDownArrow.PtInRect(point))
        return BAR_HT_DOWN_SCROLL;
    for (int i = 0; i < GetFolderCount(); ++i)
    {
        CRect header;
        GetFolderRect(i, header);
        if (header.PtInRect(point))
        {
            index = i;
            return BAR_HT_FOLDER;
        }
    }
    if (GetFolderCount() == 0 || FolderAt(m_iSelFolder)->pChild != nullptr)
        return BAR_HT_NOTHING;
    CRect inside;
    GetInsideRect(inside);
    const int count = GetItemCount();
    for (int i = m_iFirstItem; i < count; ++i)
    {
        if (IsSmallIconView())
        {
            CRect item;
            GetItemRect(m_iSelFolder, i, item);
            if (item.PtInRect(point))
            {
                index = i;
                return BAR_HT_ITEM;
            }
            if (item.top > inside.bottom)
                return BAR_HT_NOTHING;
        }
        else
        {
            CRect icon;
            GetIconRect(m_iSelFolder, i, icon);
            if (icon.PtInRect(point))
            {
                index = i;
                return BAR_HT_ITEM;
            }
            if (icon.top > inside.bottom)
                return BAR_HT_NOTHING;
            CRect label;
            GetLabelRect(m_iSelFolder, i, label);
            label.top -= yLargeIconLabelOffset;
            if (label.PtInRect(point))
            {
                index = i;
                return BAR_HT_ITEM;
            }
            if (label.top > inside.bottom)
                return BAR_HT_NOTHING;
        }
    }
    return BAR_HT_NOTHING;
}

int CGfxOutBarCtrl::GetDragItemRect(int index, CRect& rect)
{
    CRect inside;
    GetInsideRect(inside);
    const int count = GetItemCount();
    CRect item;
    if (count > 0)
        GetItemRect(m_iSelFolder, std::min(index, count - 1), item);
    else
        item.SetRect(inside.left, inside.top, inside.right, inside.top);
    const int y = index >= count ? item.bottom + kDropBelowLast : item.top - kDropAboveItem;
    rect.left = inside.left + kDropInset;
    rect.right = inside.right - kDropInset;
    if (index == 0)
    {
        rect.top = y + 2;
        rect.bottom = y + 7;
        return 0;
    }
    if (index >= count)
    {
        rect.top = y;
        rect.bottom = y + 5;
        return 2;
    }
    rect.top = y - 9;
    rect.bottom = y;
    if (IsSmallIconView())
        rect.OffsetRect(0, kSmallDropShift);
    return 1;
}
