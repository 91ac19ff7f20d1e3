#include "KQTabCtrl.h"

#include <algorithm>

namespace
{
/// Where the control's top-left corner goes in its parent.
const CPoint kControlOrigin(2, 3);
/// SetSize leaves this much of the parent's window size for its frame and buttons.
constexpr int kRefitRightTrim = 18;
constexpr int kRefitBottomTrim = 62;
constexpr int kParentRightPad = 2;
} // namespace

BEGIN_MESSAGE_MAP(CKQTabCtrl, CTabCtrl)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelchange)
END_MESSAGE_MAP()

CKQTabCtrl::CKQTabCtrl() = default;
CKQTabCtrl::~CKQTabCtrl() = default;

int CKQTabCtrl::AddPageTab(CDialog_Common* pDialog, CString strTitle)
{
    m_arrPages.Add(pDialog);
    m_arrTitles.Add(strTitle);
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(strTitle));
    const int index = static_cast<int>(m_arrTitles.GetSize() - 1);
    const LONG result = InsertItem(index, &item);
    return result == -1 ? -1 : index;
}

bool CKQTabCtrl::IsPage(INT_PTR index) const
{
    const CDialog_Common* page = m_arrPages[index];
    return page != nullptr && ::IsWindow(page->GetSafeHwnd());
}

void CKQTabCtrl::KeepPlacement(const CRect& display)
{
    m_nPageX = display.left;
    m_nPageY = display.top;
    m_nPageWidth = display.Width();
    m_nPageHeight = display.Height();
}

void CKQTabCtrl::InitTabCtrl()
{
    CSize largest(0, 0);
    for (INT_PTR i = 0; i < m_arrPages.GetSize(); ++i)
    {
        if (!IsPage(i))
            continue;
        CRect rc;
        m_arrPages[i]->GetWindowRect(&rc);
        largest.cx = std::max<LONG>(largest.cx, rc.Width());
        largest.cy = std::max<LONG>(largest.cy, rc.Height());
    }
    CRect rc(0, 0, largest.cx, largest.cy);
    AdjustRect(TRUE, &rc);
    rc.OffsetRect(kControlOrigin - rc.TopLeft());
    SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER);
    CRect display = rc;
    AdjustRect(FALSE, &display);
    KeepPlacement(display);
    if (CWnd* parent = GetParent())
        parent->SetWindowPos(
            nullptr, 0, 0, rc.right + kParentRightPad + 2 * ::GetSystemMetrics(SM_CXDLGFRAME),
            rc.bottom + 2 * ::GetSystemMetrics(SM_CYDLGFRAME) + ::GetSystemMetrics(SM_CYCAPTION),
            SWP_NOMOVE | SWP_NOZORDER);
    if (m_arrPages.GetSize() > 0)
        SetCurTabSel(0);
}

BOOL CKQTabCtrl::SetCurTabSel(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_arrPages.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < m_arrPages.GetSize(); ++i)
        if (i != nIndex && IsPage(i))
            m_arrPages[i]->ShowWindow(SW_HIDE);
    if (IsPage(nIndex))
        ::SetWindowPos(m_arrPages[nIndex]->GetSafeHwnd(), HWND_TOP, m_nPageX, m_nPageY, m_nPageWidth,
                       m_nPageHeight, SWP_SHOWWINDOW);
    SetCurSel(nIndex);
    return TRUE;
}

void CKQTabCtrl::SetSize()
{
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    CRect rc;
    parent->GetWindowRect(&rc);
    AdjustRect(TRUE, &rc);
    rc.OffsetRect(kControlOrigin - rc.TopLeft());
    rc.right -= kRefitRightTrim;
    rc.bottom -= kRefitBottomTrim;
    SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER);
    for (INT_PTR i = 0; i < m_arrPages.GetSize(); ++i)
    {
        if (!IsPage(i))
            continue;
        m_arrPages[i]->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER);
        m_arrPages[i]->SetSize();
    }
    // The selected page is put in the control's display area, below the tab headers.
    CRect display = rc;
    AdjustRect(FALSE, &display);
    KeepPlacement(display);
    if (m_arrPages.GetSize() > 0)
        SetCurTabSel(GetCurSel());
}

void CKQTabCtrl::Clear()
{
    m_arrPages.RemoveAll();
    m_arrTitles.RemoveAll();
    DeleteAllItems();
}

void CKQTabCtrl::OnSelchange(NMHDR*, LRESULT* pResult)
{
    SetCurTabSel(GetCurSel());
    *pResult = 0;
}
