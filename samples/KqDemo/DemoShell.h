// The demo's main window: a tab per page of the table in DemoPages, run one after another. With a
// screenshot folder it saves a picture of each page when the page is done and closes after the last.
#pragma once

#include "DemoPage.h"

#include <afxcmn.h>

#include <memory>
#include <vector>

class CDemoShell : public CWnd
{
public:
    /// Creates the visible main window with all pages.
    BOOL CreateShell();
    /// Runs the pages from the first. An empty folder takes no screenshots and leaves the window open.
    void Run(const CString& shotFolder);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnPageDone(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void ShowPage(int index);
    void FinishPage();

    CTabCtrl m_tabs;
    CFont m_font;
    std::vector<std::unique_ptr<CDemoPage>> m_pages;
    CString m_shotFolder;
    int m_current = -1;
};
