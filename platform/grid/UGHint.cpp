/*
 * Shows one line of text in a pop-up that appears without being activated. Create must come first,
 * since Show measures the text on the window itself; Show then sizes and places it, and OnPaint
 * draws the stored text.
 */
#include "UGHint.h"

namespace
{
constexpr int kMargin = 3;
constexpr int kPointerGap = 16;
} // namespace

BEGIN_MESSAGE_MAP(CUGHint, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CUGHint::Create(CWnd* owner)
{
    const CString cls =
        AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_INFOBK));
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, cls, _T(""), WS_POPUP | WS_BORDER, 0, 0, 0, 0,
                    owner->GetSafeHwnd(), nullptr);
}

void CUGHint::Show(LPCTSTR text, CPoint screen)
{
    m_text = text;
    CClientDC dc(this);
    // Measured in the font that OnPaint draws with, so that the text fits: an extent of 100 by 13
    // gives a window of 108 by 21.
    CFont* old = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    const CSize size = dc.GetTextExtent(m_text);
    dc.SelectObject(old);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, screen.x, screen.y + kPointerGap, size.cx + 2 * kMargin + 2,
                   size.cy + 2 * kMargin + 2, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void CUGHint::Hide()
{
    // Does nothing before Create has made the window.
    if (GetSafeHwnd() && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

void CUGHint::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
    CFont* old = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    client.DeflateRect(kMargin, kMargin);
    dc.DrawText(m_text, &client, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_VCENTER);
    dc.SelectObject(old);
}
