// The flat coloured text button.
#include "KqBaseCls/controls/TextButton.h"

#include "KqBaseCls/controls/ControlDrawingInternal.h"
#include "KqBaseCls/controls/ImageButton.h"

using KqControls::COwnedGdi;
using KqControls::CSelectedGdi;

namespace
{

constexpr COLORREF kBackground = 0xFFFFFF;
constexpr COLORREF kMainNormal = 0xCD7154;
constexpr COLORREF kMainHover = 0xD27F65;
constexpr COLORREF kMainActive = 0xB9644C;
constexpr COLORREF kMainEdge = 0xCD7154;
constexpr COLORREF kText = 0xFFFFFF;
constexpr int kCornerEllipse = 3;
constexpr int kRadioDotInset = 3;
constexpr int kCaptionGap = 3;
constexpr DWORD kHoverTimeMs = 1;
constexpr int kTickPasses = 3;

enum class Kind
{
    none,
    push,
    check,
    radio
};

Kind KindOf(int kind)
{
    switch (kind)
    {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return Kind::push;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return Kind::check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return Kind::radio;
    default:
        return Kind::none;
    }
}

/// The steps of a check box and of a radio button alike: background, tag, caption. Neither kind goes
/// through the other's virtual step, so a client that replaces one leaves the other as it is.
void DrawTaggedButton(CTextButton& button, CDC* dc, const CRect& rect, UINT state)
{
    KqControls::FillSolid(dc->GetSafeHdc(), rect, button.GetBkClr());
    button.DrawTag(dc, rect, state);
    button.DrawTextW(dc, rect, state);
}

} // namespace

void KqTickStrokes(const CRect& square, KqTickStroke (&strokes)[3])
{
    const double h = square.bottom - square.top;
    const double w = square.right - square.left;
    const double t = square.top;
    const double l = square.left;
    for (int pass = 0; pass < kTickPasses; ++pass)
    {
        strokes[pass].p1 = {square.left + 2, static_cast<int>(h / 2.0 + t) + pass};
        strokes[pass].p2 = {static_cast<int>(w / 2.0 + l - 1.0), static_cast<int>(2 * (h / 3.0) + t) + pass};
        strokes[pass].p3 = {square.right - 2, static_cast<int>(h / 5.0 + t) + pass};
    }
}

IMPLEMENT_DYNAMIC(CTextButton, CButton)

BEGIN_MESSAGE_MAP(CTextButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CTextButton::CTextButton()
    : m_clrBk(kBackground), m_clrMainNormal(kMainNormal), m_clrMainHover(kMainHover),
      m_clrMainActive(kMainActive), m_clrMainEdge(kMainEdge), m_clrTextNormal(kText), m_clrTextHover(kText),
      m_clrTextActive(kText), m_clrCheckTag(kMainEdge), m_clrCheckTagBk(kBackground), m_nKind(0), m_nCheck(0),
      m_bHover(FALSE)
{
}

CTextButton::CTextButton(DWORD) : CTextButton() {}

void CTextButton::SetCheck(int check)
{
    m_nCheck = check;
    if (::IsWindow(m_hWnd))
        Invalidate(TRUE);
}

void CTextButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // Only the type bits name the kind, so that BS_MULTILINE, BS_NOTIFY and the like still draw.
    m_nKind = static_cast<int>(GetStyle() & BS_TYPEMASK);
    KqMakeOwnerDrawButton(m_hWnd);
}

bool CTextButton::IsCheckKind() const
{
    return KindOf(m_nKind) == Kind::check;
}

bool CTextButton::IsRadioKind() const
{
    return KindOf(m_nKind) == Kind::radio;
}

COLORREF CTextButton::StateColour(UINT state, COLORREF normal, COLORREF hover, COLORREF active) const
{
    if (state & ODS_SELECTED)
        return active;
    return m_bHover ? hover : normal;
}

void CTextButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect = lpDrawItemStruct->rcItem;
    const UINT state = lpDrawItemStruct->itemState;
    switch (KindOf(m_nKind))
    {
    case Kind::push:
        DrawPushButton(dc, rect, state);
        break;
    case Kind::check:
        DrawCheckBox(dc, rect, state);
        break;
    case Kind::radio:
        DrawRadioButton(dc, rect, state);
        break;
    case Kind::none:
        CButton::DrawItem(lpDrawItemStruct);
        break;
    }
}

void CTextButton::DrawPushButton(CDC* dc, const CRect& rect, UINT state)
{
    const HDC hdc = dc->GetSafeHdc();
    KqControls::FillSolid(hdc, rect, m_clrBk);
    {
        COwnedGdi pen(::CreatePen(PS_INSIDEFRAME, 1, m_clrMainEdge));
        COwnedGdi brush(
            ::CreateSolidBrush(StateColour(state, m_clrMainNormal, m_clrMainHover, m_clrMainActive)));
        CSelectedGdi selectedPen(hdc, pen.Get());
        CSelectedGdi selectedBrush(hdc, brush.Get());
        ::RoundRect(hdc, rect.left, rect.top, rect.right, rect.bottom, kCornerEllipse, kCornerEllipse);
    }
    DrawTextW(dc, rect, state);
}

void CTextButton::DrawCheckBox(CDC* dc, const CRect& rect, UINT state)
{
    DrawTaggedButton(*this, dc, rect, state);
}

void CTextButton::DrawRadioButton(CDC* dc, const CRect& rect, UINT state)
{
    DrawTaggedButton(*this, dc, rect, state);
}

CRect CTextButton::GetTagRect(CDC* dc, const CRect& rect)
{
    SIZE extent{};
    ::GetTextExtentPoint32W(dc->GetSafeHdc(), L"KQS", 3, &extent);
    const int side = extent.cy;
    const int left = rect.left + 1;
    const int top = (rect.Height() - side) / 2;
    return CRect(left, top, left + side, top + side);
}

void CTextButton::DrawTag(CDC* dc, const CRect& rect, UINT)
{
    const HDC hdc = dc->GetSafeHdc();
    const CRect square = GetTagRect(dc, rect);
    COwnedGdi pen(::CreatePen(PS_INSIDEFRAME, 1, m_clrMainEdge));
    CSelectedGdi selectedPen(hdc, pen.Get());
    if (IsCheckKind())
    {
        COwnedGdi brush(::CreateSolidBrush(m_clrBk));
        CSelectedGdi selectedBrush(hdc, brush.Get());
        ::Rectangle(hdc, square.left, square.top, square.right, square.bottom);
        if (m_nCheck)
        {
            KqTickStroke strokes[kTickPasses];
            KqTickStrokes(square, strokes);
            for (const KqTickStroke& stroke : strokes)
            {
                ::MoveToEx(hdc, stroke.p1.x, stroke.p1.y, nullptr);
                ::LineTo(hdc, stroke.p2.x, stroke.p2.y);
                ::LineTo(hdc, stroke.p3.x, stroke.p3.y);
            }
        }
    }
    else if (IsRadioKind())
    {
        COwnedGdi circle(::CreateSolidBrush(m_clrCheckTagBk));
        CSelectedGdi selectedCircle(hdc, circle.Get());
        ::Ellipse(hdc, square.left, square.top, square.right, square.bottom);
        if (m_nCheck)
        {
            COwnedGdi dot(::CreateSolidBrush(m_clrCheckTag));
            CSelectedGdi selectedDot(hdc, dot.Get());
            ::Ellipse(hdc, square.left + kRadioDotInset, square.top + kRadioDotInset,
                      square.right - kRadioDotInset, square.bottom - kRadioDotInset);
        }
    }
}

void CTextButton::DrawTextW(CDC* dc, const CRect& rect, UINT state)
{
    const HDC hdc = dc->GetSafeHdc();
    CString caption;
    GetWindowText(caption);
    SIZE extent{};
    ::GetTextExtentPoint32W(hdc, caption.GetString(), caption.GetLength(), &extent);
    int x = (rect.Width() - extent.cx) / 2;
    const int y = (rect.Height() - extent.cy) / 2;
    if (IsCheckKind() || IsRadioKind())
        x = GetTagRect(dc, rect).right + kCaptionGap;
    KqGdi::CTextLook look(hdc, StateColour(state, m_clrTextNormal, m_clrTextHover, m_clrTextActive),
                          TRANSPARENT);
    ::TextOutW(hdc, x, y, caption.GetString(), caption.GetLength());
}

void CTextButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    CButton::OnLButtonDown(nFlags, point);
    if (IsCheckKind())
        SetCheck(m_nCheck ? 0 : 1);
    else if (IsRadioKind() && !m_nCheck)
        SetCheck(1);
}

void CTextButton::OnMouseMove(UINT nFlags, CPoint point)
{
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, m_hWnd, kHoverTimeMs};
    ::TrackMouseEvent(&track);
    CButton::OnMouseMove(nFlags, point);
}

void CTextButton::OnMouseHover(UINT, CPoint)
{
    if (!m_bHover)
    {
        m_bHover = TRUE;
        Invalidate(TRUE);
    }
}

void CTextButton::OnMouseLeave()
{
    if (m_bHover)
    {
        m_bHover = FALSE;
        Invalidate(TRUE);
    }
}

BOOL CTextButton::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}
