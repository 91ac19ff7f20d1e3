/*
 * Ties a dialog's window messages to its pane tree: the tree sets the smallest and largest window
 * size, and a new size lays the tree out again. An optional grip is a bitmap control that OnSize
 * keeps in the bottom-right corner. With a section, the placement is loaded when the dialog opens
 * and saved before its window goes.
 */
#include "DialogMgr.h"

#include "LayoutMinMaxInternal.h"

#include <cstdlib>

namespace
{
constexpr UINT kGripperId = 0xFFFF;
constexpr int kGripperBox = 24;
/// The system's size-grip bitmap (OBM_SIZE).
constexpr UINT kSizeGripBitmap = 32766;
} // namespace

IMPLEMENT_DYNAMIC(CDialogMgr, CDialog_Common)

BEGIN_MESSAGE_MAP(CDialogMgr, CDialog_Common)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void KqFillMinMaxFromTree(MINMAXINFO* lpMMI, const CSize& minimum, const CSize& maximum)
{
    lpMMI->ptMinTrackSize = CPoint(minimum.cx, minimum.cy);
    // A maximum of -1 leaves the system's value for that axis. With minimum 200 x 100 and maximum
    // 600 x -1, the width is held to 200..600 and the height only to at least 100.
    if (maximum.cx != -1)
        lpMMI->ptMaxTrackSize.x = lpMMI->ptMaxSize.x = maximum.cx;
    if (maximum.cy != -1)
        lpMMI->ptMaxTrackSize.y = lpMMI->ptMaxSize.y = maximum.cy;
}

CDialogMgr::CDialogMgr(UINT nIDTemplate, CWnd* pParent, LPCTSTR lpszSection, bool bGripper)
    : CDialog_Common(nIDTemplate, pParent), CLayoutMgr(this), m_bGripper(bGripper)
{
    if (lpszSection != nullptr)
        m_strSection = lpszSection;
}

CDialogMgr::~CDialogMgr()
{
    // A tree stored while the window never existed would otherwise be lost.
    FreeTree();
}

BOOL CDialogMgr::OnInitDialog()
{
    // The same object may show its dialog again (DoModal twice, a modeless dialog reopened): each
    // window saves its placement and frees its tree once.
    m_bLayoutReleased = false;
    CDialog_Common::OnInitDialog();
    // The placement comes before the grip, so that the grip is put in the corner of the restored
    // client area.
    if (!m_strSection.IsEmpty())
        Load(m_strSection);
    if (m_bGripper)
        CreateGripper();
    return TRUE;
}

void CDialogMgr::CreateGripper()
{
    if (!m_bmpGripper.Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(kSizeGripBitmap))))
        return;
    CRect client;
    GetClientRect(&client);
    const CRect box(client.right - kGripperBox, client.bottom - kGripperBox, client.right, client.bottom);
    if (!m_StatGripper.Create(L"", WS_CHILD | SS_BITMAP, box, this, kGripperId))
        return;
    m_StatGripper.SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_bmpGripper.m_hObject));
    WINDOWPLACEMENT placement{};
    if (!m_StatGripper.GetWindowPlacement(&placement))
        return;
    CRect& normal = *reinterpret_cast<CRect*>(&placement.rcNormalPosition);
    // An SS_BITMAP control takes the size of its image, so the box may no longer end at the
    // corner: if it becomes 16 wide in a client 300 wide, it spans 276 to 292 and is moved right
    // by 8.
    normal.OffsetRect(client.right - normal.right, client.bottom - normal.bottom);
    m_StatGripper.SetWindowPlacement(&placement);
    m_StatGripper.ShowWindow(SW_SHOW);
    ::SetWindowPos(m_StatGripper.GetSafeHwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDialogMgr::OnSize(UINT nType, int cx, int cy)
{
    CDialog_Common::OnSize(nType, cx, cy);
    // A minimized window reports 0 by 0; the panes then keep their last layout.
    if (std::abs(cx) + std::abs(cy) <= 0)
        return;
    if (::IsWindow(m_StatGripper.GetSafeHwnd()))
    {
        CRect grip, client;
        m_StatGripper.GetWindowRect(&grip);
        GetClientRect(&client);
        ::SetWindowPos(m_StatGripper.GetSafeHwnd(), HWND_BOTTOM, client.right - grip.Width(),
                       client.bottom - grip.Height(), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    UpdateLayout();
}

void CDialogMgr::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    if (m_pRootPane == nullptr || !::IsWindow(m_hWnd))
        return;
    CSize minimum, maximum;
    WindowLimits(minimum, maximum);
    KqFillMinMaxFromTree(lpMMI, minimum, maximum);
}

CRect CDialogMgr::GetRect()
{
    CRect rc;
    GetClientRect(&rc);
    if (m_bGripper && ::IsWindow(m_StatGripper.GetSafeHwnd()))
    {
        CRect grip;
        m_StatGripper.GetWindowRect(&grip);
        // A grip 16 high with a border of 5 raises the bottom by 11: the border counts towards the
        // room for the grip.
        rc.bottom -= grip.Height() - m_sizeRootBorders.cy;
    }
    return rc;
}

void CDialogMgr::ReleaseLayout()
{
    // DestroyWindow comes here first, and the WM_DESTROY that it causes comes here again through
    // OnDestroy.
    if (m_bLayoutReleased)
        return;
    m_bLayoutReleased = true;
    if (!m_strSection.IsEmpty() && ::IsWindow(m_hWnd))
        Save(m_strSection);
    FreeTree();
}

BOOL CDialogMgr::DestroyWindow()
{
    ReleaseLayout();
    return CDialog_Common::DestroyWindow();
}

void CDialogMgr::OnDestroy()
{
    // Reached also when the parent destroys the dialog without calling DestroyWindow.
    ReleaseLayout();
    CDialog_Common::OnDestroy();
}
