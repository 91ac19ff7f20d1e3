// Helpers for the grid window tests: a host window, waiting while messages flow, real mouse and key
// input, and looking at the screen. Waiting, keys and pictures are the shared test helpers'; what is
// added here is the grid's own: every input is followed by pumping until the queue is quiet, and the
// mouse button can be held and moved.
#pragma once

#include <afxwin.h>

#include <UiTest.h>

class CUGCtrl;

namespace gridui
{
using kqtest::PumpUntil;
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
/// Clicks the left button while a modifier key (VK_SHIFT, VK_CONTROL) is held.
void ClickWith(CPoint screen, WORD modifier);
void DoubleClick(CPoint screen);
/// Presses and releases a key, holding the modifier keys given (VK_SHIFT, VK_CONTROL or 0).
void Key(WORD vk, WORD modifier = 0, WORD modifier2 = 0);
/// Types the text one character at a time, letting the grid react to each (the first may open an
/// editor that takes the rest).
void Type(const wchar_t* text);

/// The screen point at the centre of a cell of the grid window (position and row as the kit counts).
CPoint CellCentre(const CUGCtrl& grid, int col, long row);

/// Saves a picture of a window as a PNG file in the test pictures' folder.
bool Capture(CWnd* wnd, const wchar_t* fileName);
/// The colour of a pixel of a window's client area as it is on the screen.
COLORREF PixelAt(CWnd* wnd, int x, int y);
} // namespace gridui
