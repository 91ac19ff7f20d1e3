// The window procedure, the creation hook that binds C++ objects before a window's first message,
// and the boundary where exceptions of message handlers end.
#include "afxwinstate.h"
#include <exception>
#include <memory>
#include <utility>

namespace AfxImpl
{
namespace
{
/// The exception of another kind (not the framework's) that escaped a handler, carried as a
/// framework exception so that the thread reports it in the same way.
class CForeignException : public CException
{
public:
    explicit CForeignException(const char* what)
    {
        m_text = what != nullptr ? NarrowToWide(what) : CString(L"处理消息时发生了未知的异常。");
    }
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext) override
    {
        if (helpContext != nullptr)
            *helpContext = 0;
        if (buffer != nullptr && maxChars > 0)
            lstrcpynW(buffer, m_text, static_cast<int>(maxChars));
        return TRUE;
    }
    using CException::GetErrorMessage;

private:
    /// The text of a standard exception: UTF-8 when it is valid UTF-8 (the source encoding of
    /// this project's texts), else text in the ANSI code page.
    static CString NarrowToWide(const char* text)
    {
        const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
        if (length <= 0)
            return CString(text);
        CString wide;
        ::MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.GetBuffer(length), length);
        wide.ReleaseBuffer();
        return wide;
    }
    CString m_text;
};
} // namespace

CException* WrapForeignException(const char* what)
{
    return new CForeignException(what);
}

LRESULT HandleWndProcException(CException* e, const MSG& msg)
{
    CWinThread* thread = AfxGetThread();
    const LRESULT result =
        thread != nullptr ? thread->ProcessWndProcException(e, &msg) : DefaultWndProcException(e, &msg);
    e->Delete();
    return result;
}
} // namespace AfxImpl

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    const MSG saved = state.lastMessage;
    state.lastMessage = MSG{hWnd, nMsg, wParam, lParam, 0, {0, 0}};
    const MSG current = state.lastMessage;
    const LRESULT result = AfxImpl::Guarded(current, [&] { return pWnd->WindowProc(nMsg, wParam, lParam); });
    // After the last message the object lets the window go, whatever its handler did; its
    // PostNcDestroy runs inside the same boundary.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
        AfxImpl::Guarded(current,
                         [&]
                         {
                             pWnd->FinishNcDestroy();
                             return LRESULT{0};
                         });
    state.lastMessage = saved;
    return result;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd == nullptr)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(wnd, hWnd, nMsg, wParam, lParam);
}

// --- creation hook

namespace
{
/// TRUE for the windows that the system makes on its own while a window is created (input-method
/// windows), which must not take the object meant for the caller's window.
bool IsSystemHelperWindow(HWND hWnd)
{
    wchar_t name[16] = {};
    ::GetClassNameW(hWnd, name, 16);
    return lstrcmpiW(name, L"IME") == 0 || lstrcmpiW(name, L"MSCTFIME UI") == 0;
}
} // namespace

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    if (code == HCBT_CREATEWND && state.wndInit != nullptr)
    {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (!IsSystemHelperWindow(hWnd))
        {
            CWnd* wnd = state.wndInit;
            state.wndInit = nullptr;
            const MSG msg{hWnd, WM_NULL, 0, 0, 0, {0, 0}};
            HWND* bound = std::exchange(state.boundInit, nullptr);
            AfxImpl::Guarded(msg,
                             [&]
                             {
                                 if (wnd->Attach(hWnd) && bound != nullptr)
                                     *bound = hWnd;
                                 wnd->PreSubclassWindow();
                                 return LRESULT{0};
                             });
            wnd->SubclassProc();
        }
    }
    return ::CallNextHookEx(state.cbtHook, code, wParam, lParam);
}

void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    if (state.cbtHook == nullptr)
        state.cbtHook = ::SetWindowsHookEx(WH_CBT, AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
    state.wndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate()
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    if (state.cbtHook != nullptr)
    {
        ::UnhookWindowsHookEx(state.cbtHook);
        state.cbtHook = nullptr;
    }
    state.boundInit = nullptr; // the creation that it points into is over
    if (state.wndInit != nullptr)
    {
        state.wndInit = nullptr;
        return FALSE;
    }
    return TRUE;
}

AfxImpl::WindowCreation::WindowCreation(CWnd* wnd) : m_wnd(wnd)
{
    AfxHookWindowCreate(wnd);
    State().boundInit = &m_bound;
}

BOOL AfxImpl::WindowCreation::Finish(HWND made)
{
    if (!AfxUnhookWindowCreate() || m_bound == nullptr)
    {
        m_wnd->PostNcDestroy(); // the window never reached the object
        return FALSE;
    }
    if (made == m_bound)
        return TRUE;
    // The bound window is gone. When its WM_NCDESTROY came, the object has let it go already and may
    // itself be gone; when a hook refused it, no such message comes, and its binding is still there.
    if (!::IsWindow(m_bound) && State().windows.LookupPermanent(m_bound) == m_wnd)
        m_wnd->FinishNcDestroy();
    return FALSE;
}

// --- window classes

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASS existing{};
    if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return ::RegisterClass(lpWndClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // The names live for the process: one per combination of parameters.
    static CRITICAL_SECTION lock = []
    {
        CRITICAL_SECTION cs;
        ::InitializeCriticalSection(&cs);
        return cs;
    }();
    static std::vector<std::unique_ptr<wchar_t[]>> names;
    constexpr int kNameChars = 128;
    HINSTANCE instance = AfxGetInstanceHandle();
    wchar_t name[kNameChars];
    _snwprintf(name, kNameChars, L"Afx:%p:%x:%p:%p:%p", static_cast<void*>(instance), nClassStyle,
               static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    ::EnterCriticalSection(&lock);
    LPCTSTR result = nullptr;
    for (const auto& known : names)
    {
        if (lstrcmpW(known.get(), name) == 0)
            result = known.get();
    }
    if (result == nullptr)
    {
        WNDCLASS wc{};
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = instance;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name;
        if (AfxRegisterClass(&wc))
        {
            names.push_back(std::make_unique<wchar_t[]>(kNameChars));
            lstrcpynW(names.back().get(), name, kNameChars);
            result = names.back().get();
        }
    }
    ::LeaveCriticalSection(&lock);
    return result;
}
