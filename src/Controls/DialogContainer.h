// A static control of a dialog turned into the host of a child dialog, which fills it and follows
// its size; and the base for such hosted pages, which Enter and Escape do not close.
#pragma once

#include <afxwin.h>

/// Owns the hosted dialog: it was made with new and recorded in the memory register by the client,
/// and is forgotten and deleted when it is replaced or released (RemoveDialog hands it back).
class AFX_EXT_CLASS CDialogContainer : public CStatic
{
public:
    CDialogContainer();
    ~CDialogContainer() override;

    /// Releases the current dialog (unless it is pDialog itself) and re-parents pDialog's window
    /// into the container. Sizing and showing is RecalLayout's.
    void SetDialog(CDialog* pDialog);
    /// Moves the hosted dialog onto the whole client area and shows it.
    void RecalLayout();
    /// Forgets, deletes (window and all) and drops the hosted dialog.
    void Release();
    CDialog* GetDialog() const { return m_pDialog; }
    /// The caller owns the dialog again.
    CDialog* RemoveDialog();

protected:
    void PreSubclassWindow() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CDialog* m_pDialog = nullptr;
};

/// A dialog whose OK and Cancel do nothing, for pages embedded in another window.
class AFX_EXT_CLASS COkCancelDialog : public CDialog
{
public:
    COkCancelDialog();
    COkCancelDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd);
    COkCancelDialog(UINT nIDTemplate, CWnd* pParentWnd);

protected:
    void OnOK() override;
    void OnCancel() override;
};
