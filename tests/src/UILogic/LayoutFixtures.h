// Real windows for the layout tests: dialog templates built in memory, child controls placed in
// pixels, and rectangles read back in the parent's client coordinates.
#pragma once

#include <afxwin.h>

#include <UiTest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace kqtest
{

/// An in-memory dialog template without items (the tests place their controls in pixels).
class DialogTemplate
{
public:
    explicit DialogTemplate(DWORD style = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | DS_SETFONT,
                            short cx = 200, short cy = 120)
    {
        m_words.resize(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
        DLGTEMPLATE header{};
        header.style = style;
        header.cx = cx;
        header.cy = cy;
        std::memcpy(m_words.data(), &header, sizeof header);
        m_words.push_back(0); // no menu
        m_words.push_back(0); // the standard class
        m_words.push_back(0); // no title
        if (style & DS_SETFONT)
        {
            m_words.push_back(9);
            for (const wchar_t* c = L"SimSun"; *c != 0; ++c)
                m_words.push_back(static_cast<WORD>(*c));
            m_words.push_back(0);
        }
    }
    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

/// A child control of parent at a rectangle in the parent's client coordinates.
inline HWND MakeControl(CWnd& parent, UINT id, const RECT& rc, const wchar_t* cls = L"BUTTON",
                        const wchar_t* text = L"", DWORD style = 0)
{
    return ::CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, rc.left, rc.top, rc.right - rc.left,
                             rc.bottom - rc.top, parent.GetSafeHwnd(), reinterpret_cast<HMENU>(UINT_PTR(id)),
                             nullptr, nullptr);
}

/// The window's rectangle in its parent's client coordinates.
inline CRect RectInParent(HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

/// A hidden top-level window to hold controls.
class HostWindow : public CWnd
{
public:
    explicit HostWindow(const CRect& rc = CRect(50, 50, 650, 450))
    {
        CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_CLIPCHILDREN, rc, nullptr, 0);
    }
    ~HostWindow() override { DestroyWindow(); }
};

/// Presses the left button at a screen point, moves in `steps` even steps to another and releases
/// it there, letting the messages of each step be handled.
inline void DragLeftButton(POINT from, POINT to, int steps)
{
    MoveMouse(from);
    PumpPending();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    ::SendInput(1, &input, sizeof input);
    PumpPending();
    for (int i = 1; i <= steps; ++i)
    {
        MoveMouse(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        PumpPending();
    }
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof input);
    PumpPending();
}

/// The client area's pixels as the screen shows them now, row by row.
class ClientPixels
{
public:
    explicit ClientPixels(HWND hWnd)
    {
        ::GetClientRect(hWnd, &m_client);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = m_client.Width();
        info.bmiHeader.biHeight = -m_client.Height(); // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC window = ::GetDC(hWnd);
        HDC memory = ::CreateCompatibleDC(window);
        HBITMAP bitmap = ::CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, m_client.Width(), m_client.Height(), window, 0, 0, SRCCOPY);
        const auto* quads = static_cast<const RGBQUAD*>(bits);
        for (int i = 0; i < m_client.Width() * m_client.Height(); ++i)
            m_pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        ::ReleaseDC(hWnd, window);
    }
    /// How many pixels inside `area` (or, with outside, of the client area outside every one of
    /// `areas`) differ from colour.
    int Differing(COLORREF colour, const std::vector<CRect>& areas, bool outside) const
    {
        int count = 0;
        for (int y = 0; y < m_client.Height(); ++y)
            for (int x = 0; x < m_client.Width(); ++x)
            {
                const bool in = std::any_of(areas.begin(), areas.end(),
                                            [&](const CRect& rc) { return rc.PtInRect(CPoint(x, y)); });
                if (in != outside && m_pixels[y * m_client.Width() + x] != colour)
                    ++count;
            }
        return count;
    }

private:
    CRect m_client;
    std::vector<COLORREF> m_pixels;
};

} // namespace kqtest

/// Rectangles in failure messages as (left, top, right, bottom).
inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}
