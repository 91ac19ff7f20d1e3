// The receiving process of the inter-process benchmark: a window that accepts every WM_COPYDATA.
//
//   KqBenchPeer.exe WINDOW
//
// Posts its own window handle to WINDOW (as lParam of WM_APP) and runs until its window is closed.
// WM_APP + 1 answers the number of blocks received so far, so that the caller can check that every
// send arrived.
#include <windows.h>

#include <cstdlib>
#include <shellapi.h>

namespace
{
const UINT WM_COUNT_RECEIVED = WM_APP + 1;
LRESULT g_received = 0;

LRESULT CALLBACK Procedure(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COPYDATA:
        ++g_received;
        return TRUE;
    case WM_COUNT_RECEIVED:
        return g_received;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(wnd, message, wParam, lParam);
    }
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 2)
        return 2;
    const HWND caller = static_cast<HWND>(LongToHandle(_wtoi(argv[1])));
    LocalFree(argv);

    WNDCLASSW cls{};
    cls.lpfnWndProc = Procedure;
    cls.hInstance = instance;
    cls.lpszClassName = L"KqBenchPeer";
    RegisterClassW(&cls);
    const HWND wnd = CreateWindowExW(0, cls.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                     instance, nullptr);
    if (wnd == nullptr)
        return 1;
    PostMessageW(caller, WM_APP, 0, reinterpret_cast<LPARAM>(wnd));
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}
