// A flat coloured owner-drawn button for push buttons, check boxes and radio buttons.
#pragma once

#include <afxwin.h>

/// Draws push buttons as a filled rounded face, check boxes and radio buttons as a small tag left of
/// the caption, with colours that follow the mouse (pressed before hover before normal). It keeps its
/// own check state, since an owner-drawn button has none: a click toggles a check box and checks a
/// radio button; clearing the other radio buttons of a group is the parent's part. Setters only store
/// their colour: it shows at the next redraw. Each drawing step is virtual.
class AFX_EXT_CLASS CTextButton : public CButton
{
    DECLARE_DYNAMIC(CTextButton)
public:
    CTextButton();
    /// The value is not kept: the kind always comes from the window's style.
    explicit CTextButton(DWORD ignored);

    void SetBkClr(COLORREF c) { m_clrBk = c; }
    COLORREF GetBkClr() const { return m_clrBk; }
    void SetMainNormalClr(COLORREF c) { m_clrMainNormal = c; }
    COLORREF GetMainNormalClr() const { return m_clrMainNormal; }
    void SetMainHoverClr(COLORREF c) { m_clrMainHover = c; }
    COLORREF GetMainHoverClr() const { return m_clrMainHover; }
    void SetMainActiveClr(COLORREF c) { m_clrMainActive = c; }
    COLORREF GetMainActiveClr() const { return m_clrMainActive; }
    void SetMainEdgeClr(COLORREF c) { m_clrMainEdge = c; }
    COLORREF GetMainEdgeClr() const { return m_clrMainEdge; }
    void SetTextNormalClr(COLORREF c) { m_clrTextNormal = c; }
    COLORREF GetTextNormalClr() const { return m_clrTextNormal; }
    void SetTextHoverClr(COLORREF c) { m_clrTextHover = c; }
    COLORREF GetTextHoverClr() const { return m_clrTextHover; }
    void SetTextActiveClr(COLORREF c) { m_clrTextActive = c; }
    COLORREF GetTextActiveClr() const { return m_clrTextActive; }
    void SetCheckTagClr(COLORREF c) { m_clrCheckTag = c; }
    COLORREF GetCheckTagClr() const { return m_clrCheckTag; }
    void SetCheckTagBkClr(COLORREF c) { m_clrCheckTagBk = c; }
    COLORREF GetCheckTagBkClr() const { return m_clrCheckTagBk; }

    int GetCheck() const { return m_nCheck; }
    /// Stores the check state and redraws.
    void SetCheck(int check);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void DrawPushButton(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawCheckBox(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawRadioButton(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawTag(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawTextW(CDC* dc, const CRect& rect, UINT state);

protected:
    /// The tag square: as high as the text "KQS" in the current font, one pixel in from the left and
    /// centred vertically.
    CRect GetTagRect(CDC* dc, const CRect& rect);
    void PreSubclassWindow() override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    bool IsCheckKind() const;
    bool IsRadioKind() const;
    /// Pressed, else hovered, else normal.
    COLORREF StateColour(UINT state, COLORREF normal, COLORREF hover, COLORREF active) const;

    COLORREF m_clrBk;
    COLORREF m_clrMainNormal;
    COLORREF m_clrMainHover;
    COLORREF m_clrMainActive;
    COLORREF m_clrMainEdge;
    COLORREF m_clrTextNormal;
    COLORREF m_clrTextHover;
    COLORREF m_clrTextActive;
    COLORREF m_clrCheckTag;
    COLORREF m_clrCheckTagBk;
    int m_nKind;
    int m_nCheck;
    BOOL m_bHover;
};

/// The three tick strokes of a checked tag square, each from p1 over p2 to p3, one pixel apart.
struct KqTickStroke
{
    POINT p1, p2, p3;
};
AFX_EXT_API void KqTickStrokes(const CRect& square, KqTickStroke (&strokes)[3]);
