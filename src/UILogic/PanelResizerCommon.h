// What the two panel resizers declare alike: the anchor bits of their panels, and the dispatch
// that hands them the messages of the window they serve.
#pragma once

#include <afxwin.h>

namespace KqLayout
{

/// The anchor bits; each resizer class brings them into its own scope (CWndResizer::ANCHOR_LEFT,
/// CWndResizerEx::ANCHOR_LEFT), so that both generations read a panel's bits the same way.
struct ResizerAnchors
{
    enum Bits : UINT
    {
        ANCHOR_LEFT = 0x01,
        ANCHOR_TOP = 0x02,
        ANCHOR_RIGHT = 0x04,
        ANCHOR_BOTTOM = 0x08,
        ANCHOR_HORIZONTALLY_CENTERED = 0x10,
        ANCHOR_VERTICALLY_CENTERED = 0x20,
        ANCHOR_PRIORITY_RIGHT = 0x40,
        ANCHOR_PRIORITY_BOTTOM = 0x80,
        ANCHOR_ALL = ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM,
    };
};

template <class Resizer, bool FollowsScrolling>
LRESULT DispatchResizerMessage(Resizer* resizer, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

} // namespace KqLayout
