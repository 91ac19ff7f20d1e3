#include "GridUi.h"

#include <cstdio>
#include <vector>

namespace gridui
{
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (done())
            return true;
        if (GetTickCount() - start > timeoutMs)
            return done();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpIdle()
{
    // Input from SendInput reaches the queue through the display server: wait until a quiet round.
    int quiet = 0;
    PumpUntil([&] { return !GetQueueStatus(QS_ALLINPUT) && ++quiet > 5; }, 2000);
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
    DestroyWindow();
}

namespace
{
void SendMouse(CPoint screen, DWORD flags)
{
    SetCursorPos(screen.x, screen.y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>(screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = static_cast<LONG>(screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
    PumpIdle();
}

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

void DoubleClick(CPoint screen)
{
    Click(screen);
    Click(screen);
}

void Key(WORD vk, WORD modifier, WORD modifier2)
{
    for (WORD m : {modifier, modifier2})
        if (m)
            SendKey(m, false);
    SendKey(vk, false);
    SendKey(vk, true);
    for (WORD m : {modifier2, modifier})
        if (m)
            SendKey(m, true);
    PumpIdle();
}

void Type(const wchar_t* text)
{
    for (; *text; ++text)
    {
        INPUT input[2]{};
        for (int i = 0; i < 2; ++i)
        {
            input[i].type = INPUT_KEYBOARD;
            input[i].ki.wScan = *text;
            input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, input, sizeof input[0]);
        PumpIdle();
    }
}

bool Capture(CWnd* wnd, const wchar_t* fileName)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    HDC screen = ::GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), rect.Width(), rect.Height(), 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    const DWORD stride = (rect.Width() * 3 + 3) & ~3u, size = stride * rect.Height();
    BITMAPFILEHEADER file{0x4D42,
                          static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0,
                          0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    FILE* out = _wfopen(fileName, L"wb");
    bool ok = out != nullptr;
    if (out)
    {
        ok = fwrite(&file, sizeof file, 1, out) == 1 &&
             fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 && fwrite(bits, size, 1, out) == 1;
        fclose(out);
    }
    DeleteObject(dib);
    DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return ok;
}

COLORREF PixelAt(CWnd* wnd, int x, int y)
{
    CPoint p(x, y);
    wnd->ClientToScreen(&p);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = GetPixel(screen, p.x, p.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}
} // namespace gridui
