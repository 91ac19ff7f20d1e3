// Helpers for the grid window tests: a host window, message pumping with a bounded wait, real mouse
// and key input, and screen capture.
#pragma once

#include <afxwin.h>

#include <functional>

namespace gridui
{
/// Dispatches this thread's messages until `done` holds or `timeoutMs` passes; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);
/// Dispatches what is waiting now, and what that posts, for a short bounded while.
void PumpIdle();

/// A visible top-level window at the screen's top-left corner to hold a control.
class Host : public CWnd
{
public:
    Host(int width, int height);
    ~Host() override;
};

/// Moves the pointer to a screen point and presses or releases buttons through SendInput.
void MouseMove(CPoint screen);
void MouseDown(CPoint screen, bool right = false);
void MouseUp(CPoint screen, bool right = false);
void Click(CPoint screen, bool right = false);
void DoubleClick(CPoint screen);
/// Presses and releases a key, holding the modifier keys given (VK_SHIFT, VK_CONTROL or 0).
void Key(WORD vk, WORD modifier = 0, WORD modifier2 = 0);
void Type(const wchar_t* text);

/// Saves a window's screen area as a 24-bit bitmap file.
bool Capture(CWnd* wnd, const wchar_t* fileName);
/// The colour of a pixel of a window's client area as it is on the screen.
COLORREF PixelAt(CWnd* wnd, int x, int y);
} // namespace gridui
