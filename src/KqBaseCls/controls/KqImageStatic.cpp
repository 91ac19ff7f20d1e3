// The image static and the colour static.
#include "KqBaseCls/controls/KqImageStatic.h"

#include "KqBaseCls/controls/ControlDrawingInternal.h"
#include "KqBaseCls/files/KqMfcFunFiles.h"
#include "KqBaseCls/module/KqGdiplusSession.h"
#include "KqBaseCls/text/KqMfcFunText.h"

#include <cwchar>

namespace
{

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kColourParts = 3;
constexpr int kChannelMask = 0xFF;
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

/// The scaled copy's pixel format: the image's own, except that indexed formats (which GDI+ cannot
/// draw into) become 32-bit ARGB.
Gdiplus::PixelFormat CopyFormat(Gdiplus::Image& image)
{
    const Gdiplus::PixelFormat format = image.GetPixelFormat();
    return Gdiplus::IsIndexedPixelFormat(format) || format == 0 ? PixelFormat32bppARGB : format;
}

} // namespace

CRect KqFitImage(int areaWidth, int areaHeight, int imageWidth, int imageHeight)
{
    if (areaWidth <= 0 || areaHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return CRect();
    const double imageRatio = static_cast<double>(imageWidth) / imageHeight;
    const double areaRatio = static_cast<double>(areaWidth) / areaHeight;
    double drawnWidth = 0, drawnHeight = 0;
    if (imageRatio <= areaRatio)
    {
        drawnHeight = areaHeight;
        drawnWidth = areaHeight * static_cast<double>(imageWidth) / imageHeight;
    }
    else
    {
        drawnWidth = areaWidth;
        drawnHeight = areaWidth * static_cast<double>(imageHeight) / imageWidth;
    }
    const int x = areaWidth / 2 - static_cast<int>(drawnWidth / 2.0);
    const int y = static_cast<int>(areaHeight / 2 - drawnHeight / 2.0);
    return CRect(x, y, x + static_cast<int>(drawnWidth), y + static_cast<int>(drawnHeight));
}

IMPLEMENT_DYNAMIC(CKqImageStatic, CStatic)

BEGIN_MESSAGE_MAP(CKqImageStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CKqImageStatic::CKqImageStatic()
    : m_nImageHeight(0), m_nImageWidth(0), m_bSurfaceCreated(FALSE), m_clrFill(kWhite),
      m_clrBackground(kWhite), m_hOriginalBitmap(nullptr)
{
}

CKqImageStatic::~CKqImageStatic()
{
    if (m_hOriginalBitmap)
        ::SelectObject(m_memDC.GetSafeHdc(), m_hOriginalBitmap);
}

bool CKqImageStatic::NewPicture(COLORREF colour)
{
    CRect client;
    GetClientRect(&client);
    if (!m_memDC.GetSafeHdc())
    {
        CClientDC windowDC(this);
        if (!m_memDC.CreateCompatibleDC(&windowDC))
            return false;
        m_bSurfaceCreated = TRUE;
    }
    if (client.IsRectEmpty())
        return false;
    CBitmap picture;
    {
        CClientDC windowDC(this);
        if (!picture.CreateCompatibleBitmap(&windowDC, client.Width(), client.Height()))
            return false;
    }
    const HGDIOBJ previous = ::SelectObject(m_memDC.GetSafeHdc(), picture.GetSafeHandle());
    if (!m_hOriginalBitmap)
        m_hOriginalBitmap = previous;
    m_picture.DeleteObject();
    m_picture.Attach(static_cast<HBITMAP>(picture.Detach()));
    m_pictureSize = client.Size();
    KqControls::FillSolid(m_memDC.GetSafeHdc(), client, colour);
    return true;
}

void CKqImageStatic::SetImagePath(const CString& path, COLORREF background)
{
    m_clrBackground = background;
    if (!KqMfc::Fun::CheckFile(path))
    {
        if (m_picture.GetSafeHandle())
            KqControls::FillSolid(m_memDC.GetSafeHdc(), CRect(CPoint(), m_pictureSize), background);
        Invalidate(TRUE);
        return;
    }
    m_strImagePath = path;
    // The size is that of this load, 0 by 0 when the file does not decode, even where nothing can be drawn.
    const bool drawable = NewPicture(background);
    CKqGdiplusSession::Start();
    Gdiplus::Image image(path.GetString(), FALSE);
    const bool decoded = image.GetLastStatus() == Gdiplus::Ok;
    m_nImageWidth = decoded ? static_cast<int>(image.GetWidth()) : 0;
    m_nImageHeight = decoded ? static_cast<int>(image.GetHeight()) : 0;
    const CRect fit = KqFitImage(m_pictureSize.cx, m_pictureSize.cy, m_nImageWidth, m_nImageHeight);
    if (drawable && !fit.IsRectEmpty())
    {
        Gdiplus::Bitmap scaled(fit.Width(), fit.Height(), CopyFormat(image));
        Gdiplus::Graphics scaler(&scaled);
        scaler.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        scaler.DrawImage(&image, 0, 0, fit.Width(), fit.Height());
        Gdiplus::Graphics surface(m_memDC.GetSafeHdc());
        surface.DrawImage(&scaled, fit.left, fit.top, fit.Width(), fit.Height());
    }
    Invalidate(TRUE);
}

void CKqImageStatic::SetColor(COLORREF colour)
{
    NewPicture(colour);
    m_clrFill = colour;
    Invalidate(TRUE);
}

void CKqImageStatic::GetPicInfo(int& first, int& second) const
{
    first = m_nImageHeight;
    second = m_nImageWidth;
}

void CKqImageStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    KqControls::FillSolid(dc.GetSafeHdc(), client, m_clrBackground);
    if (m_picture.GetSafeHandle())
        ::BitBlt(dc.GetSafeHdc(), 0, 0, client.Width(), client.Height(), m_memDC.GetSafeHdc(), 0, 0, SRCCOPY);
}

void CKqImageStatic::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    const CString path = m_strImagePath;
    SetImagePath(path, m_clrBackground);
}

IMPLEMENT_DYNAMIC(CKqColorStatic, CStatic)

BEGIN_MESSAGE_MAP(CKqColorStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CKqColorStatic::CKqColorStatic() : m_color(0), m_bColorSet(FALSE) {}

void CKqColorStatic::SetColorInfo(const CString& text)
{
    CStringArray parts;
    KqMfc::Fun::SplitCString(text, parts, L',');
    if (parts.GetSize() != kColourParts)
        return;
    int channels[kColourParts] = {};
    for (int i = 0; i < kColourParts; ++i)
        channels[i] = static_cast<int>(std::wcstol(parts[i].GetString(), nullptr, 10)) & kChannelMask;
    m_color = RGB(channels[0], channels[1], channels[2]);
    m_bColorSet = TRUE;
    Invalidate(TRUE);
}

void CKqColorStatic::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bColorSet)
        return;
    const HDC hdc = dc.GetSafeHdc();
    CRect client;
    GetClientRect(&client);
    KqControls::FillSolid(hdc, client, m_color);
    CString caption;
    GetWindowText(caption);
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    const HGDIOBJ previousFont = font ? ::SelectObject(hdc, font) : nullptr;
    ::SetTextColor(hdc, kWhite);
    ::SetBkMode(hdc, TRANSPARENT);
    CRect text(0, 0, client.Width(), client.Height());
    ::DrawTextW(hdc, caption.GetString(), caption.GetLength(), &text, kCaptionFormat);
    if (previousFont)
        ::SelectObject(hdc, previousFont);
}
