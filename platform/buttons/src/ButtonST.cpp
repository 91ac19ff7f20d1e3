// The icon push button.
#include "ButtonST.h"

namespace
{

constexpr int kPressedShift = 1;

// GetIconInfo creates bitmaps that the caller must delete, so both are freed before returning. An
// unreadable icon gives a 0 x 0 size, which SetIcon treats as an invalid resource.
CSize IconSize(HICON icon)
{
    ICONINFO info{};
    if (!icon || !::GetIconInfo(icon, &info))
        return CSize();
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    // An icon without a colour bitmap keeps its AND and XOR masks stacked in one bitmap of double
    // height: a 32 x 64 mask means a 32 x 32 icon.
    CSize size(bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2);
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask)
        ::DeleteObject(info.hbmMask);
    return size;
}

} // namespace

IMPLEMENT_DYNAMIC(CButtonST, CButton)

BEGIN_MESSAGE_MAP(CButtonST, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CButtonST::CButtonST() : m_hIconIn(nullptr), m_hIconOut(nullptr), m_bMouseOver(FALSE) {}

CButtonST::~CButtonST()
{
    FreeIcons();
}

// Each handle is nulled once destroyed, so the destructor can run this after SetIcon without
// destroying an icon twice.
void CButtonST::FreeIcons()
{
    for (HICON* icon : {&m_hIconIn, &m_hIconOut})
        if (*icon)
        {
            ::DestroyIcon(*icon);
            *icon = nullptr;
        }
    m_iconSize = CSize();
}

DWORD CButtonST::SetIcon(HICON hIconIn, HICON hIconOut)
{
    FreeIcons();
    if (hIconIn)
    {
        // Only the normal icon is measured; DrawItem centres the hover icon with the same size.
        m_iconSize = IconSize(hIconIn);
        if (m_iconSize.cx == 0)
        {
            ::DestroyIcon(hIconIn);
            if (hIconOut)
                ::DestroyIcon(hIconOut);
            return BTNST_INVALIDRESOURCE;
        }
        m_hIconIn = hIconIn;
        m_hIconOut = hIconOut;
    }
    if (::IsWindow(m_hWnd))
        Invalidate();
    return BTNST_OK;
}

void CButtonST::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // The type bits are cleared first because button types are values of one field, not separate
    // flags. Without BS_OWNERDRAW, DrawItem would not be called.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CButtonST::OnDrawBackground(CDC* pDC, const CRect& rect, BOOL, BOOL)
{
    ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_BTNFACE));
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect = lpDrawItemStruct->rcItem;
    const BOOL pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const BOOL disabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    // A disabled button gets neither the hover face nor the hover icon, even with the mouse over
    // it.
    const BOOL hovered = m_bMouseOver && !disabled;
    OnDrawBackground(dc, rect, hovered, pressed);

    CRect edge = rect;
    if (pressed)
        ::DrawEdge(dc->GetSafeHdc(), &edge, BDR_SUNKENOUTER, BF_RECT);
    else if (hovered || !(GetStyle() & BS_FLAT))
        ::DrawEdge(dc->GetSafeHdc(), &edge, BDR_RAISEDINNER, BF_RECT);

    const HICON icon = hovered && m_hIconOut ? m_hIconOut : m_hIconIn;
    if (!icon)
        return;
    // On a button 100 wide, a 32-pixel icon starts at (100 - 32) / 2 = 34, or at 35 while pressed.
    CPoint at(rect.left + (rect.Width() - m_iconSize.cx) / 2, rect.top + (rect.Height() - m_iconSize.cy) / 2);
    if (pressed)
        at.Offset(kPressedShift, kPressedShift);
    const UINT state = disabled ? DSS_DISABLED : DSS_NORMAL;
    ::DrawStateW(dc->GetSafeHdc(), nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, at.x, at.y,
                 m_iconSize.cx, m_iconSize.cy, DST_ICON | state);
}

void CButtonST::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bMouseOver)
    {
        m_bMouseOver = TRUE;
        // Windows reports a leave once per request, so tracking is asked for again on each entry;
        // OnMouseLeave clears the flag that permits this.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        Invalidate(FALSE);
    }
    CButton::OnMouseMove(nFlags, point);
}

void CButtonST::OnMouseLeave()
{
    m_bMouseOver = FALSE;
    Invalidate(FALSE);
}
