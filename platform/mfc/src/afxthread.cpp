// Framework threads: starting them, the message loop and the end of exceptions from handlers.
#include "afxwinstate.h"
#include "afximpl.h"
#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread != nullptr)
        ::CloseHandle(m_hThread);
    AfxImpl::ThreadState& state = AfxImpl::State();
    if (state.currentThread == this)
        state.currentThread = nullptr;
}

UINT AFXAPI AfxThreadEntry(CWinThread* pThread)
{
    return pThread->RunThread();
}

namespace
{
unsigned __stdcall ThreadStart(void* parameter)
{
    CWinThread* thread = static_cast<CWinThread*>(parameter);
    AfxImpl::State().currentThread = thread;
    const UINT exitCode = AfxThreadEntry(thread);
    AfxImpl::State().currentThread = nullptr;
    if (thread->m_bAutoDelete)
        delete thread;
    return exitCode;
}
} // namespace

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (m_hThread != nullptr)
        return FALSE;
    unsigned id = 0;
    // The thread starts suspended so that the object is complete before it can run (and delete itself).
    HANDLE handle = reinterpret_cast<HANDLE>(
        _beginthreadex(lpSecurityAttrs, nStackSize, ThreadStart, this, CREATE_SUSPENDED, &id));
    if (handle == nullptr)
        return FALSE;
    m_hThread = handle;
    m_nThreadID = id;
    ::SetThreadPriority(handle, m_nThreadPriority);
    if ((dwCreateFlags & CREATE_SUSPENDED) == 0)
        ::ResumeThread(handle);
    return TRUE;
}

UINT CWinThread::RunThread()
{
    if (m_pfnThreadProc != nullptr)
    {
        try
        {
            return m_pfnThreadProc(m_pThreadParams);
        }
        catch (CException* e)
        {
            // A worker's exception ends the worker, not the process.
            e->Delete();
            return static_cast<UINT>(-1);
        }
        catch (...)
        {
            return static_cast<UINT>(-1);
        }
    }
    if (!InitInstance())
        return static_cast<UINT>(ExitInstance());
    return static_cast<UINT>(Run());
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    // Mouse moves to the same place and the caret's blink timer change nothing worth idle work.
    static thread_local POINT lastPoint{-1, -1};
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        if (pMsg->pt.x == lastPoint.x && pMsg->pt.y == lastPoint.y)
            return FALSE;
        lastPoint = pMsg->pt;
        return TRUE;
    }
    constexpr UINT kCaretBlinkTimer = 0x0118;
    return pMsg->message != WM_PAINT && pMsg->message != kCaretBlinkTimer;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0)
        AfxImpl::State().DeleteTempMaps();
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWnd* main = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(main->GetSafeHwnd(), pMsg))
        return TRUE;
    // A message for another top-level window still passes the main window's filter.
    if (main != nullptr && main->m_hWnd != nullptr && pMsg->hwnd != main->m_hWnd &&
        !::IsChild(main->m_hWnd, pMsg->hwnd))
        return main->PreTranslateMessage(pMsg);
    return FALSE;
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur))
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

int CWinThread::Run()
{
    bool idle = true;
    LONG idleCount = 0;
    for (;;)
    {
        while (idle && !::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(idleCount++))
                idle = false;
        }
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur))
            {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

int CWinThread::ExitInstance()
{
    return static_cast<int>(m_msgCur.message == WM_QUIT ? m_msgCur.wParam : 0);
}

LRESULT AfxImpl::DefaultWndProcException(CException* e, const MSG* msg)
{
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_ICONEXCLAMATION);
    if (msg->message == WM_CREATE)
        return -1; // the window is not created
    if (msg->message == WM_PAINT)
        ::ValidateRect(msg->hwnd, nullptr); // or WM_PAINT would come back at once
    return 0;
}

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    return AfxImpl::DefaultWndProcException(e, pMsg);
}

CWinThread* AFXAPI AfxGetThread()
{
    if (CWinThread* thread = AfxImpl::State().currentThread)
        return thread;
    // The application object belongs to the thread that runs it.
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->m_nThreadID == ::GetCurrentThreadId() ? app : nullptr;
}

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                                  DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (pfnThreadProc == nullptr)
        return nullptr;
    CWinThread* thread = new CWinThread(pfnThreadProc, pParam);
    thread->m_nThreadPriority = nPriority;
    if (!thread->CreateThread(dwCreateFlags, nStackSize, lpSecurityAttrs))
    {
        delete thread;
        return nullptr;
    }
    return thread;
}

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg)
{
    if (CWinThread* thread = AfxGetThread())
        return thread->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}
