// Helpers for tests that drive real windows.
#include "UiTest.h"

#include "ChildProcess.h"

#include <gdiplus.h>
#include <memory>

namespace kqtest
{
bool PumpUntil(const std::function<bool()>& predicate, DWORD timeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    constexpr DWORD kCheckEveryMs = 20; // the longest wait for a message before checking again
    for (;;)
    {
        PumpPending();
        if (predicate())
            return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline)
            return predicate();
        const DWORD left = static_cast<DWORD>(deadline - now);
        ::MsgWaitForMultipleObjectsEx(0, nullptr, left < kCheckEveryMs ? left : kCheckEveryMs, QS_ALLINPUT,
                                      MWMO_INPUTAVAILABLE);
    }
}

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

namespace
{
INPUT MouseInput(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

INPUT KeyInput(WORD vk, WORD scan, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}
} // namespace

void MoveMouse(POINT screen)
{
    ::SetCursorPos(screen.x, screen.y);
    INPUT move = MouseInput(MOUSEEVENTF_MOVE);
    ::SendInput(1, &move, sizeof(INPUT));
    ::SetCursorPos(screen.x, screen.y);
}

void Click(POINT screen, bool right)
{
    MoveMouse(screen);
    INPUT inputs[2] = {MouseInput(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN),
                       MouseInput(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)};
    ::SendInput(2, inputs, sizeof(INPUT));
}

POINT CentreOf(HWND hWnd)
{
    RECT rect{};
    ::GetClientRect(hWnd, &rect);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(hWnd, &centre);
    return centre;
}

void PressKey(WORD vk, const std::vector<WORD>& modifiers)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyInput(modifier, 0, 0));
    inputs.push_back(KeyInput(vk, 0, 0));
    inputs.push_back(KeyInput(vk, 0, KEYEVENTF_KEYUP));
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        inputs.push_back(KeyInput(*it, 0, KEYEVENTF_KEYUP));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void TypeText(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t ch : text)
    {
        inputs.push_back(KeyInput(0, ch, KEYEVENTF_UNICODE));
        inputs.push_back(KeyInput(0, ch, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool Activate(HWND hWnd)
{
    ::SetForegroundWindow(hWnd);
    ::SetActiveWindow(hWnd);
    return PumpUntil([&] { return ::GetForegroundWindow() == hWnd || ::GetActiveWindow() == hWnd; }, 2000);
}

std::string ClipboardAnsiText()
{
    std::string text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HGLOBAL block = ::GetClipboardData(CF_TEXT))
    {
        if (const char* data = static_cast<const char*>(::GlobalLock(block)))
        {
            text = data;
            ::GlobalUnlock(block);
        }
    }
    ::CloseClipboard();
    return text;
}

namespace
{
/// GDI+ for the life of the test program.
class GdiPlus
{
public:
    GdiPlus()
    {
        Gdiplus::GdiplusStartupInput input;
        m_ok = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
    }
    ~GdiPlus()
    {
        if (m_ok)
            Gdiplus::GdiplusShutdown(m_token);
    }
    bool ok() const { return m_ok; }

private:
    ULONG_PTR m_token = 0;
    bool m_ok = false;
};

/// Copies a screen rectangle into a bitmap and saves it as PNG.
bool SaveScreenRect(const RECT& rect, const std::wstring& path)
{
    static GdiPlus gdiPlus;
    CLSID png{};
    if (!gdiPlus.ok() || !PngEncoder(&png))
        return false;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return false;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::SelectObject(memory, old);
    bool saved = false;
    {
        Gdiplus::Bitmap image(bitmap, nullptr);
        saved = image.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
    }
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return saved;
}
} // namespace

bool PngEncoder(CLSID* clsid)
{
    UINT count = 0;
    UINT size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (size == 0)
        return false;
    std::unique_ptr<BYTE[]> buffer(new BYTE[size]);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.get());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
    {
        if (wcscmp(codecs[i].MimeType, L"image/png") == 0)
        {
            *clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

bool CaptureWindow(HWND hWnd, const std::wstring& pngPath)
{
    RECT rect{};
    if (!::GetWindowRect(hWnd, &rect))
        return false;
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    PumpPending();
    return SaveScreenRect(rect, pngPath);
}

bool CaptureScreen(const std::wstring& pngPath)
{
    const RECT rect{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return SaveScreenRect(rect, pngPath);
}

std::wstring PictureFolder()
{
    const std::wstring folder = ProgramFolder() + L"\\pictures\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// --- windows of this process or another

HWND FindProcessWindow(DWORD processId, const std::wstring& caption, const wchar_t* className)
{
    struct Search
    {
        DWORD processId;
        const std::wstring* caption;
        const wchar_t* className;
        HWND found;
    } search{processId, &caption, className, nullptr};
    ::EnumWindows(
        [](HWND window, LPARAM param) -> BOOL
        {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            wchar_t text[256] = {};
            ::GetWindowTextW(window, text, 256);
            wchar_t cls[64] = {};
            ::GetClassNameW(window, cls, 64);
            const bool named = s->caption->empty() ? std::wstring(cls) == L"#32770" : *s->caption == text;
            if (owner == s->processId && ::IsWindowVisible(window) && named &&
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

HWND WaitForWindow(const std::function<HWND()>& find, DWORD timeoutMs)
{
    constexpr DWORD kPollMs = 20;
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    while (::GetTickCount64() < end)
    {
        if (HWND window = find())
            return window;
        ::Sleep(kPollMs);
    }
    return nullptr;
}

std::wstring ItemText(HWND dialog, int id)
{
    wchar_t text[512] = {};
    ::GetDlgItemTextW(dialog, id, text, 512);
    return text;
}

ModalWatcher::ModalWatcher(std::wstring caption, std::function<void(HWND)> inspect, DWORD timeoutMs)
    : m_thread(
          [this, caption, inspect, timeoutMs]
          {
              HWND window = WaitForWindow([&] { return FindProcessWindow(::GetCurrentProcessId(), caption); },
                                          timeoutMs);
              if (!window)
                  return;
              m_found = true;
              if (inspect)
                  inspect(window);
              ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
          })
{
}

ModalWatcher::~ModalWatcher()
{
    Join();
}

void ModalWatcher::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool ModalWatcher::Found()
{
    Join();
    return m_found;
}

// --- message boxes

MessageBoxWatcher::MessageBoxWatcher(int answer) : m_answer(answer), m_thread([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher()
{
    m_stop = true;
    m_thread.join();
}

std::vector<MessageBoxWatcher::Box> MessageBoxWatcher::Boxes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_boxes;
}

size_t MessageBoxWatcher::Count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_boxes.size();
}

namespace
{
struct Search
{
    DWORD process;
    std::vector<HWND> found;
};

/// TRUE when the window's procedure belongs to a system module (or is no plain address, as for a
/// system procedure behind a translation stub): a box of the system, not a dialog of the program.
bool HasSystemProcedure(HWND hWnd)
{
    const auto procedure = reinterpret_cast<LPCWSTR>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              procedure, &module))
        return true;
    wchar_t path[MAX_PATH] = {};
    wchar_t system[MAX_PATH] = {};
    ::GetModuleFileNameW(module, path, MAX_PATH);
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    return length > 0 && _wcsnicmp(path, system, length) == 0;
}

BOOL CALLBACK FindDialogBoxes(HWND hWnd, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    ::GetWindowThreadProcessId(hWnd, &process);
    wchar_t name[16] = {};
    ::GetClassNameW(hWnd, name, 16);
    if (process == search->process && wcscmp(name, L"#32770") == 0 && ::IsWindowVisible(hWnd) &&
        HasSystemProcedure(hWnd))
        search->found.push_back(hWnd);
    return TRUE;
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t text[1024] = {};
    ::GetWindowTextW(hWnd, text, 1024);
    return text;
}

} // namespace

std::wstring MessageBoxText(HWND box)
{
    constexpr int kMessageBoxTextId = 0xFFFF; // the message's static control, apart from the icon
    HWND text = ::GetDlgItem(box, kMessageBoxTextId);
    return text != nullptr ? TextOf(text) : std::wstring();
}

void MessageBoxWatcher::Watch()
{
    constexpr DWORD kPollMs = 20;
    while (!m_stop)
    {
        Search search{::GetCurrentProcessId(), {}};
        ::EnumWindows(FindDialogBoxes, reinterpret_cast<LPARAM>(&search));
        for (HWND box : search.found)
        {
            bool known = false;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                for (HWND answered : m_answered)
                    known = known || answered == box;
                if (!known)
                {
                    m_boxes.push_back(Box{TextOf(box), MessageBoxText(box), ::GetWindow(box, GW_OWNER)});
                    m_answered.push_back(box);
                }
            }
            if (!known)
            {
                // Press the button: a message box ends on the button's command.
                HWND button = ::GetDlgItem(box, m_answer);
                ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(m_answer, BN_CLICKED),
                               reinterpret_cast<LPARAM>(button));
            }
        }
        ::Sleep(kPollMs);
    }
}
} // namespace kqtest
