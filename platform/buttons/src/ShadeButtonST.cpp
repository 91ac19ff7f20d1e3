// The shaded icon push button.
#include "ShadeButtonST.h"

#include "ShadeFace.h"

IMPLEMENT_DYNAMIC(CShadeButtonST, CButtonST)

CShadeButtonST::CShadeButtonST() = default;

// Only the parameters are stored here; the pixels are computed in OnDrawBackground, so this also
// works before the window exists.
void CShadeButtonST::SetShade(UINT shadeID, BYTE granularity, BYTE highlight, BYTE coloring, COLORREF color)
{
    m_params.kind = shadeID;
    m_params.granularity = granularity;
    m_params.highlight = highlight;
    m_params.coloring = coloring;
    m_params.tint = color;
    if (::IsWindow(m_hWnd))
        Invalidate(FALSE);
}

void CShadeButtonST::OnDrawBackground(CDC* pDC, const CRect& rect, BOOL hovered, BOOL)
{
    // Read at every paint, so the face follows a change of the system colours.
    m_params.face = ::GetSysColor(COLOR_BTNFACE);
    const std::vector<std::uint32_t> face =
        KqShade::Face(m_params, rect.Width(), rect.Height(), hovered ? m_params.highlight : 0);
    // Face returns no pixels when the width or height is not positive.
    if (face.empty())
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = rect.Width();
    info.bmiHeader.biHeight = -rect.Height(); // rows top first
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel, rows need no padding, so the vector's layout matches the bitmap's
    // exactly.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(pDC->GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), 0, 0, 0,
                        rect.Height(), face.data(), &info, DIB_RGB_COLORS);
}
