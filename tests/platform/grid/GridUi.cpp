/*
 * Turns test steps into real system input and waits for the windows to react. The mouse helpers
 * all end in SendMouse, which pumps after each event, while keys go through the shared kqtest
 * helpers and are pumped here. The system delivers this input by pointer position and focus, so
 * the host has to be visible and in the foreground. Mouse points are screen pixels, which
 * CellCentre supplies for a cell.
 */
#include "GridUi.h"

#include <UGCtrl.h>
#include <UGGrid.h>

namespace gridui
{
void PumpIdle()
{
    // Input from SendInput reaches the queue through the display server: wait until a quiet round.
    constexpr int kQuietRounds = 5;
    int quiet = 0;
    // The count rises only when the queue is empty, so the wait ends at the sixth empty round;
    // busy rounds in between do not reset it.
    PumpUntil([&] { return !GetQueueStatus(QS_ALLINPUT) && ++quiet > kQuietRounds; }, 2000);
}

Host::Host(int width, int height)
{
    const CString cls = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
    CreateEx(0, cls, _T("Grid"), WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr);
    SetForegroundWindow();
    PumpIdle();
}

Host::~Host()
{
    // Done here because by the time the CWnd destructor runs the object is no longer a Host.
    DestroyWindow();
}

namespace
{
// A button change at a screen point; the pointer moves there with it, so that a held button drags.
void SendMouse(CPoint screen, DWORD flags)
{
    SetCursorPos(screen.x, screen.y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute input spans 0 to 65535 over the screen. On one 1920 pixels wide, x 0 gives 0 and x
    // 1919 gives 65535.
    input.mi.dx = static_cast<LONG>(screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = static_cast<LONG>(screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
    PumpIdle();
}

// Does not pump, so the caller has to.
void SendKey(WORD vk, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}
} // namespace

void MouseMove(CPoint screen)
{
    SendMouse(screen, 0);
}

void MouseDown(CPoint screen, bool right)
{
    SendMouse(screen, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
}

void MouseUp(CPoint screen, bool right)
{
    SendMouse(screen, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

void Click(CPoint screen, bool right)
{
    MouseDown(screen, right);
    MouseUp(screen, right);
}

void ClickWith(CPoint screen, WORD modifier)
{
    // The modifier has to go down before the click and up after it, or it would stay held for
    // later input.
    SendKey(modifier, false);
    Click(screen);
    SendKey(modifier, true);
    PumpIdle();
}

void DoubleClick(CPoint screen)
{
    Click(screen);
    Click(screen);
}

void Key(WORD vk, WORD modifier, WORD modifier2)
{
    std::vector<WORD> modifiers;
    // Zero stands for no modifier and is dropped.
    for (WORD m : {modifier, modifier2})
        if (m)
            modifiers.push_back(m);
    kqtest::PressKey(vk, modifiers);
    PumpIdle();
}

void Type(const wchar_t* text)
{
    for (; *text; ++text)
    {
        kqtest::TypeText(std::wstring(1, *text));
        PumpIdle();
    }
}

CPoint CellCentre(const CUGCtrl& grid, int col, long row)
{
    RECT r;
    grid.CUGCtrl::GetCellRect(col, row, &r);
    CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The cell rectangle is relative to the inner grid window, so that window converts it, not the
    // control.
    grid.m_CUGGrid->ClientToScreen(&p);
    return p;
}

bool Capture(CWnd* wnd, const wchar_t* fileName)
{
    return kqtest::CaptureWindow(wnd->GetSafeHwnd(), kqtest::PictureFolder() + fileName);
}

COLORREF PixelAt(CWnd* wnd, int x, int y)
{
    CPoint p(x, y);
    wnd->ClientToScreen(&p);
    // The DC of the whole screen shows what is really visible, including any window lying on top.
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = GetPixel(screen, p.x, p.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}
} // namespace gridui
