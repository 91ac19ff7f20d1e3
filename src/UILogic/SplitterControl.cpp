#include "SplitterControl.h"

#include <KqBaseCls/memory/KqRegisteredInternal.h>

#include <algorithm>

namespace
{
constexpr const char* kSplitterTag = ".\\UILogic\\SplitterControl";
constexpr int kBarThickness = 5;
/// A vertical bar is re-centred at every move of a drag with this much room either side.
constexpr int kVerticalDragRange = 50;
constexpr COLORREF kLineColour = RGB(200, 200, 200);
constexpr COLORREF kFillColour = RGB(200, 220, 220);

HCURSOR g_hSplitterCursorV = nullptr;
HCURSOR g_hSplitterCursorH = nullptr;
} // namespace

BEGIN_MESSAGE_MAP(CSplitterControl, CStatic)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CSplitterControl::CSplitterControl() = default;
CSplitterControl::~CSplitterControl() = default;

void CSplitterControl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParent, UINT)
{
    CRect rc = rect;
    m_nType = rc.Width() < rc.Height() ? SPS_VERTICAL : SPS_HORIZONTAL;
    if (Vertical())
        rc.right = rc.left + kBarThickness;
    else
        rc.bottom = rc.top + kBarThickness;
    MoveWindow(&rc, TRUE);
    ModifyStyle(0, dwStyle | SS_NOTIFY);
    ::SetParent(m_hWnd, pParent != nullptr ? pParent->GetSafeHwnd() : nullptr);
    if (g_hSplitterCursorV == nullptr)
    {
        g_hSplitterCursorV = ::LoadCursor(nullptr, IDC_SIZEWE);
        g_hSplitterCursorH = ::LoadCursor(nullptr, IDC_SIZENS);
    }
    SetRange(0, 0, -1);
}

void CSplitterControl::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
}

int CSplitterControl::CentreInParent() const
{
    CRect rc;
    GetWindowRect(&rc);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&rc);
    return Vertical() ? (rc.left + rc.right) / 2 : (rc.top + rc.bottom) / 2;
}

void CSplitterControl::SetRange(int nSubtraction, int nAddition, int nRoot)
{
    if (nRoot < 0)
        nRoot = CentreInParent();
    m_nMin = nRoot - nSubtraction;
    m_nMax = nRoot + nAddition;
}

int CSplitterControl::SetStyle(int nStyle)
{
    const int previous = m_nType;
    m_nType = nStyle;
    return previous;
}

void CSplitterControl::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.Draw3dRect(&rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    rc.DeflateRect(1, 1);
    CPen pen(PS_SOLID, 1, kLineColour);
    CBrush brush(kFillColour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(&rc);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

BOOL CSplitterControl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT)
    {
        ::SetCursor(Vertical() ? g_hSplitterCursorV : g_hSplitterCursorH);
        return FALSE;
    }
    return CStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterControl::DrawLine(CDC* pDC, int, int)
{
    CRect rc;
    GetWindowRect(&rc);
    const int oldRop = pDC->SetROP2(R2_NOTXORPEN);
    CPen pen(PS_SOLID, 1, kLineColour);
    CPen* oldPen = pDC->SelectObject(&pen);
    for (int offset : {-1, 1})
        if (Vertical())
        {
            pDC->MoveTo(m_nX + offset, rc.top);
            pDC->LineTo(m_nX + offset, rc.bottom);
        }
        else
        {
            pDC->MoveTo(rc.left, m_nY + offset);
            pDC->LineTo(rc.right, m_nY + offset);
        }
    pDC->SelectObject(oldPen);
    pDC->SetROP2(oldRop);
}

void CSplitterControl::DrawTrackingLine()
{
    CWindowDC dc(nullptr);
    DrawLine(&dc, m_nX, m_nY);
}

void CSplitterControl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CStatic::OnLButtonDown(nFlags, point);
    m_bIsPressed = TRUE;
    SetCapture();
    CRect rc;
    GetWindowRect(&rc);
    m_nX = (rc.left + rc.right) / 2;
    m_nY = (rc.top + rc.bottom) / 2;
    m_nSavePos = Vertical() ? m_nX : m_nY;
    DrawTrackingLine();
}

void CSplitterControl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bIsPressed)
    {
        DrawTrackingLine();
        if (Vertical())
            SetRange(kVerticalDragRange, kVerticalDragRange, -1);
        CWnd* parent = GetParent();
        CPoint at = point;
        ClientToScreen(&at);
        if (parent != nullptr)
            parent->ScreenToClient(&at);
        at.x = std::clamp<LONG>(at.x, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
        at.y = std::clamp<LONG>(at.y, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
        if (parent != nullptr)
            parent->ClientToScreen(&at);
        m_nX = at.x;
        m_nY = at.y;
        DrawTrackingLine();
    }
    CStatic::OnMouseMove(nFlags, point);
}

void CSplitterControl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bIsPressed)
    {
        DrawTrackingLine();
        m_bIsPressed = FALSE;
        CWnd* owner = GetOwner();
        if (owner != nullptr && ::IsWindow(owner->GetSafeHwnd()))
        {
            CPoint at(m_nX, m_nY);
            owner->ScreenToClient(&at);
            MoveWindowTo(at);
            const int delta = (Vertical() ? m_nX : m_nY) - m_nSavePos;
            auto* notify = KqRegistered::New<SplitterNotify>(kSplitterTag, std::source_location::current());
            notify->hdr.hwndFrom = m_hWnd;
            notify->hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
            notify->hdr.code = SPLITTER_MOVED;
            notify->delta = delta;
            const LRESULT answer =
                owner->SendMessage(WM_NOTIFY, notify->hdr.idFrom, reinterpret_cast<LPARAM>(notify));
            if (answer == SPLITTER_REFUSED)
            {
                CRect rc;
                GetWindowRect(&rc);
                owner->ScreenToClient(&rc);
                const CPoint back((rc.left + rc.right) / 2 - (Vertical() ? delta : 0),
                                  (rc.top + rc.bottom) / 2 - (Vertical() ? 0 : delta));
                MoveWindowTo(back);
            }
            KqRegistered::Delete(notify, kSplitterTag);
        }
    }
    CStatic::OnLButtonUp(nFlags, point);
    ::ReleaseCapture();
}

void CSplitterControl::MoveWindowTo(CPoint pt)
{
    CWnd* parent = GetParent();
    if (parent == nullptr || !::IsWindow(parent->GetSafeHwnd()))
        return;
    CRect rc;
    GetWindowRect(&rc);
    parent->ScreenToClient(&rc);
    if (Vertical())
        rc.OffsetRect(pt.x - (rc.left + rc.right) / 2, 0);
    else
        rc.OffsetRect(0, pt.y - (rc.top + rc.bottom) / 2);
    MoveWindow(&rc, TRUE);
}

void CSplitterControl::MoveInParent(CWnd* pWnd, void (*change)(CRect&, int, DWORD), int amount, DWORD flag)
{
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    CWnd* parent = pWnd->GetParent();
    if (parent == nullptr || !::IsWindow(parent->GetSafeHwnd()))
        return;
    CRect rc;
    pWnd->GetWindowRect(&rc);
    parent->ScreenToClient(&rc);
    change(rc, amount, flag);
    pWnd->MoveWindow(&rc, TRUE);
}

void CSplitterControl::ChangeWidth(CWnd* pWnd, int dx, DWORD dwFlag)
{
    MoveInParent(
        pWnd,
        [](CRect& rc, int d, DWORD flag)
        {
            if (flag == CW_LEFTALIGN)
                rc.right += d;
            else if (flag == CW_RIGHTALIGN)
                rc.left -= d;
        },
        dx, dwFlag);
}

void CSplitterControl::ChangeHeight(CWnd* pWnd, int dy, DWORD dwFlag)
{
    MoveInParent(
        pWnd,
        [](CRect& rc, int d, DWORD flag)
        {
            if (flag == CW_TOPALIGN)
                rc.bottom += d;
            else if (flag == CW_BOTTOMALIGN)
                rc.top -= d;
        },
        dy, dwFlag);
}

void CSplitterControl::ChangePos(CWnd* pWnd, int dx, int dy)
{
    // The horizontal move is to the left: dx is how far the window's left neighbour shrank.
    MoveInParent(
        pWnd, [](CRect& rc, int d, DWORD down) { rc.OffsetRect(-d, static_cast<int>(down)); }, dx,
        static_cast<DWORD>(dy));
}
