// GDI objects and their handle map.
#include "afxwinstate.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace
{
/// Stock objects belong to the system: they are never deleted.
bool IsStockObject(HGDIOBJ h)
{
    // The range of stock numbers has a gap, for which the system returns null. That never matches,
    // because DeleteObject has already dealt with a null handle.
    for (int index = WHITE_BRUSH; index <= DC_PEN; ++index)
    {
        if (::GetStockObject(index) == h)
            return true;
    }
    return false;
}

/// System colour brushes are the system's too.
bool IsSysColorBrush(HGDIOBJ h)
{
    // The loop covers the system colours up to this one; a brush for a higher index would not be
    // recognised.
    constexpr int kLastSysColor = COLOR_MENUBAR;
    for (int index = 0; index <= kLastSysColor; ++index)
    {
        if (::GetSysColorBrush(index) == h)
            return true;
    }
    return false;
}
} // namespace

CGdiObject::~CGdiObject()
{
    // Deletes whatever handle is still attached. A handle that must survive the object has to be
    // detached first.
    DeleteObject();
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return AfxImpl::State().gdiObjects.FromHandle(hObject);
}

void PASCAL CGdiObject::DeleteTempMap()
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    state.DeleteTempUnlessLocked(state.gdiObjects);
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    return AfxImpl::State().gdiObjects.Bind(this, m_hObject, hObject);
}

HGDIOBJ CGdiObject::Detach()
{
    return AfxImpl::State().gdiObjects.Unbind(this, m_hObject);
}

BOOL CGdiObject::DeleteObject()
{
    // Detaching first means that neither this object nor the handle map still holds the value when
    // the system frees it and may reuse it for another object.
    HGDIOBJ hObject = Detach();
    if (hObject == nullptr)
        return FALSE;
    // The object has let go of its handle, which counts as success even though the system keeps
    // the object.
    if (IsStockObject(hObject) || IsSysColorBrush(hObject))
        return TRUE;
    return ::DeleteObject(hObject);
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                               cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily,
                               lpszFacename));
}

// The size is in tenths of a point, so 105 means 10.5 points. It travels in lfHeight, where
// CreatePointFontIndirect expects it.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT logFont{};
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    // A longer face name is cut to 31 characters and a zero.
    if (lpszFaceName != nullptr)
        lstrcpynW(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

// Converts tenths of a point into the DC's logical units. For 100 at 96 pixels per inch, 100 * 96
// / 720 rounds to 13, giving a height of -13 when one unit is one pixel.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    constexpr int kTenthsPerInch = 720; // 72 points of ten tenths
    HDC hDC = pDC != nullptr ? pDC->m_hAttribDC : ::GetDC(nullptr);
    LOGFONT logFont = *lpLogFont;
    // Tenths of a point to device pixels, then back through the DC's mapping (for a mapped DC).
    POINT height{0, ::MulDiv(lpLogFont->lfHeight, ::GetDeviceCaps(hDC, LOGPIXELSY), kTenthsPerInch)};
    // Converting the origin too and subtracting it removes any offset of the DC's mapping, leaving
    // a pure length.
    POINT origin{0, 0};
    ::DPtoLP(hDC, &height, 1);
    ::DPtoLP(hDC, &origin, 1);
    // A negative height asks for the character height, without the internal leading that a
    // positive one includes.
    logFont.lfHeight = -std::abs(height.y - origin.y);
    if (pDC == nullptr)
        ::ReleaseDC(nullptr, hDC);
    return CreateFontIndirect(&logFont);
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    return Attach(::LoadBitmap(instance, lpszResourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // Without a DC the bitmap matches the screen. The borrowed screen DC is released after the
    // bitmap has been made.
    HDC hDC = pDC != nullptr ? pDC->m_hDC : ::GetDC(nullptr);
    const BOOL result = Attach(::CreateCompatibleBitmap(hDC, nWidth, nHeight));
    if (pDC == nullptr)
        ::ReleaseDC(nullptr, hDC);
    return result;
}
