// The crash-report dialog: tells the user that the application failed and posts the report when asked.
#pragma once

#include <afxwin.h>

/// Built on the library's own template: create it while the resource handle points at the library.
/// The send button, Escape and the close box all post the report; when a post fails the dialog stays open
/// for another try, except that Escape and the close box then end it. m_bTerminate receives the state of
/// the check box "终止应用程序" (checked at first) whenever the dialog ends.
class AFX_EXT_CLASS CDialog_KQNetError : public CDialog
{
public:
    explicit CDialog_KQNetError(CWnd* pParent);

    CStatic m_iconStatic;
    int m_bTerminate;
    /// The host's information text, posted as the form field "LockCode".
    CString m_strInfo;
    /// The report zip, posted as the form's file.
    CString m_strZipPath;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    /// Posts the report and shows the outcome; true when the post succeeded.
    bool PostReport();
    void ReadTerminateBox();
    CString GetSoftVersion();

    /// Set by OnOK when the post failed, so that Escape and the close box can end the dialog after it.
    bool m_bPostFailed;
};
