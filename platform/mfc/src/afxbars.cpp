#include <afxext.h>

#include "afxwinstate.h"

// ---------------------------------------------------------------- CControlBar

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::~CControlBar()
{
    DestroyWindow();
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    return bHorz ? CSize(AFX_BAR_STRETCH, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, AFX_BAR_STRETCH);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode)
{
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

void CControlBar::DetachFromFrame()
{
    m_pDockSite = nullptr;
}

void CControlBar::OnDestroy()
{
    // A floating bar leaves an empty mini frame behind: it goes too, once this message is over.
    if (m_pMiniFrame != nullptr)
        ::PostMessage(m_pMiniFrame->GetSafeHwnd(), WM_CLOSE, 0, 0);
    m_pMiniFrame = nullptr;
    if (m_pDockSite != nullptr)
    {
        m_pDockSite->RemoveControlBar(this);
        m_pDockSite = nullptr;
    }
    CWnd::OnDestroy();
}

// ---------------------------------------------------------------- CDialogBar

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    if (m_hWnd != nullptr || pParentWnd == nullptr || !::IsWindow(pParentWnd->GetSafeHwnd()))
        return FALSE;
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATE dialog = AfxImpl::FindDialogTemplate(lpszTemplateName, &instance);
    if (dialog == nullptr || (AfxImpl::TemplateStyle(dialog) & WS_CHILD) == 0)
        return FALSE;
    m_dwStyle = nStyle & CBRS_ALIGN_ANY;
    AfxImpl::WindowCreation creation(this);
    if (!creation.Finish(
            ::CreateDialogIndirectParam(instance, dialog, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0)))
        return FALSE;
    SetDlgCtrlID(static_cast<int>(nID));
    CRect designed;
    GetWindowRect(&designed);
    m_sizeDefault = designed.Size();
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd))
    {
        m_pDockSite = frame;
        frame->AddControlBar(this);
        frame->RecalcLayout();
    }
    return TRUE;
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}
