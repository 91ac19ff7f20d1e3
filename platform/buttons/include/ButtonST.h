// An owner-drawn icon push button with flat, hover, pressed and disabled looks.
#pragma once

#include "KqButtonsApi.h"

#include <afxwin.h>

/// A push button that shows an icon centred on its face. With BS_FLAT it has no border until the mouse
/// is over it, then a thin raised one; pressed, the border is sunken and the icon moves one pixel down
/// and right; disabled, the icon is drawn embossed. The window becomes owner-drawn when it is attached.
class KQBUTTONS_API CButtonST : public CButton
{
    DECLARE_DYNAMIC(CButtonST)
public:
    enum : DWORD
    {
        BTNST_OK = 0,
        BTNST_INVALIDRESOURCE = 1
    };

    CButtonST();
    ~CButtonST() override;

    /// The button takes both icons over and destroys them; hIconOut, when given, shows while the mouse
    /// is over the button. A null hIconIn removes the icons. BTNST_INVALIDRESOURCE when the icon cannot
    /// be read.
    DWORD SetIcon(HICON hIconIn, HICON hIconOut = nullptr);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    /// Paints the face under the icon; the default fills it with the button-face colour.
    virtual void OnDrawBackground(CDC* pDC, const CRect& rect, BOOL hovered, BOOL pressed);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

private:
    void FreeIcons();

    HICON m_hIconIn;
    HICON m_hIconOut;
    CSize m_iconSize;
    BOOL m_bMouseOver;
};
