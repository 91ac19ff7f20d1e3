// Device contexts and the scoped DCs.
#include "afxwinstate.h"

// Wraps GDI device contexts in objects that hold two handles, m_hDC for output and m_hAttribDC for
// queries. Attach registers a handle in the thread's map and sets it for both roles; Detach undoes
// this and gives the handle back. Settings go first to the output DC, if it is a different one,
// and then to the attribute DC, whose previous value is the result. The paint, client and window
// DCs attach in the constructor and detach in the destructor, because their handles go back to the
// system by another call than DeleteDC.
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::~CDC()
{
    // Detach is evaluated before the deletion, so the map entry is gone before the system can
    // reuse the handle value.
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    return AfxImpl::State().dcs.FromHandle(hDC);
}

void PASCAL CDC::DeleteTempMap()
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    state.DeleteTempUnlessLocked(state.dcs);
}

BOOL CDC::Attach(HDC hDC)
{
    // Null is refused, so the result of a failed creation call can be passed straight in. An
    // object that already holds a DC is left unchanged.
    if (hDC == nullptr || m_hDC != nullptr)
        return FALSE;
    AfxImpl::ThreadState& state = AfxImpl::State();
    state.dcs.SetPermanent(hDC, this);
    m_hDC = hDC;
    SetAttribDC(hDC);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    // Only the object registered for this handle removes the entry; a temporary wrapper for the
    // same handle leaves the owner's registration alone.
    if (hDC != nullptr && AfxImpl::State().dcs.LookupPermanent(hDC) == this)
        AfxImpl::State().dcs.RemovePermanent(hDC);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // A null source handle asks the system for a memory DC that is compatible with the screen.
    return Attach(::CreateCompatibleDC(pDC->GetSafeHdc()));
}

// Each DC keeps its own stack of saved states, and the two may differ in depth, so one positive
// level cannot describe both. When both handles are the same DC, the system's own level is
// returned, 1 for a first save. RestoreDC accepts either form.
int CDC::SaveDC()
{
    int saved = 0;
    if (m_hAttribDC != nullptr)
        saved = ::SaveDC(m_hAttribDC);
    if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0)
        saved = -1; // two DCs: restore both to their most recent state with -1
    return saved;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL result = TRUE;
    if (m_hDC != m_hAttribDC)
        result = ::RestoreDC(m_hDC, nSavedDC);
    // The call stands to the left of && so that the attribute DC is restored even when the output
    // DC has failed.
    if (m_hAttribDC != nullptr)
        result = ::RestoreDC(m_hAttribDC, nSavedDC) && result;
    return result;
}

CWnd* CDC::GetWindow() const
{
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

CGdiObject* CDC::SelectGdiObject(HGDIOBJ hObject)
{
    // A null object changes neither DC.
    if (hObject == nullptr)
        return nullptr;
    HGDIOBJ previous = nullptr;
    if (m_hDC != m_hAttribDC)
        previous = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC != nullptr)
        previous = ::SelectObject(m_hAttribDC, hObject);
    // Null and HGDI_ERROR both report a failed selection, so neither is wrapped as an object.
    return previous != nullptr && previous != HGDI_ERROR ? CGdiObject::FromHandle(previous) : nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    HGDIOBJ previous = nullptr;
    if (m_hDC != m_hAttribDC)
        previous = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC != nullptr)
        previous = ::SelectObject(m_hAttribDC, hObject);
    // The raw handle is returned unfiltered; unlike with SelectGdiObject, the caller has to test
    // for null and HGDI_ERROR.
    return previous;
}

// Settings go to both DCs; the result is the attribute DC's previous value.
#define KQ_DC_SET(call)                                                                                      \
    if (m_hDC != m_hAttribDC)                                                                                \
        (void)::call(m_hDC, value);                                                                          \
    return m_hAttribDC != nullptr ? ::call(m_hAttribDC, value) : ::call(m_hDC, value)

COLORREF CDC::SetBkColor(COLORREF value)
{
    // The macro contains the return statement and expects the parameter to be called value, so
    // nothing placed after it would run.
    KQ_DC_SET(SetBkColor);
}
int CDC::SetBkMode(int value)
{
    KQ_DC_SET(SetBkMode);
}
COLORREF CDC::SetTextColor(COLORREF value)
{
    KQ_DC_SET(SetTextColor);
}
int CDC::SetROP2(int value)
{
    KQ_DC_SET(SetROP2);
}
int CDC::SetMapMode(int value)
{
    KQ_DC_SET(SetMapMode);
}
#undef KQ_DC_SET

namespace
{
/// Applies a point-setting call (origin, extent) to both DCs and returns the attribute DC's previous value.
template <class Point, class Call> Point SetBoth(HDC output, HDC attribute, int x, int y, Call call)
{
    // Both calls write to this one variable, so the attribute DC, called last, decides the result.
    // It starts at zero for the case that no call fills it.
    Point previous{};
    if (output != attribute)
        call(output, x, y, &previous);
    if (attribute != nullptr)
        call(attribute, x, y, &previous);
    return previous;
}
} // namespace

CPoint CDC::SetViewportOrg(int x, int y)
{
    return SetBoth<POINT>(m_hDC, m_hAttribDC, x, y,
                          [](HDC dc, int px, int py, POINT* p) { ::SetViewportOrgEx(dc, px, py, p); });
}
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    return SetBoth<POINT>(m_hDC, m_hAttribDC, nWidth, nHeight,
                          [](HDC dc, int px, int py, POINT* p) { ::OffsetViewportOrgEx(dc, px, py, p); });
}
CPoint CDC::SetWindowOrg(int x, int y)
{
    return SetBoth<POINT>(m_hDC, m_hAttribDC, x, y,
                          [](HDC dc, int px, int py, POINT* p) { ::SetWindowOrgEx(dc, px, py, p); });
}
CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    return SetBoth<POINT>(m_hDC, m_hAttribDC, nWidth, nHeight,
                          [](HDC dc, int px, int py, POINT* p) { ::OffsetWindowOrgEx(dc, px, py, p); });
}
CSize CDC::SetViewportExt(int cx, int cy)
{
    // The system ignores new extents in the fixed-scale mapping modes, so SetMapMode with
    // MM_ISOTROPIC or MM_ANISOTROPIC has to come first.
    return SetBoth<SIZE>(m_hDC, m_hAttribDC, cx, cy,
                         [](HDC dc, int px, int py, SIZE* p) { ::SetViewportExtEx(dc, px, py, p); });
}
CSize CDC::SetWindowExt(int cx, int cy)
{
    return SetBoth<SIZE>(m_hDC, m_hAttribDC, cx, cy,
                         [](HDC dc, int px, int py, SIZE* p) { ::SetWindowExtEx(dc, px, py, p); });
}

CPoint CDC::GetViewportOrg() const
{
    // Zeroed first, so a query that fails yields (0, 0) and not stray values.
    POINT point{};
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
}
CPoint CDC::GetWindowOrg() const
{
    POINT point{};
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
}
CSize CDC::GetViewportExt() const
{
    SIZE size{};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}
CSize CDC::GetWindowExt() const
{
    SIZE size{};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

namespace
{
/// An extent converted as the difference of two converted points, so that origins cancel.
void ConvertSize(HDC dc, LPSIZE size, BOOL(WINAPI* convert)(HDC, LPPOINT, int))
{
    // With a window origin of 10 and two device units to each logical one, LPtoDP turns 0 into -20
    // and 5 into -10; the difference, 10, is the converted extent. Where an axis runs the other
    // way, as y does in MM_LOMETRIC, the result changes sign.
    POINT points[2] = {{0, 0}, {size->cx, size->cy}};
    convert(dc, points, 2);
    size->cx = points[1].x - points[0].x;
    size->cy = points[1].y - points[0].y;
}
} // namespace

void CDC::DPtoLP(LPSIZE lpSize) const
{
    ConvertSize(m_hAttribDC, lpSize, ::DPtoLP);
}
void CDC::LPtoDP(LPSIZE lpSize) const
{
    ConvertSize(m_hAttribDC, lpSize, ::LPtoDP);
}

namespace
{
/// Applies a clipping call to the output DC and to a separate attribute DC; the result is the
/// attribute DC's (the output DC's when there is no other).
template <class Call> int ClipBoth(HDC output, HDC attribute, Call call)
{
    // With both handles null no call is made and this value is returned.
    int result = ERROR;
    if (output != attribute)
        result = call(output);
    if (attribute != nullptr)
        result = call(attribute);
    return result;
}
} // namespace

int CDC::SelectClipRgn(CRgn* pRgn)
{
    // A null region handle removes the clipping region, so that drawing is no longer limited by
    // it.
    HRGN region = static_cast<HRGN>(pRgn->GetSafeHandle());
    return ClipBoth(m_hDC, m_hAttribDC, [region](HDC dc) { return ::SelectClipRgn(dc, region); });
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    // Here the system accepts a null region only together with RGN_COPY; the other modes combine
    // with a real one.
    HRGN region = static_cast<HRGN>(pRgn->GetSafeHandle());
    return ClipBoth(m_hDC, m_hAttribDC,
                    [region, nMode](HDC dc) { return ::ExtSelectClipRgn(dc, region, nMode); });
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    return ClipBoth(m_hDC, m_hAttribDC, [=](HDC dc) { return ::IntersectClipRect(dc, x1, y1, x2, y2); });
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    return ClipBoth(m_hDC, m_hAttribDC, [=](HDC dc) { return ::ExcludeClipRect(dc, x1, y1, x2, y2); });
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous{};
    if (m_hDC != m_hAttribDC)
        ::MoveToEx(m_hDC, x, y, &previous);
    if (m_hAttribDC != nullptr)
        ::MoveToEx(m_hAttribDC, x, y, &previous);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    // The line is drawn on the output DC alone. A separate attribute DC only has its current
    // position moved to the end point, which keeps the two in step.
    if (m_hAttribDC != nullptr && m_hDC != m_hAttribDC)
        ::MoveToEx(m_hAttribDC, x, y, nullptr);
    return ::LineTo(m_hDC, x, y);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // ETO_OPAQUE fills the rectangle with the background colour even for an empty text, so no
    // brush is needed. The colour is changed on the output DC only and put back afterwards.
    const COLORREF previous = ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // The right and bottom edges are exclusive: x = 10 and cx = 5 give a right edge of 15 and fill
    // columns 10 to 14.
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               clrTopLeft, clrBottomRight);
}

// At (0, 0) with size 10 by 6, the top edge covers x 0 to 8, the left edge y 0 to 4, the right
// edge all of column 9 and the bottom edge all of row 5. The corners (9, 0) and (0, 5) thus take
// clrBottomRight.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The top-left colour owns the corner pixels it shares with the bottom-right edges, except the
    // far corners, which belong to the right and bottom edges.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    // Text is measured with the font selected into the attribute DC, so a font has to be selected
    // there too, as SelectObject does.
    SIZE size{0, 0};
    ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

// --- scoped DCs

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    // m_ps stays a member because EndPaint needs the same data in the destructor.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has already released the DC, so the returned handle is dropped. Without this call
    // ~CDC would go on to delete it.
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    // For a null window handle GetDC returns the DC of the whole screen.
    Attach(::GetDC(m_hWnd));
}

// Detach runs as an argument, before ReleaseDC, and leaves ~CDC nothing to delete: a DC from GetDC
// must be released instead.
CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    // This DC covers the frame and title bar too, with its origin at the corner of the window and
    // not of the client area.
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
