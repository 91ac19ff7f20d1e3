/*
 * Connects a form view to its pane tree: a size change lays the tree out again, and the tree's
 * limits answer the request for the smallest and largest size.
 */
#include "FormViewMgr.h"

#include "LayoutMinMaxInternal.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFormViewMgr, CFormView)

BEGIN_MESSAGE_MAP(CFormViewMgr, CFormView)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CFormViewMgr::CFormViewMgr(UINT nIDTemplate, LPCTSTR lpszSection) : CFormView(nIDTemplate), CLayoutMgr(this)
{
    if (lpszSection != nullptr)
        m_strSection = lpszSection;
}

CFormViewMgr::~CFormViewMgr()
{
    FreeTree();
}

void CFormViewMgr::OnSize(UINT, int cx, int cy)
{
    // The whole area is always what is shown, so the view never scrolls.
    SetScrollSizes(MM_TEXT, CSize(cx, cy));
    if (std::abs(cx) + std::abs(cy) > 0)
        UpdateLayout();
}

void CFormViewMgr::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // Without a tree or a window, lpMMI is left as it came.
    if (m_pRootPane == nullptr || !::IsWindow(m_hWnd))
        return;
    CSize minimum, maximum;
    WindowLimits(minimum, maximum);
    KqFillMinMaxFromTree(lpMMI, minimum, maximum);
}
