#include "DialogBarMgr.h"

#include <algorithm>
#include <cstdlib>

namespace
{
/// How far inside its client area a floating bar lays out its tree.
constexpr int kFloatingInset = 4;
constexpr int kNoLimit = -1;
} // namespace

BEGIN_MESSAGE_MAP(CDialogBarMgr, CDialogBar)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialogBarMgr::CDialogBarMgr() : CLayoutMgr(this)
{
    m_sizeRootBorders = CSize(0, 0);
}

CDialogBarMgr::~CDialogBarMgr()
{
    // A tree stored while the window never existed would otherwise be lost.
    FreeTree();
}

int CDialogBarMgr::Initialize()
{
    return FALSE;
}

CSize CDialogBarMgr::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if (!m_bInitialized)
    {
        // Marked first, so that an Initialize that lays the frame out again does not come back here.
        m_bInitialized = true;
        Initialize();
    }
    const CSize base = CDialogBar::CalcDynamicLayout(nLength, dwMode);
    CSize minimum = base, maximum = base;
    if (m_pRootPane != nullptr && ::IsWindow(m_hWnd))
    {
        const CRect rc = GetRect();
        CRect window;
        GetWindowRect(&window);
        const CSize frame(window.Width() - rc.Width() + 2 * m_sizeRootBorders.cx,
                          window.Height() - rc.Height() + 2 * m_sizeRootBorders.cy);
        minimum = CSize(m_pRootPane->getMinConstrainHorz() + frame.cx,
                        m_pRootPane->getMinConstrainVert() + frame.cy);
        if (const int maxW = m_pRootPane->getMaxConstrainHorz(); maxW != kNoLimit)
            maximum.cx = maxW + frame.cx;
        if (const int maxH = m_pRootPane->getMaxConstrainVert(); maxH != kNoLimit)
            maximum.cy = maxH + frame.cy;
    }
    return CSize(std::max(minimum.cx, std::min(base.cx, maximum.cx)),
                 std::max(minimum.cy, std::min(base.cy, maximum.cy)));
}

CRect CDialogBarMgr::GetRect()
{
    CRect rc;
    GetClientRect(&rc);
    if (IsFloating())
        rc.DeflateRect(kFloatingInset, kFloatingInset);
    return rc;
}

void CDialogBarMgr::OnSize(UINT nType, int cx, int cy)
{
    CDialogBar::OnSize(nType, cx, cy);
    if (std::abs(cx) + std::abs(cy) > 0)
        UpdateLayout();
}

void CDialogBarMgr::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // The bar's size comes from CalcDynamicLayout; the system's limits stand.
    CDialogBar::OnGetMinMaxInfo(lpMMI);
}

void CDialogBarMgr::OnDestroy()
{
    // Reached however the window goes, also when its frame or mini frame is destroyed.
    FreeTree();
    CDialogBar::OnDestroy();
}
