// Picking a file-system folder with the shell's browse-for-folder dialog.
#pragma once

#include <afx.h>

/// Set the inputs, call DoBrowse, read the outputs.
class AFX_EXT_CLASS CBrowseDirDialog
{
public:
    CBrowseDirDialog();
    virtual ~CBrowseDirDialog();
    CBrowseDirDialog(const CBrowseDirDialog&) = default;
    CBrowseDirDialog& operator=(const CBrowseDirDialog&) = default;

    /// 1 when the user chose a folder whose file-system path could be read (then m_strPath and
    /// m_nImage hold it); 0 on a cancel, a root that cannot be parsed (no dialog is shown) or a choice
    /// without a file-system path.
    int DoBrowse();
    /// Selects m_strInitDir when the dialog opens; always 0.
    static int CALLBACK BrowseCallbackProc(HWND hwnd, UINT message, LPARAM param, LPARAM data);

    CString m_strPath;    ///< output: the chosen folder
    CString m_strRoot;    ///< input: root of the tree; empty for the whole namespace
    CString m_strInitDir; ///< input: folder selected at the start; empty for none
    CString m_strTitle;   ///< input: text above the tree; empty gives "打开"
    int m_nImage;         ///< output: the chosen folder's image index
};
