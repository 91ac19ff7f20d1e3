// The application object, its start-up and message boxes.
#include "afxwinstate.h"
#include "afximpl.h"
#include <shlwapi.h>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace
{
/// The core's exceptions report through the application's message box from the start.
const bool kMessageBoxInstalled = []
{
    AfxImpl::messageBox = &AfxImpl::AppMessageBox;
    return true;
}();
} // namespace

CWinApp* AFXAPI AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    if (thread != nullptr && thread->GetMainWnd() != nullptr)
        return thread->GetMainWnd();
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetMainWnd() : nullptr;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    (void)kMessageBoxInstalled;
    m_bAutoDelete = FALSE;
    m_nThreadID = ::GetCurrentThreadId();
    m_hThread = nullptr;
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_pCurrentWinApp = this;
    m_hInstance = ::GetModuleHandle(nullptr);
    SetNames(lpszAppName);
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_pCurrentWinApp == this)
    {
        state->m_pCurrentWinApp = nullptr;
        if (state->m_lpszCurrentAppName == m_pszAppName)
            state->m_lpszCurrentAppName = nullptr;
    }
}

void CWinApp::SetNames(LPCTSTR lpszAppName)
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(m_hInstance, path, MAX_PATH);
    CString title = ::PathFindFileNameW(path);
    const int dot = title.ReverseFind(L'.');
    if (dot > 0)
        title = title.Left(dot);
    m_strExeName = title;
    m_strAppName = lpszAppName != nullptr ? CString(lpszAppName) : title;
    m_strProfileName = m_strExeName + L".INI";
    m_pszExeName = m_strExeName;
    m_pszAppName = m_strAppName;
    m_pszProfileName = m_strProfileName;
    AfxGetModuleState()->m_lpszCurrentAppName = m_pszAppName;
}

int CWinApp::ExitInstance()
{
    return CWinThread::ExitInstance();
}

int CWinApp::Run()
{
    // Without a main window there is nothing to wait for.
    if (m_pMainWnd == nullptr)
        ::PostQuitMessage(0);
    return CWinThread::Run();
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND owner = nullptr;
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && ::IsWindow(main->m_hWnd))
        owner = main->m_hWnd;
    if (owner == nullptr)
        owner = ::GetActiveWindow();
    // A disabled owner (behind a modal dialog) hands over to its enabled popup.
    if (owner != nullptr)
        owner = ::GetLastActivePopup(owner);
    if ((nType & MB_ICONMASK) == 0)
        nType |= MB_ICONEXCLAMATION;
    return ::MessageBox(owner, lpszPrompt, m_pszAppName, nType);
}

int AfxImpl::AppMessageBox(LPCTSTR text, UINT type, UINT helpId)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(text, type, helpId);
    CWnd* main = AfxGetMainWnd();
    HWND owner = main != nullptr ? main->m_hWnd : ::GetActiveWindow();
    LPCTSTR title = AfxGetModuleState()->m_lpszCurrentAppName;
    return ::MessageBox(owner, text, title != nullptr ? title : L"", type);
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    return AfxImpl::AppMessageBox(lpszText, nType, nIDHelp);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxImpl::AppMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_hCurrentInstanceHandle = hInstance;
    if (state->m_hCurrentResourceHandle == nullptr)
        state->m_hCurrentResourceHandle = hInstance;
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return FALSE;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    app->m_nThreadID = ::GetCurrentThreadId();
    AfxImpl::State().currentThread = app;
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&init);
    return TRUE;
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return -1;
    CWinApp* app = AfxGetApp();
    int result = -1;
    try
    {
        if (!app->InitApplication() || !app->InitInstance())
        {
            if (app->m_pMainWnd != nullptr)
                app->m_pMainWnd->DestroyWindow();
            result = app->ExitInstance();
        }
        else
        {
            result = app->Run();
        }
    }
    catch (CException* e)
    {
        // An exception outside any handler ends the program with a report, not a crash.
        e->ReportError(MB_ICONSTOP);
        e->Delete();
    }
    AfxImpl::State().currentThread = nullptr;
    return result;
}
