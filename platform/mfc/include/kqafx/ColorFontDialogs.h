// The colour and font dialogs of the system, with their set-up records open to the caller.
#pragma once

#include "Wnd.h"

#include <commdlg.h>

/// The system's colour chooser. m_cc may be changed before DoModal.
class AFX_CORE_API CColorDialog : public CObject
{
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    /// IDOK when a colour was chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLOR m_cc;

private:
    COLORREF m_custom[16];
};

/// The system's font chooser. m_cf may be changed before DoModal; m_cf.rgbColors is the text colour.
class AFX_CORE_API CFontDialog : public CObject
{
public:
    /// A null initial font leaves the choice open.
    explicit CFontDialog(LPLOGFONT lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    void GetCurrentFont(LPLOGFONT lplf) const { *lplf = m_lf; }
    COLORREF GetColor() const { return m_cf.rgbColors; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;
};
