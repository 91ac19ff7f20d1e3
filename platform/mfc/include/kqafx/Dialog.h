// Dialogs from templates (found through the resource chain), shown modal in the framework's own
// modal loop or modeless, with data exchange between members and controls.
#pragma once

#include "Wnd.h"

class CDataExchange;

/// A dialog box. Enter and Escape reach OnOK and OnCancel; messages of a modal dialog pass through
/// PreTranslateMessage of the focused control and its parents, as in the application's own loop.
class AFX_CORE_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    /// Creates the dialog modeless; FALSE when the template is missing (the object untouched) or when
    /// the window fails, which leaves the object as a failed CWnd::CreateEx does.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);
    /// Shows the dialog modal with its owner disabled; returns the value given to EndDialog, or -1
    /// when the template is missing or the dialog could not be created.
    virtual INT_PTR DoModal();
    /// Ends a modal dialog with nResult; hides a modeless one (destroy it with DestroyWindow).
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont* pFont);
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    /// Runs the modal loop until EndModalLoop or until the window is gone; returns the modal result.
    virtual int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    /// Calls DoDataExchange; FALSE (after the user was told) when a value failed validation.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    LPCTSTR m_lpszTemplateName = nullptr;
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;

    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void PreInitDialog() {}
    /// Loads the template from the resource chain; null when no module has it.
    LPCDLGTEMPLATE LoadTemplate(HINSTANCE* phInst) const;
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);
    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

/// The dialog procedure of framework dialogs: it calls OnInitDialog; a C++ exception stops here.
AFX_CORE_API INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

/// The context of one DoDataExchange pass: the direction and the control being exchanged.
class AFX_CORE_API CDataExchange
{
public:
    BOOL m_bSaveAndValidate; ///< TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;

    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }
    /// The control's handle; a missing control is a programming error reported by CNotSupportedException.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC) { return PrepareCtrl(nIDC); }
    /// Gives the focus back to the failing control and throws CUserException (UpdateData catches it).
    [[noreturn]] void Fail();
};

/// Subclasses the control nIDC with rControl on the first exchange (rControl must not yet be bound).
AFX_CORE_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
/// Text of the control to and from a string.
AFX_CORE_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
