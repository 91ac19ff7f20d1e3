// Statics that show an image fitted into them on a background colour, or a colour given as text.
#pragma once

#include <afxwin.h>

/// Shows an image file scaled to fit with its proportions kept and centred on a background colour, or
/// a plain colour. The picture is rebuilt when the control is resized.
class AFX_EXT_CLASS CKqImageStatic : public CStatic
{
    DECLARE_DYNAMIC(CKqImageStatic)
public:
    CKqImageStatic();
    ~CKqImageStatic() override;

    /// Shows the file on the background colour; a path that does not exist shows only the colour and
    /// keeps the previous path. An image that does not decode shows the background.
    void SetImagePath(const CString& path, COLORREF background);
    /// Makes the picture a plain fill of the colour.
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_clrFill; }
    const CString& GetImagePath() const { return m_strImagePath; }
    /// Height first: the height of the image that the last SetImagePath of an existing file loaded in
    /// `first`, its width in `second`; 0 by 0 when that file did not decode. Known also when the control
    /// has no client area to draw into.
    void GetPicInfo(int& first, int& second) const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    /// Makes the surface (once) and gives it a new picture of the client size filled with the colour;
    /// false when the client area is empty or the bitmap cannot be made.
    bool NewPicture(COLORREF colour);

    int m_nImageHeight;
    int m_nImageWidth;
    CDC m_memDC;
    BOOL m_bSurfaceCreated;
    CString m_strImagePath;
    COLORREF m_clrFill;
    COLORREF m_clrBackground;
    CBitmap m_picture;
    HGDIOBJ m_hOriginalBitmap;
    CSize m_pictureSize;
};

/// Where a w x h image goes in a W x H area: the largest size with its proportions that fits, centred.
/// An empty image or area gives an empty rectangle.
AFX_EXT_API CRect KqFitImage(int areaWidth, int areaHeight, int imageWidth, int imageHeight);

/// A static filled with a colour given as "red,green,blue", with its caption in white on it. Draws
/// nothing until a colour was accepted.
class AFX_EXT_CLASS CKqColorStatic : public CStatic
{
    DECLARE_DYNAMIC(CKqColorStatic)
public:
    CKqColorStatic();
    /// Accepts exactly three parts, each a decimal number of which the low 8 bits count; anything else
    /// changes nothing.
    void SetColorInfo(const CString& text);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CDC m_unusedDC;
    COLORREF m_color;
    BOOL m_bColorSet;
};
