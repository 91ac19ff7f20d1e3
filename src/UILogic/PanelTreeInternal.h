// Walks and placement over the panel trees of both panel resizers. A panel is a CRect with a
// Children list of panel pointers and its margins and limits; the two generations' panel classes
// differ in what else they hold, so these are templates over the panel class.
#pragma once

#include "PanelRulesInternal.h"

#include <afxwin.h>

namespace KqLayout
{

/// The limits of a new panel, in both generations.
inline const CSize kDefaultPanelMinSize(10, 10);
inline const CSize kDefaultPanelMaxSize(100000, 100000);

/// The first panel, depth first from root itself, for which found(panel) holds; nullptr when none.
template <class Panel, class Pred> Panel* FindInTree(Panel* root, const Pred& found)
{
    if (found(root))
        return root;
    for (POSITION pos = root->Children.GetHeadPosition(); pos != nullptr;)
        if (Panel* hit = FindInTree<Panel>(root->Children.GetNext(pos), found))
            return hit;
    return nullptr;
}

/// Calls visit on root and every panel below it, depth first, each parent before its children.
template <class Panel, class Visit> void ForEachInTree(Panel* root, const Visit& visit)
{
    visit(root);
    for (POSITION pos = root->Children.GetHeadPosition(); pos != nullptr;)
        ForEachInTree<Panel>(root->Children.GetNext(pos), visit);
}

/// Where a panel stands among its parent's children: kept before a panel is taken out for a move,
/// so that a move the new parent refuses can put it back where it was.
template <class Panel> struct TreePlace
{
    Panel* parent = nullptr;
    INT_PTR index = 0;
};

template <class Panel> TreePlace<Panel> PlaceOf(Panel* panel)
{
    TreePlace<Panel> place{panel->Parent, 0};
    if (place.parent != nullptr)
        for (POSITION pos = place.parent->Children.GetHeadPosition();
             pos != nullptr && place.parent->Children.GetNext(pos) != panel;)
            ++place.index;
    return place;
}

/// Puts a panel that was taken out of its parent back at the place it had.
template <class Panel> void PutBack(Panel* panel, const TreePlace<Panel>& place)
{
    if (place.parent == nullptr)
        return;
    POSITION before = place.parent->Children.FindIndex(place.index);
    if (before != nullptr)
        place.parent->Children.InsertBefore(before, panel);
    else
        place.parent->Children.AddTail(panel);
    panel->Parent = place.parent;
}

/// Records the child's distances to the edges of its new parent's current rectangle.
template <class Panel> void RecordMargins(Panel& child, const CRect& parent)
{
    child.LeftOffset = child.left - parent.left;
    child.TopOffset = child.top - parent.top;
    child.RightOffset = parent.right - child.right;
    child.BottomOffset = parent.bottom - child.bottom;
}

/// Moves the child onto the rectangle that its margins, limits and the two axes' rules give in parent.
template <class Panel>
void PlaceByMargins(Panel& child, const CRect& parent, AnchorRule horz, AnchorRule vert)
{
    const Span x = AnchorSpan({parent.left, parent.right}, child.LeftOffset, child.RightOffset, child.Width(),
                              child.MinSize.cx, child.MaxSize.cx, horz);
    const Span y = AnchorSpan({parent.top, parent.bottom}, child.TopOffset, child.BottomOffset,
                              child.Height(), child.MinSize.cy, child.MaxSize.cy, vert);
    child.SetRect(x.lo, y.lo, x.hi, y.hi);
}

/// The rectangle of a control in the client coordinates of the window that holds it.
inline CRect ControlRectIn(CWnd& hooked, CWnd& control)
{
    CRect rc;
    control.GetWindowRect(&rc);
    hooked.ScreenToClient(&rc);
    return rc;
}

/// The size grip's square in the bottom-right corner of a client rectangle.
inline CRect SizeGripRect(const CRect& client)
{
    return CRect(client.right - ::GetSystemMetrics(SM_CXHSCROLL),
                 client.bottom - ::GetSystemMetrics(SM_CYVSCROLL), client.right, client.bottom);
}

/// The name that a control's panel takes from its dialog item identifier.
inline CString PanelNameOfId(UINT uID)
{
    CString name;
    name.Format(L"%d", uID);
    return name;
}

} // namespace KqLayout
