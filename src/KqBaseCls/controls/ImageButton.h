// Owner-drawn push buttons: an image button with four looks from image files, a colour-swatch button in a
// push-button frame, and a bare swatch. Each turns its window into an owner-drawn button when attached.
#pragma once

#include <afxwin.h>

namespace Gdiplus
{
class Image;
}
class CKqToolTip;

/// A button drawn from image files (normal, hover, pressed, disabled) stretched over the window. It
/// switches to the hover image while the mouse is over it, shows its hint below itself meanwhile, and
/// shows the hand cursor. While hovered the hover image wins over the pressed one.
class AFX_EXT_CLASS CImageButton : public CButton
{
    DECLARE_DYNAMIC(CImageButton)
public:
    CImageButton();
    ~CImageButton() override;

    /// Each replaces one image by the file's and redraws; a file that cannot be read draws nothing.
    void SetNormalImg(const CString& path);
    void SetHoverImg(const CString& path);
    void SetActiveImg(const CString& path);
    void SetDisabledImg(const CString& path);
    /// Stores the hint. The first call makes the tip for this button, so a button whose window does not
    /// exist yet at that call never shows a tip.
    void SetToolTip(const CString& text);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void ReplaceImage(Gdiplus::Image*& slot, const CString& path);
    /// The image that the item state shows, or null for none.
    Gdiplus::Image* ImageFor(UINT itemState) const;

    BOOL m_bHover;
    Gdiplus::Image* m_pNormalImg;
    Gdiplus::Image* m_pHoverImg;
    Gdiplus::Image* m_pActiveImg;
    Gdiplus::Image* m_pDisabledImg;
    CKqToolTip* m_pToolTip;
    CString m_strToolTip;
};

/// A push-button frame with a colour swatch inside, for colour pickers. No caption.
class AFX_EXT_CLASS CColorButton : public CButton
{
    DECLARE_DYNAMIC(CColorButton)
public:
    CColorButton();

    /// Stores the swatch colour and redraws.
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_color; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    /// The swatch's pen and fill for an item state: a disabled swatch has a grey pen and a fill with
    /// each channel raised by 20, capped at 255.
    static void SwatchColours(COLORREF colour, UINT itemState, COLORREF& pen, COLORREF& fill);

protected:
    void PreSubclassWindow() override;
    /// Draws the swatch rectangle with a one-pixel pen and a solid fill.
    static void DrawSwatch(HDC dc, const CRect& rect, COLORREF colour, UINT itemState);

    COLORREF m_color;
};

/// A bare colour swatch over the whole window, with the hand cursor.
class AFX_EXT_CLASS CSimColorButton : public CColorButton
{
    DECLARE_DYNAMIC(CSimColorButton)
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};

/// Makes a button window owner-drawn, replacing its type bits and keeping its other styles.
AFX_EXT_API void KqMakeOwnerDrawButton(HWND button);
