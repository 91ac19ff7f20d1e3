// Image, colour and bare-swatch buttons.
#include "KqBaseCls/controls/ImageButton.h"

#include "KqBaseCls/controls/ControlDrawingInternal.h"
#include "KqBaseCls/controls/KqToolTip.h"
#include "KqBaseCls/memory/KqRegisteredInternal.h"

#include <algorithm>

using KqControls::COwnedGdi;
using KqControls::CSelectedGdi;

namespace
{

constexpr const char* kTag = ".\\KqBaseCls\\ImageButton.cpp";
// Practically no delay: the hover message comes as soon as the mouse rests.
constexpr DWORD kHoverTimeMs = 1;
constexpr int kTipBelowWindow = 10;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDisabledPen = RGB(0x96, 0x96, 0x96);
constexpr int kDisabledLift = 20;
constexpr int kSwatchInset = 4;

/// Asks for hover and leave notifications for the window.
void TrackHoverAndLeave(HWND window)
{
    // Windows drops a tracking request once it has delivered the message, so OnMouseMove asks
    // again on each move.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, window, kHoverTimeMs};
    ::TrackMouseEvent(&track);
}

BYTE Lift(BYTE channel)
{
    // The sum is an int and is capped before narrowing: 100 gives 120, and 250 gives 255 instead
    // of wrapping to 14.
    return static_cast<BYTE>(std::min(channel + kDisabledLift, 255));
}

} // namespace

void KqMakeOwnerDrawButton(HWND button)
{
    // The button type is a number in the low bits, not a set of flags, so the old type must be
    // cleared first: BS_AUTO3STATE (6) merged with BS_OWNERDRAW (11) would give 15.
    const LONG_PTR style = ::GetWindowLongPtrW(button, GWL_STYLE);
    ::SetWindowLongPtrW(button, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
}

IMPLEMENT_DYNAMIC(CImageButton, CButton)

BEGIN_MESSAGE_MAP(CImageButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CImageButton::CImageButton()
    : m_bHover(FALSE), m_pNormalImg(nullptr), m_pHoverImg(nullptr), m_pActiveImg(nullptr),
      m_pDisabledImg(nullptr), m_pToolTip(nullptr)
{
}

CImageButton::~CImageButton()
{
    KqRegistered::Delete(m_pToolTip, kTag);
    // The button owns its four images through plain pointers; slots that were never set are null
    // and skipped.
    for (Gdiplus::Image* image : {m_pActiveImg, m_pNormalImg, m_pHoverImg, m_pDisabledImg})
        KqControls::DeleteRegisteredImage(image, kTag, __LINE__);
}

void CImageButton::ReplaceImage(Gdiplus::Image*& slot, const CString& path)
{
    KqControls::DeleteRegisteredImage(slot, kTag, __LINE__);
    // Even an unreadable file leaves a non-null image here. ImageFor then still picks it and
    // nothing is drawn, with no fall-back to the normal image.
    slot = KqControls::NewRegisteredImage(path, kTag, __LINE__);
    // Images may be set before the window exists; the first paint then picks them up.
    if (::IsWindow(m_hWnd))
        Invalidate(TRUE);
}

void CImageButton::SetNormalImg(const CString& path)
{
    ReplaceImage(m_pNormalImg, path);
}

void CImageButton::SetHoverImg(const CString& path)
{
    ReplaceImage(m_pHoverImg, path);
}

void CImageButton::SetActiveImg(const CString& path)
{
    ReplaceImage(m_pActiveImg, path);
}

void CImageButton::SetDisabledImg(const CString& path)
{
    ReplaceImage(m_pDisabledImg, path);
}

void CImageButton::SetToolTip(const CString& text)
{
    // The tip window is made once. Later calls change only this text, which the next hover passes
    // on.
    m_strToolTip = text;
    if (m_pToolTip)
        return;
    m_pToolTip = KqRegistered::New<CKqToolTip>(kTag, std::source_location::current());
    m_pToolTip->Create(this);
}

void CImageButton::PreSubclassWindow()
{
    // MFC calls this both for a created button and for a dialog control being subclassed, so the
    // style is set either way.
    CButton::PreSubclassWindow();
    KqMakeOwnerDrawButton(m_hWnd);
}

// Disabled wins over everything and has no fall-back: without its image the button is plain white.
// Hover comes before pressed, so a button pressed under the mouse shows the active image only if
// no hover image is set.
Gdiplus::Image* CImageButton::ImageFor(UINT itemState) const
{
    if (itemState & ODS_DISABLED)
        return m_pDisabledImg;
    if (m_bHover && m_pHoverImg)
        return m_pHoverImg;
    if ((itemState & ODS_SELECTED) && m_pActiveImg)
        return m_pActiveImg;
    return m_pNormalImg;
}

void CImageButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CRect window;
    GetWindowRect(&window);
    const int width = window.Width();
    const int height = window.Height();
    KqControls::CMemoryCanvas canvas(lpDrawItemStruct->hDC, width, height);
    if (!canvas.IsReady())
        return;
    // Transparent parts of the image show this white.
    canvas.Fill(kWhite);
    if (Gdiplus::Image* image = ImageFor(lpDrawItemStruct->itemState))
    {
        // The Graphics object ends with this block, so GDI+ has finished with the canvas before
        // GDI copies it.
        Gdiplus::Graphics graphics(canvas.Dc());
        graphics.DrawImage(image, 0, 0, width, height);
    }
    canvas.CopyTo(lpDrawItemStruct->hDC);
}

void CImageButton::OnMouseMove(UINT nFlags, CPoint point)
{
    TrackHoverAndLeave(m_hWnd);
    CButton::OnMouseMove(nFlags, point);
}

void CImageButton::OnMouseHover(UINT, CPoint)
{
    // Hover messages repeat while the mouse moves and rests, so only a change of state repaints.
    if (!m_bHover)
    {
        m_bHover = TRUE;
        Invalidate(TRUE);
    }
    if (m_pToolTip)
    {
        CRect window;
        GetWindowRect(&window);
        // In screen coordinates: a window with left 200 and bottom 130 puts the tip at (200, 140).
        m_pToolTip->ShowToolTip(CPoint(window.left, window.bottom + kTipBelowWindow), m_strToolTip);
    }
}

void CImageButton::OnMouseLeave()
{
    if (m_bHover)
    {
        m_bHover = FALSE;
        Invalidate(TRUE);
    }
    if (m_pToolTip)
        m_pToolTip->HideToolTip();
}

BOOL CImageButton::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    // TRUE ends the handling, so the default cursor does not replace the hand.
    return TRUE;
}

IMPLEMENT_DYNAMIC(CColorButton, CButton)

CColorButton::CColorButton() : m_color(kWhite) {}

void CColorButton::SetColor(COLORREF colour)
{
    m_color = colour;
    if (::IsWindow(m_hWnd))
        Invalidate(TRUE);
}

void CColorButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    KqMakeOwnerDrawButton(m_hWnd);
}

// A disabled RGB(250, 100, 0) is filled as RGB(255, 120, 20) with a grey outline. The pressed
// state changes nothing here.
void CColorButton::SwatchColours(COLORREF colour, UINT itemState, COLORREF& pen, COLORREF& fill)
{
    if (itemState & ODS_DISABLED)
    {
        pen = kDisabledPen;
        fill = RGB(Lift(GetRValue(colour)), Lift(GetGValue(colour)), Lift(GetBValue(colour)));
        return;
    }
    pen = kBlack;
    fill = colour;
}

void CColorButton::DrawSwatch(HDC dc, const CRect& rect, COLORREF colour, UINT itemState)
{
    COLORREF penColour = kBlack, fillColour = colour;
    SwatchColours(colour, itemState, penColour, fillColour);
    // Pen and brush are declared outside the inner block so that the selection guards put the old
    // objects back before these are deleted.
    COwnedGdi pen(::CreatePen(PS_SOLID, 1, penColour));
    COwnedGdi brush(::CreateSolidBrush(fillColour));
    const int previousMode = ::GetBkMode(dc);
    {
        CSelectedGdi selectedPen(dc, pen.Get());
        CSelectedGdi selectedBrush(dc, brush.Get());
        ::Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
    ::SetBkMode(dc, previousMode);
}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CRect rect = lpDrawItemStruct->rcItem;
    const UINT state = lpDrawItemStruct->itemState;
    ::DrawFrameControl(lpDrawItemStruct->hDC, &rect, DFC_BUTTON,
                       DFCS_BUTTONPUSH | ((state & ODS_SELECTED) ? DFCS_PUSHED : 0));
    // With 2-pixel system edges and the inset of 4, each side loses 6: a 40 by 20 item leaves a
    // swatch of 28 by 8.
    rect.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
    rect.DeflateRect(kSwatchInset, kSwatchInset);
    DrawSwatch(lpDrawItemStruct->hDC, rect, m_color, state);
}

IMPLEMENT_DYNAMIC(CSimColorButton, CColorButton)

BEGIN_MESSAGE_MAP(CSimColorButton, CColorButton)
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CSimColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CRect window;
    GetWindowRect(&window);
    // The swatch fills the whole window from its own origin, with no push-button frame, so
    // pressing it shows no change.
    DrawSwatch(lpDrawItemStruct->hDC, CRect(0, 0, window.Width(), window.Height()), m_color,
               lpDrawItemStruct->itemState);
}

BOOL CSimColorButton::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}
