// The messages that both panel resizers take from the window they serve, before the window's own
// procedure gets them. Written once for both generations; only the second follows scrolling.
#pragma once

#include <afxwin.h>

namespace KqLayout
{

inline CPoint PointOfMessage(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

/// Hands one message to the resizer's handler, then to the procedure that the resizer replaced, which
/// is read first because WM_DESTROY unhooks.
template <class Resizer, bool FollowsScrolling>
LRESULT DispatchResizerMessage(Resizer* resizer, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC previous = resizer->m_pfnWndProc;
    switch (uMsg)
    {
    case WM_DESTROY:
        resizer->OnDestroy();
        break;
    case WM_SIZE:
        resizer->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_PAINT:
        resizer->OnPaint();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if constexpr (FollowsScrolling)
            resizer->OnScroll();
        break;
    case WM_MOUSEMOVE:
        resizer->OnMouseMove(static_cast<UINT>(wParam), PointOfMessage(lParam));
        break;
    case WM_LBUTTONDOWN:
        resizer->OnLButtonDown(static_cast<UINT>(wParam), PointOfMessage(lParam));
        break;
    case WM_LBUTTONUP:
        resizer->OnLButtonUp(static_cast<UINT>(wParam), PointOfMessage(lParam));
        break;
    case WM_SIZING:
        resizer->OnSizing(static_cast<UINT>(wParam), reinterpret_cast<LPRECT>(lParam));
        break;
    default:
        break;
    }
    return ::CallWindowProc(previous, hWnd, uMsg, wParam, lParam);
}

} // namespace KqLayout
