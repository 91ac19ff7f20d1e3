/*
 * Creates all pages up front and then runs them one at a time. ShowPage makes a page visible, arms
 * a time limit and starts it; the page's done message or the timer leads to FinishPage, which
 * takes the picture, stops the page and shows the next. m_current links these steps and is -1
 * until Run is called.
 */
#include "DemoShell.h"

#include "DemoPages.h"
#include "DemoScreenshot.h"

namespace
{
const UINT kTabsId = 100;
const UINT kFirstPageId = 200;
const UINT_PTR kPageTimeoutTimer = 1;
/// How long the shell waits for a page's scenario before it moves on.
const UINT kPageTimeoutMs = 60000;
const int kShellLeft = 40;
const int kShellTop = 40;
const int kShellWidth = 820;
const int kShellHeight = 560;
const int kMargin = 8;
/// Tenths of a point.
const int kFontSize = 100;
const wchar_t kFontName[] = L"Microsoft YaHei";
} // namespace

BEGIN_MESSAGE_MAP(CDemoShell, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_DEMO_PAGE_DONE, OnPageDone)
END_MESSAGE_MAP()

BOOL CDemoShell::CreateShell()
{
    const CString cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CreateEx(0, cls, L"KqBase 演示", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, kShellLeft,
                    kShellTop, kShellWidth, kShellHeight, nullptr, nullptr);
}

int CDemoShell::OnCreate(LPCREATESTRUCT create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    m_font.CreatePointFont(kFontSize, kFontName);
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(kMargin, kMargin);
    m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, client, this, kTabsId);
    m_tabs.SetFont(&m_font);
    int index = 0;
    for (const DemoPageEntry& entry : DemoPages())
        m_tabs.InsertItem(index++, entry.title);
    CRect area = client;
    // Cuts the tab row out of the rectangle, so the font and the tabs must be set first.
    m_tabs.AdjustRect(FALSE, &area);
    UINT id = kFirstPageId;
    for (const DemoPageEntry& entry : DemoPages())
    {
        m_pages.push_back(entry.create());
        m_pages.back()->CreatePage(this, area, id++);
        m_pages.back()->SetWindowPos(&m_tabs, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    return 0;
}

void CDemoShell::Run(const CString& shotFolder)
{
    m_shotFolder = shotFolder;
    ShowPage(0);
}

void CDemoShell::ShowPage(int index)
{
    if (index >= static_cast<int>(m_pages.size()))
    {
        // Posted, so that the calls leading here return before the window closes.
        if (!m_shotFolder.IsEmpty())
            PostMessageW(WM_CLOSE);
        return;
    }
    m_current = index;
    m_tabs.SetCurSel(index);
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->ShowWindow(static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
    SetTimer(kPageTimeoutTimer, kPageTimeoutMs, nullptr);
    m_pages[index]->Start();
}

void CDemoShell::FinishPage()
{
    KillTimer(kPageTimeoutTimer);
    if (!m_shotFolder.IsEmpty())
    {
        // Paints everything at once, because the picture is copied from the screen.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        // m_pages and DemoPages share one order, so index 1 gives controls.bmp.
        SaveWindowShot(m_hWnd, m_shotFolder + L"\\" + DemoPages()[m_current].shotName + L".bmp");
    }
    // Stopping comes after the picture, as it may close a menu that belongs in it.
    m_pages[m_current]->Stop();
    ShowPage(m_current + 1);
}

LRESULT CDemoShell::OnPageDone(WPARAM, LPARAM page)
{
    // A page that ran out of time may still report later. Its pointer no longer matches the
    // current page, so the message cannot end the wrong one.
    if (m_current >= 0 && reinterpret_cast<CDemoPage*>(page) == m_pages[m_current].get())
        FinishPage();
    return 0;
}

void CDemoShell::OnTimer(UINT_PTR id)
{
    if (id != kPageTimeoutTimer || m_current < 0)
        return;
    FinishPage();
}

void CDemoShell::OnDestroy()
{
    // The child windows still exist during WM_DESTROY, so the pages can still kill their timers.
    for (auto& page : m_pages)
        page->Stop();
    CWnd::OnDestroy();
    PostQuitMessage(0);
}
