// A top-level window that hosts the controls under test at a fixed place on the screen and records the
// commands and notifications its children send, plus reading painted pixels back from the screen.
#pragma once

#include <afxwin.h>

#include <UiTest.h>

#include <vector>

namespace kqtest
{

class CControlHost : public CWnd
{
public:
    struct Command
    {
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit CControlHost(CRect place = CRect(40, 40, 440, 340))
    {
        CreateEx(0,
                 AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)),
                 L"control host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, place, nullptr, 0);
        Activate(m_hWnd);
    }
    ~CControlHost() override
    {
        if (::IsWindow(m_hWnd))
            DestroyWindow();
    }

    std::vector<Command> m_commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.push_back({wParam, lParam});
        return CWnd::OnCommand(wParam, lParam);
    }
};

/// Paints the window now and reads the colour at a client point from the screen.
inline COLORREF PixelAt(HWND window, POINT client)
{
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpPending();
    ::ClientToScreen(window, &client);
    HDC screen = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(screen, client.x, client.y);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

/// Waits, with messages flowing, until the pixel has the colour; returns the last colour seen.
inline COLORREF WaitForPixel(HWND window, POINT client, COLORREF wanted, DWORD timeoutMs = 3000)
{
    COLORREF seen = CLR_INVALID;
    PumpUntil([&] { return (seen = PixelAt(window, client)) == wanted; }, timeoutMs);
    return seen;
}

/// A point of a child window in its own client coordinates, on the screen.
inline POINT ScreenPoint(HWND window, POINT client)
{
    ::ClientToScreen(window, &client);
    return client;
}

} // namespace kqtest
