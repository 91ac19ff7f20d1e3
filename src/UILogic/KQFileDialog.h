// Asking the user for a file: a file dialog that can refuse wrong extensions and folder-like items at
// its OK button and can lock its Cancel button, and a one-call wrapper that also refuses listed names.
#pragma once

#include <afxcmn.h>
#include <afxdlgs.h>

/// The framework's file dialog with three additions: the frame's Cancel button can be disabled; with
/// m_bCheckOK set, pressing OK refuses a typed name whose extension is not m_strCheckExt (with "文件名不能
/// 使用字符 .") and a chosen item whose full path has no '.' (with m_strFolderMsg), keeping the dialog
/// open; and it is shown in the classic Explorer layout that the check reads. One such dialog at a time.
class AFX_EXT_CLASS CKQFileDialog : public CFileDialog
{
    DECLARE_DYNAMIC(CKQFileDialog)
public:
    explicit CKQFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt = nullptr, LPCWSTR lpszFileName = nullptr,
                           DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           LPCWSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    CString m_strCheckExt;  ///< the one extension, with its '.', that a typed name may carry
    BOOL m_bEnableCancel;   ///< whether the frame's Cancel button is enabled (TRUE after construction)
    CString m_strItemPath;  ///< full path of the last folder-like item the check refused
    CString m_strItemText;  ///< that item's list text
    BOOL m_bCheckOK;        ///< whether the OK check runs
    CString m_strFolderMsg; ///< shown when a folder-like item is refused

protected:
    BOOL OnInitDialog() override;
    void OnInitDone() override;

    /// The frame's procedure while the dialog is shown: runs the OK check, then the frame's own.
    static LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    /// The index of the list item whose text equals the name before its first '.'; -1 for none; -2 when
    /// the name's extension is refused (the message is already shown).
    int FindNameInList(CListCtrl* list, CString name);
    /// The parsing name (full path) of a list item of the frame's current folder; empty on failure.
    CString GetItemPath(CWnd* frame, CListCtrl* list, int index);

    DECLARE_MESSAGE_MAP()
};

/// One call that asks for a file name until the user picks an acceptable one or cancels.
class AFX_EXT_CLASS CKQFileDialogEx
{
public:
    struct FileDialogInfo
    {
        BOOL bOpenFileDialog = TRUE;
        int nReserved = 0;
        CString strFolderMsg; ///< not empty: the OK check runs and refuses folder-like items with it
        CString strTitle;
        CString strInitialDir; ///< empty: the library's default project folder (made when missing)
        LPCWSTR lpszFilter = nullptr;
        CString strDefExt;
        CString strExcludeNames; ///< names (titles or file names) that may not be chosen, '|' between
        BOOL bEnableCancel = TRUE;
        CString strFileName;
        HWND hParent = nullptr;
    };

    CKQFileDialogEx();
    virtual ~CKQFileDialogEx();
    CKQFileDialogEx(const CKQFileDialogEx&) = default;
    CKQFileDialogEx& operator=(const CKQFileDialogEx&) = default;

    /// 1 with the full path in `path` when a name was accepted; 0 when the user cancelled (path and the
    /// stored results are then unchanged). extensionMode 0 lets the OK check accept only the default
    /// extension; any other value accepts no '.' at all. An excluded name shows the dialog again.
    int GetFilePath(FileDialogInfo info, CString& path, int extensionMode);
    /// 0 when nothing is stored (nothing copied), else 1.
    int GetFileTitle(CString& title);
    int GetFileExt(CString& extension);
    /// The 1-based filter index of the last accepted choice.
    int GetSelComboIndex() const { return m_nFilterIndex; }

    /// The default start folder under a system-data folder: "<data>\工程库\文件".
    static CString DefaultFolder(const CString& sysDataPath);

private:
    CString m_strUnused1;
    CString m_strFileTitle;
    CString m_strFileExt;
    CString m_strUnused2;
    int m_nFilterIndex;
};
