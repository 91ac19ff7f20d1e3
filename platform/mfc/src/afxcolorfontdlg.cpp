#include <afxdlgs.h>

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : m_cc{}, m_custom{}
{
    for (COLORREF& c : m_custom)
        c = RGB(255, 255, 255);
    m_cc.lStructSize = sizeof m_cc;
    m_cc.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_cc.rgbResult = clrInit;
    m_cc.lpCustColors = m_custom;
    m_cc.Flags = dwFlags | (clrInit ? CC_RGBINIT : 0);
}

INT_PTR CColorDialog::DoModal()
{
    if (!m_cc.hwndOwner)
        m_cc.hwndOwner = ::GetActiveWindow();
    return ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : m_cf{}, m_lf{}
{
    m_cf.lStructSize = sizeof m_cf;
    m_cf.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_cf.hDC = pdcPrinter ? pdcPrinter->GetSafeHdc() : nullptr;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial)
    {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter)
        m_cf.Flags |= CF_PRINTERFONTS;
}

INT_PTR CFontDialog::DoModal()
{
    if (!m_cf.hwndOwner)
        m_cf.hwndOwner = ::GetActiveWindow();
    return ChooseFont(&m_cf) ? IDOK : IDCANCEL;
}
