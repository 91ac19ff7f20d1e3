// Real windows in the tests: screenshots saved as PNG files (so that what the library draws can be looked
// at), finding a process's windows, and answering the modal windows that the code under test shows.
#pragma once

#include <windows.h>

#include <gdiplus.h>

#include <functional>
#include <string>
#include <thread>

namespace kqtest
{

/// The PNG encoder of GDI+ (GDI+ must be running).
inline bool PngEncoder(CLSID* clsid)
{
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::string buffer(size, '\0');
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (size == 0 || Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png")
        {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

/// Copies the window's rectangle from the screen and writes it to path as PNG. Returns false on failure.
inline bool SaveWindowShot(HWND window, const std::wstring& path)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    bool saved = false;
    // Paint the frame and the controls first, so that the copy shows the window as the user sees it.
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    {
        RECT rect{};
        GetWindowRect(window, &rect);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        SelectObject(memory, old);
        CLSID png{};
        Gdiplus::Bitmap image(bitmap, nullptr);
        saved = PngEncoder(&png) && image.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }
    Gdiplus::GdiplusShutdown(token);
    return saved;
}

/// Where the tests leave their screenshots: a "screenshots" folder beside the test programs' folder.
inline std::wstring ShotPath(const std::wstring& name)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    folder = folder.substr(0, folder.rfind(L'\\'));
    folder = folder.substr(0, folder.rfind(L'\\')) + L"\\screenshots";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder + L"\\" + name;
}

/// A visible top-level window of the given process whose caption is `caption` (with an empty caption: any
/// dialog-class window, such as a message box), or null.
inline HWND FindProcessWindow(DWORD processId, const std::wstring& caption,
                              const wchar_t* className = nullptr)
{
    struct Search
    {
        DWORD processId;
        const std::wstring* caption;
        const wchar_t* className;
        HWND found;
    } search{processId, &caption, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL
        {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t text[256] = {};
            GetWindowTextW(window, text, 256);
            wchar_t cls[64] = {};
            GetClassNameW(window, cls, 64);
            const bool named = s->caption->empty() ? std::wstring(cls) == L"#32770" : *s->caption == text;
            if (owner == s->processId && IsWindowVisible(window) && named &&
                (!s->className || std::wstring(cls) == s->className))
            {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// Polls, with a bound, until `find` yields a window; null after the time-out.
template <class Find> HWND WaitForWindow(Find find, DWORD timeoutMs = 60000)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (GetTickCount64() < end)
    {
        if (HWND window = find())
            return window;
        Sleep(20);
    }
    return nullptr;
}

/// The text of the first static control of a message box (its message).
inline std::wstring MessageBoxText(HWND box)
{
    wchar_t text[512] = {};
    HWND child = nullptr;
    while ((child = FindWindowExW(box, child, L"Static", nullptr)) != nullptr)
    {
        GetWindowTextW(child, text, 512);
        if (text[0])
            return text;
    }
    return L"";
}

/// Answers the first modal window of this process with the given caption, on a thread of its own: when the
/// window appears it calls inspect with it (on the watcher thread), then clicks its OK button. Found()
/// tells whether it came within the time-out; the destructor waits for the watcher.
class ModalWatcher
{
public:
    ModalWatcher(std::wstring caption, std::function<void(HWND)> inspect, DWORD timeoutMs = 60000)
        : m_thread(
              [this, caption, inspect, timeoutMs]
              {
                  HWND window = WaitForWindow(
                      [&] { return FindProcessWindow(GetCurrentProcessId(), caption); }, timeoutMs);
                  if (!window)
                      return;
                  m_found = true;
                  if (inspect)
                      inspect(window);
                  PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
              })
    {
    }
    ~ModalWatcher() { Join(); }
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool Found()
    {
        Join();
        return m_found;
    }

private:
    bool m_found = false;
    std::thread m_thread;
};

/// The text of a dialog's control.
inline std::wstring ItemText(HWND dialog, int id)
{
    wchar_t text[512] = {};
    GetDlgItemTextW(dialog, id, text, 512);
    return text;
}

} // namespace kqtest
