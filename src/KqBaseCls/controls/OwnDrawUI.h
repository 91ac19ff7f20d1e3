// The process-wide colour scheme of the library's owner-drawn headers, tree buttons and grid columns,
// and the drawing helpers that paint with it.
#pragma once

#include <afxwin.h>

/// The three looks of a header face. Any value other than HeadDrawNormal and HeadDrawSel paints the
/// pressed look.
enum HeadDrawMode
{
    HeadDrawNormal = 0,
    HeadDrawSel = 1,
    HeadDrawDown = 2,
};

/// A bag of static members: the colours are process-wide, start with the scheme's defaults and change
/// only through the setters (without a lock: set them on the thread that paints). Each setter returns the
/// previous colour. Objects of the class carry no state.
class AFX_EXT_CLASS COwnDrawUI
{
public:
    COwnDrawUI();
    ~COwnDrawUI();
    COwnDrawUI& operator=(const COwnDrawUI& other);

    // Normal header look: line at the top edge, gradient from top to bottom, line at the bottom edge.
    static COLORREF GetHeadColorTopLine();
    static COLORREF SetHeadColorTopLine(COLORREF color);
    static COLORREF GetHeadColorTop();
    static COLORREF SetHeadColorTop(COLORREF color);
    static COLORREF GetHeadColorBottom();
    static COLORREF SetHeadColorBottom(COLORREF color);
    static COLORREF GetHeadColorBottomLine();
    static COLORREF SetHeadColorBottomLine(COLORREF color);
    // Selected header look.
    static COLORREF GetHeadSelColorTopLine();
    static COLORREF SetHeadSelColorTopLine(COLORREF color);
    static COLORREF GetHeadSelColorTop();
    static COLORREF SetHeadSelColorTop(COLORREF color);
    static COLORREF GetHeadSelColorBottom();
    static COLORREF SetHeadSelColorBottom(COLORREF color);
    static COLORREF GetHeadSelColorBottomLine();
    static COLORREF SetHeadSelColorBottomLine(COLORREF color);
    // Pressed header look.
    static COLORREF GetHeadDownColorTopLine();
    static COLORREF SetHeadDownColorTopLine(COLORREF color);
    static COLORREF GetHeadDownColorTop();
    static COLORREF SetHeadDownColorTop(COLORREF color);
    static COLORREF GetHeadDownColorBottom();
    static COLORREF SetHeadDownColorBottom(COLORREF color);
    static COLORREF GetHeadDownColorBottomLine();
    static COLORREF SetHeadDownColorBottomLine(COLORREF color);
    /// Frame and sign of the tree expand button.
    static COLORREF GetTreeBufferLineColor();
    static COLORREF SetTreeBufferLineColor(COLORREF color);
    /// Offered to clients for grid columns with and without changed values.
    static COLORREF GetHasChangeColColor();
    static COLORREF SetHasChangeColColor(COLORREF color);
    static COLORREF GetNoChangeColColor();
    static COLORREF SetNoChangeColColor(COLORREF color);

    /// Paints a header face: the look's vertical gradient over the rectangle, a line along its top row and
    /// a line on its bottom coordinate (one below its last row). FALSE, with no lines drawn, when the
    /// gradient could not be drawn (a null device context among others).
    static BOOL DrawOwnHead_FillRect(CDC* dc, const CRect& rect, HeadDrawMode look);
    /// The look's gradient alone. A structured exception raised while drawing is caught and gives FALSE.
    static BOOL DrawLinearRect(CDC* dc, const CRect& rect, HeadDrawMode look);
    /// A tree expand button: the normal gradient, an outline in the tree line colour and a minus, or a
    /// plus when expanded is 0. FALSE when the gradient failed.
    static BOOL DrawOwnTreeButten_FillRect(CDC* dc, const CRect& rect, int expanded);
    /// A new 16 x 16 bitmap of the image file (transparent pixels on 0xF7F7EF); the caller deletes it.
    /// Null when the file cannot be loaded or converted.
    static HBITMAP Png2HBmp(CString path);

protected:
    /// The gradient without the guard: FALSE for a null device context, else TRUE.
    static BOOL DrawLinearRect_Fun(CDC* dc, const CRect& rect, HeadDrawMode look);
};
