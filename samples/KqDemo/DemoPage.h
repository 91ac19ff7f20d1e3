// One page of the demo shell: a child window that shows one part of the library at work.
#pragma once

#include <afxwin.h>

/// Posted by a page to its parent, the shell, when its scenario has run to its end.
const UINT WM_DEMO_PAGE_DONE = WM_APP + 1;

class CDemoPage : public CWnd
{
public:
    /// Creates the page's window, hidden, inside the shell.
    virtual BOOL CreatePage(CWnd* shell, const CRect& area, UINT id) = 0;
    /// Starts the page's scenario; the page posts WM_DEMO_PAGE_DONE to the shell when it is over.
    virtual void Start() = 0;
    /// Called when the shell stops waiting for the page (also before the scenario ended).
    virtual void Stop() {}

protected:
    /// Creates this page's own window, hidden, painted in the button face colour.
    BOOL CreatePageWindow(CWnd* shell, const CRect& area, UINT id, UINT classStyle = 0)
    {
        const CString cls = AfxRegisterWndClass(classStyle, ::LoadCursorW(nullptr, IDC_ARROW),
                                                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        return Create(cls, L"", WS_CHILD | WS_CLIPCHILDREN, area, shell, id);
    }
    void NotifyDone() { GetParent()->PostMessageW(WM_DEMO_PAGE_DONE, 0, reinterpret_cast<LPARAM>(this)); }
};
