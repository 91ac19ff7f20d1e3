// An icon push button on a shaded face.
#pragma once

#include "ButtonST.h"
#include "ShadeMath.h"

/// A CButtonST whose face is a shade computed from the button-face colour (optionally tinted), made
/// lighter while the mouse is over the button. SetShade may be called again at any time, for example
/// after a resize: the face is recomputed for the window's size at the next paint.
class KQBUTTONS_API CShadeButtonST : public CButtonST
{
    DECLARE_DYNAMIC(CShadeButtonST)
public:
    CShadeButtonST();

    /// shadeID: one of KqShade::Kind; granularity: the noise amplitude (0 for none); highlight: how much
    /// lighter the hovered face is, in colour steps; coloring: the tint's share in percent (0 to 100)
    /// of colour. Redraws.
    void SetShade(UINT shadeID = KqShade::SHS_METAL, BYTE granularity = 8, BYTE highlight = 10,
                  BYTE coloring = 0, COLORREF color = RGB(0, 0, 0));

protected:
    void OnDrawBackground(CDC* pDC, const CRect& rect, BOOL hovered, BOOL pressed) override;

private:
    KqShade::Params m_params;
};
