// A framework program for the application tests: WinMain comes from the entry-point library. Its
// main window closes itself once the loop runs; the exit code is the number on the command line,
// plus 100 when the main window's PreTranslateMessage saw the message that closes it.
#include <afxwin.h>
#include <cwchar>

namespace
{
constexpr UINT WM_APP_CLOSE = WM_APP + 1;
constexpr int kSawMessageBonus = 100;

class CMainWindow : public CWnd
{
public:
    bool sawClose = false;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_APP_CLOSE)
            sawClose = true;
        return CWnd::PreTranslateMessage(pMsg);
    }

protected:
    afx_msg LRESULT OnAppClose(WPARAM, LPARAM)
    {
        DestroyWindow();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMainWindow, CWnd)
    ON_MESSAGE(WM_APP_CLOSE, OnAppClose)
END_MESSAGE_MAP()

class CProgramApp : public CWinApp
{
public:
    CProgramApp() : CWinApp(L"框架程序") {}
    CMainWindow window;
    int code = 0;

    BOOL InitInstance() override
    {
        code = static_cast<int>(std::wcstol(m_lpCmdLine, nullptr, 10));
        if (!window.CreateEx(0, AfxRegisterWndClass(0), m_pszAppName, WS_POPUP, 0, 0, 100, 100, nullptr,
                             nullptr))
            return FALSE;
        m_pMainWnd = &window;
        window.PostMessage(WM_APP_CLOSE);
        return TRUE;
    }
    int ExitInstance() override
    {
        CWinApp::ExitInstance();
        return code + (window.sawClose ? kSawMessageBonus : 0);
    }
};

CProgramApp theApp;
} // namespace
