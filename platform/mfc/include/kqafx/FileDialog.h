// The common file dialog in its Explorer style, as a framework dialog: the dialog object is bound to
// the hook's child dialog, whose parent is the dialog frame.
#pragma once

#include "Dialog.h"

#include <commdlg.h>

#include <string>

/// An open or save file dialog. The filter is the framework's "description|pattern|...|" text. The
/// object is bound to the Explorer child dialog while the dialog is shown, so that its message map,
/// OnInitDialog and OnInitDone run; GetParent() is then the frame that holds the standard controls.
class AFX_CORE_API CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    OPENFILENAMEW m_ofn;

    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    /// IDOK when a name was chosen, IDCANCEL when the user cancelled or the dialog failed. May be
    /// called again; each call starts from the name chosen before.
    INT_PTR DoModal() override;

    /// The chosen full path, and its parts: name with extension, extension without the dot, name
    /// without extension. Empty before a choice.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

protected:
    /// Called once the Explorer frame is complete (CDN_INITDONE).
    virtual void OnInitDone();

private:
    static UINT_PTR CALLBACK HookProc(HWND hChild, UINT message, WPARAM wParam, LPARAM lParam);

    BOOL m_bOpenFileDialog;
    std::wstring m_strFilter; // with its separators turned into zeros
    CString m_strDefExt;
    wchar_t m_szFileName[MAX_PATH * 4];
    wchar_t m_szFileTitle[MAX_PATH];
};
