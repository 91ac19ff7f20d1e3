// Helpers for tests that drive real windows: waiting for a condition while messages flow, real
// mouse and keyboard input, pictures of windows, and answering message boxes from another thread.
#pragma once

#include <windows.h>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kqtest
{
/// Dispatches this thread's messages until predicate() holds or timeoutMs has passed; returns the
/// predicate's last answer. Waits for messages between checks (no fixed sleeps).
bool PumpUntil(const std::function<bool()>& predicate, DWORD timeoutMs = 5000);
/// Dispatches the messages that are already queued.
void PumpPending();

/// Moves the mouse to a screen point with SendInput (works without a window manager).
void MoveMouse(POINT screen);
/// Presses and releases the left (or right) button at a screen point.
void Click(POINT screen, bool right = false);
/// The centre of a window's client area in screen coordinates.
POINT CentreOf(HWND hWnd);
/// Presses and releases a virtual key (with the given modifier keys held, e.g. VK_SHIFT).
void PressKey(WORD vk, const std::vector<WORD>& modifiers = {});
/// Types text as Unicode key events.
void TypeText(const std::wstring& text);
/// Brings a top-level window to the foreground and gives it the keyboard focus; TRUE when it has it.
bool Activate(HWND hWnd);

/// The clipboard's CF_TEXT bytes as another program reads them; empty when there are none.
std::string ClipboardAnsiText();

/// The class id of the PNG encoder of GDI+ (GDI+ must be running); false when there is none.
bool PngEncoder(CLSID* clsid);
/// Saves a picture of the window (with its frame) as a PNG file; false on failure.
bool CaptureWindow(HWND hWnd, const std::wstring& pngPath);
/// Saves a picture of the whole screen as a PNG file; false on failure.
bool CaptureScreen(const std::wstring& pngPath);
/// The folder beside the test program where pictures go (made on first use), ending in a backslash.
std::wstring PictureFolder();

/// The message of a message box, of this process or another; empty when the window has none.
std::wstring MessageBoxText(HWND box);

/// A visible top-level window of the process whose caption is `caption` (with an empty caption: any
/// dialog-class window, such as a message box) and, when `className` is given, of that class; or null.
HWND FindProcessWindow(DWORD processId, const std::wstring& caption, const wchar_t* className = nullptr);
/// Polls, with a bound, until `find` yields a window; null after the time-out.
HWND WaitForWindow(const std::function<HWND()>& find, DWORD timeoutMs = 60000);
/// The text of a dialog's control.
std::wstring ItemText(HWND dialog, int id);

/// Answers the first modal window of this process with the given caption, the program's own dialogs
/// included, on a thread of its own: when the window appears it calls inspect with it (on the watcher
/// thread), then clicks its OK button. Found() tells whether it came within the time-out; the destructor
/// waits for the watcher.
class ModalWatcher
{
public:
    ModalWatcher(std::wstring caption, std::function<void(HWND)> inspect, DWORD timeoutMs = 60000);
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    void Join();
    bool Found();

private:
    bool m_found = false;
    std::thread m_thread;
};

/// Watches this process for message boxes from a thread of its own: records the caption, the text
/// and the owner of each, then answers it by pressing the button `answer` (IDOK by default). It
/// looks at the system's dialog boxes only (class #32770 with the system's window procedure), so
/// the program's own dialogs are left alone. Stops when destroyed.
class MessageBoxWatcher
{
public:
    struct Box
    {
        std::wstring caption;
        std::wstring text;
        HWND owner;
    };

    explicit MessageBoxWatcher(int answer = IDOK);
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    /// The boxes seen so far.
    std::vector<Box> Boxes() const;
    size_t Count() const;

private:
    void Watch();
    int m_answer;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::vector<Box> m_boxes;
    std::vector<HWND> m_answered;
    std::thread m_thread;
};
} // namespace kqtest
