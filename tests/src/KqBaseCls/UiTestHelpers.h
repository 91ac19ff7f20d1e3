// Real windows in the tests beyond the shared helpers: finding a process's windows and answering the
// modal windows, the program's own dialogs included, that the code under test shows.
#pragma once

#include <UiTest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

namespace kqtest
{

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
