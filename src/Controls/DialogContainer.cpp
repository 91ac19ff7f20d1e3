#include "DialogContainer.h"

#include <KqBaseCls/memory/KqRegisteredInternal.h>

namespace
{
constexpr const char* kContainerTag = ".\\Controls\\DialogContainer";
}

BEGIN_MESSAGE_MAP(CDialogContainer, CStatic)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CDialogContainer::CDialogContainer() = default;

CDialogContainer::~CDialogContainer()
{
    Release();
}

void CDialogContainer::SetDialog(CDialog* pDialog)
{
    if (pDialog == m_pDialog)
        return;
    Release();
    m_pDialog = pDialog;
    if (m_pDialog != nullptr && ::IsWindow(m_pDialog->GetSafeHwnd()))
        ::SetParent(m_pDialog->GetSafeHwnd(), m_hWnd);
}

void CDialogContainer::RecalLayout()
{
    if (m_pDialog == nullptr || !::IsWindow(m_pDialog->GetSafeHwnd()) || !::IsWindow(m_hWnd))
        return;
    CRect rc;
    GetClientRect(&rc);
    m_pDialog->MoveWindow(&rc, TRUE);
    m_pDialog->ShowWindow(SW_SHOW);
}

void CDialogContainer::Release()
{
    KqRegistered::Delete(m_pDialog, kContainerTag);
    m_pDialog = nullptr;
}

CDialog* CDialogContainer::RemoveDialog()
{
    CDialog* dialog = m_pDialog;
    m_pDialog = nullptr;
    return dialog;
}

void CDialogContainer::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    RecalLayout();
}

void CDialogContainer::PreSubclassWindow()
{
    RecalLayout();
    CStatic::PreSubclassWindow();
}

COkCancelDialog::COkCancelDialog() = default;
COkCancelDialog::COkCancelDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd)
{
}
COkCancelDialog::COkCancelDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

void COkCancelDialog::OnOK() {}
void COkCancelDialog::OnCancel() {}
