#include <afxwin.h>

#include "afxwinstate.h"

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------- CView

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CView::OnDraw(CDC*) {}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

// ---------------------------------------------------------------- CScrollView

namespace
{
/// The default page is this fraction of the area, the default line this fraction of a page.
constexpr int kDefaultFraction = 10;
} // namespace

const SIZE CScrollView::sizeDefault = {0, 0};

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    CSize total = sizeTotal, page = sizePage, line = sizeLine;
    if (nMapMode != MM_TEXT)
    {
        // Logical units become pixels through a screen context in the requested mode.
        CWindowDC dc(nullptr);
        dc.SetMapMode(nMapMode);
        POINT points[3] = {{total.cx, total.cy}, {page.cx, page.cy}, {line.cx, line.cy}};
        ::LPtoDP(dc.GetSafeHdc(), points, 3);
        total = CSize(std::abs(points[0].x), std::abs(points[0].y));
        page = CSize(std::abs(points[1].x), std::abs(points[1].y));
        line = CSize(std::abs(points[2].x), std::abs(points[2].y));
    }
    m_totalDev = total;
    m_pageDev = CSize(page.cx != 0 ? page.cx : total.cx / kDefaultFraction,
                      page.cy != 0 ? page.cy : total.cy / kDefaultFraction);
    m_lineDev = CSize(line.cx != 0 ? line.cx : std::max<LONG>(1, m_pageDev.cx / kDefaultFraction),
                      line.cy != 0 ? line.cy : std::max<LONG>(1, m_pageDev.cy / kDefaultFraction));
    if (m_hWnd != nullptr)
        UpdateBars();
}

void CScrollView::UpdateBars()
{
    // The client area without the bars decides whether each bar is needed; a bar that comes
    // takes room from the other direction.
    CRect client;
    GetClientRect(&client);
    const DWORD style = GetStyle();
    CSize room(client.Width() + ((style & WS_VSCROLL) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0),
               client.Height() + ((style & WS_HSCROLL) ? ::GetSystemMetrics(SM_CYHSCROLL) : 0));
    bool horz = m_totalDev.cx > room.cx, vert = m_totalDev.cy > room.cy;
    if (horz && !vert)
        vert = m_totalDev.cy > room.cy - ::GetSystemMetrics(SM_CYHSCROLL);
    if (vert && !horz)
        horz = m_totalDev.cx > room.cx - ::GetSystemMetrics(SM_CXVSCROLL);
    const CSize shown(room.cx - (vert ? ::GetSystemMetrics(SM_CXVSCROLL) : 0),
                      room.cy - (horz ? ::GetSystemMetrics(SM_CYHSCROLL) : 0));
    struct Bar
    {
        int bar;
        bool needed;
        LONG total, page;
    };
    for (const Bar& b :
         {Bar{SB_HORZ, horz, m_totalDev.cx, shown.cx}, Bar{SB_VERT, vert, m_totalDev.cy, shown.cy}})
    {
        const int before = GetScrollPos(b.bar);
        SCROLLINFO info{sizeof info,
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        0,
                        b.needed ? b.total - 1 : 0,
                        static_cast<UINT>(b.needed ? std::max<LONG>(b.page, 0) : 0),
                        b.needed ? std::min<int>(before, std::max<LONG>(b.total - b.page, 0)) : 0,
                        0};
        ::SetScrollInfo(m_hWnd, b.bar, &info, TRUE);
        ::ShowScrollBar(m_hWnd, b.bar, b.needed);
        const int after = GetScrollPos(b.bar);
        if (after != before)
            ScrollWindow(b.bar == SB_HORZ ? before - after : 0, b.bar == SB_VERT ? before - after : 0);
    }
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::ScrollBy(int bar, UINT code)
{
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(m_hWnd, bar, &info);
    const LONG line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    const LONG page = bar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    struct Step
    {
        UINT code;
        int to;
    };
    const int last = std::max<int>(info.nMax - static_cast<int>(info.nPage) + 1, 0);
    const Step steps[] = {{SB_LINEUP, info.nPos - line},
                          {SB_LINEDOWN, info.nPos + line},
                          {SB_PAGEUP, info.nPos - page},
                          {SB_PAGEDOWN, info.nPos + page},
                          {SB_TOP, 0},
                          {SB_BOTTOM, last},
                          {SB_THUMBTRACK, info.nTrackPos},
                          {SB_THUMBPOSITION, info.nTrackPos}};
    int to = info.nPos;
    for (const Step& step : steps)
        if (step.code == code)
            to = step.to;
    to = std::clamp(to, 0, last);
    if (to == info.nPos)
        return;
    SetScrollPos(bar, to);
    ScrollWindow(bar == SB_HORZ ? info.nPos - to : 0, bar == SB_VERT ? info.nPos - to : 0);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    ScrollBy(SB_HORZ, nSBCode);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    ScrollBy(SB_VERT, nSBCode);
}

// ---------------------------------------------------------------- CFormView

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)) {}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, void*)
{
    if (m_hWnd != nullptr || pParentWnd == nullptr)
        return FALSE;
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATE dialog = AfxImpl::FindDialogTemplate(m_lpszTemplateName, &instance);
    if (dialog == nullptr || (AfxImpl::TemplateStyle(dialog) & WS_CHILD) == 0)
        return FALSE;
    AfxImpl::WindowCreation creation(this);
    if (!creation.Finish(
            ::CreateDialogIndirectParam(instance, dialog, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0)))
        return FALSE;
    CRect designed;
    GetWindowRect(&designed);
    SetDlgCtrlID(static_cast<int>(nID));
    ModifyStyle(0, dwStyle & (WS_BORDER | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    SetScrollSizes(MM_TEXT, designed.Size());
    MoveWindow(&rect, FALSE);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    // Tab and the mnemonic keys move between the form's controls as in a dialog.
    if (CScrollView::PreTranslateMessage(pMsg))
        return TRUE;
    return pMsg->hwnd != nullptr && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)) &&
           ::IsDialogMessage(m_hWnd, pMsg);
}
