// Threads and the application: CWinThread runs a message loop with PreTranslateMessage and idle
// processing; CWinApp is the one application object of a program, with its profile settings.
#pragma once

#include "Wnd.h"

/// The entry point of a worker thread; its result is the thread's exit code.
typedef UINT(AFX_CDECL* AFX_THREADPROC)(LPVOID);

/// A thread of the framework. A worker runs its AFX_THREADPROC; a user-interface thread (a class of
/// your own started with CreateThread) runs InitInstance, then its message loop (Run) until WM_QUIT, then
/// ExitInstance.
class AFX_CORE_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWnd* m_pMainWnd = nullptr; ///< the window whose end ends the thread's loop
    BOOL m_bAutoDelete = TRUE;  ///< delete the object when the thread ends
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    int m_nThreadPriority = THREAD_PRIORITY_NORMAL;
    MSG m_msgCur{}; ///< the message being processed by the loop

    CWinThread();
    /// A worker thread object; CreateThread starts it.
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    /// Starts the thread (suspended with CREATE_SUSPENDED); FALSE when the system refused.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                      LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    operator HANDLE() const { return m_hThread; }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    virtual BOOL InitInstance() { return FALSE; }
    /// The message loop: idle processing while the queue is empty, then PumpMessage; returns the
    /// exit code given by ExitInstance.
    virtual int Run();
    /// Handles one message; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    /// Walks PreTranslateMessage of the message's window and its parents (up to the main window).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    /// Called while the queue is empty with a growing count; return TRUE to be called again.
    /// The default deletes the thread's temporary objects on its first call.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();
    /// Reports an exception that a message handler threw and returns the message's result: -1 for
    /// WM_CREATE, 0 otherwise. A CUserException is not reported (the user was already told).
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

    /// Runs a worker's procedure or a user-interface thread's InitInstance/Run (framework use).
    UINT RunThread();

protected:
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
    friend UINT AFXAPI AfxThreadEntry(CWinThread* pThread);
};

/// The application object: one per program, constructed before WinMain runs.
class AFX_CORE_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCTSTR m_pszAppName = nullptr;     ///< the caption of message boxes
    LPCTSTR m_pszExeName = nullptr;     ///< the program's file name without folder and extension
    LPCTSTR m_pszRegistryKey = nullptr; ///< set by SetRegistryKey: settings live in the registry
    LPCTSTR m_pszProfileName = nullptr; ///< the INI file (or the registry sub-key) of the settings

    /// lpszAppName null takes the program's file title.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication() { return TRUE; }
    BOOL InitInstance() override { return TRUE; }
    int ExitInstance() override;
    int Run() override;
    /// The box behind AfxMessageBox: owner is the main window (or the active window); the caption
    /// is the application's name. Returns the button pressed.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    /// Keeps the settings in HKEY_CURRENT_USER\Software\<lpszRegistryKey>\<application name>
    /// instead of the INI file "<program>.INI" in the Windows folder.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    /// nDefault when the value is missing (or not a number).
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    /// A null lpszValue deletes the entry; a null lpszEntry deletes the section.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

private:
    /// HKCU\Software\<key>\<profile>\<section>, created when bCreate; null on failure. The caller closes it.
    HKEY GetSectionKey(LPCTSTR lpszSection, BOOL bCreate) const;
    void SetNames(LPCTSTR lpszAppName);
    CString m_strAppName, m_strExeName, m_strRegistryKey, m_strProfileName;
};

/// The application object of the process, or null in a program without one.
AFX_CORE_API CWinApp* AFXAPI AfxGetApp();
/// The current thread's framework object (the application on its main thread), or null.
AFX_CORE_API CWinThread* AFXAPI AfxGetThread();
/// The main window of the current thread, else of the application; null when there is none.
AFX_CORE_API CWnd* AFXAPI AfxGetMainWnd();
/// Starts a worker thread. The object deletes itself when the thread ends (m_bAutoDelete); null
/// when the thread could not be started.
AFX_CORE_API CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                                               int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                                               DWORD dwCreateFlags = 0,
                                               LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
/// Shows a message box owned by the application's main window; returns the button pressed (IDOK...).
AFX_CORE_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
/// As above with the text of string resource nIDPrompt, found through the resource chain.
AFX_CORE_API int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
/// Sets up the application's handles and command line; FALSE when there is no application object.
AFX_CORE_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                                    int nCmdShow);
/// The framework's program body: AfxWinInit, InitApplication, InitInstance, then Run or ExitInstance.
AFX_CORE_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                                   int nCmdShow);
/// The PreTranslateMessage chain of the current thread (its object's, or the window walk alone).
AFX_CORE_API BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);
