// KqDemo.exe [SCREENSHOT-FOLDER]: the sample application of the library.
#include "DemoShell.h"

#include <memory>

namespace
{
class CKqDemoApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        CString folder = m_lpCmdLine;
        // The whole command line is the folder; "D:\my shots" in quotes loses the outer spaces
        // first, then the quotes.
        folder.Trim();
        folder.Trim(L'"');
        m_shell = std::make_unique<CDemoShell>();
        if (!m_shell->CreateShell())
            return FALSE;
        m_pMainWnd = m_shell.get();
        m_shell->UpdateWindow();
        m_shell->Run(folder);
        return TRUE;
    }

    int ExitInstance() override
    {
        // m_pMainWnd is a plain pointer into the shell, so it is cleared before the shell is
        // destroyed.
        m_pMainWnd = nullptr;
        m_shell.reset();
        return CWinApp::ExitInstance();
    }

private:
    std::unique_ptr<CDemoShell> m_shell;
};

CKqDemoApp theApp;
} // namespace
