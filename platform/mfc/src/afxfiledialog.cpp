// The Explorer-style file dialog bound to a framework dialog object.
#include <afxdlgs.h>

#include <cwchar>
#include <iterator>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_ofn{}, m_bOpenFileDialog(bOpenFileDialog), m_szFileName{}, m_szFileTitle{}
{
    // The dialog structure points into this object: its buffers, its strings and the object
    // itself. A copy made byte by byte would still point at the first object.
    m_pParentWnd = pParentWnd;
    m_ofn.lStructSize = sizeof(m_ofn);
    // The hook is what lets this class see the dialog's messages, so its flags are added whatever
    // the caller passes.
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = static_cast<DWORD>(std::size(m_szFileName));
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = static_cast<DWORD>(std::size(m_szFileTitle));
    m_ofn.lpfnHook = &CFileDialog::HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    m_ofn.hInstance = AfxGetResourceHandle();
    if (lpszDefExt)
    {
        // The extension is kept in a member because the system reads it through a bare pointer
        // when the dialog runs, after this constructor has returned.
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt.GetString();
    }
    // A name longer than the buffer is cut short and still ends in a zero.
    if (lpszFileName)
        wcsncpy_s(m_szFileName, lpszFileName, _TRUNCATE);
    if (lpszFilter)
    {
        m_strFilter = lpszFilter;
        // The system wants pairs separated by zeros and ended by two.
        for (wchar_t& c : m_strFilter)
            if (c == L'|')
                c = L'\0';
        // With the string's own terminator this makes the closing pair: "Text|*.txt" becomes Text,
        // zero, *.txt, zero, zero.
        m_strFilter.push_back(L'\0');
        m_ofn.lpstrFilter = m_strFilter.c_str();
    }
}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : ::GetActiveWindow();
    // Hook settings are written again here, so changes made to the structure after construction
    // cannot disconnect the hook.
    m_ofn.Flags |= OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpfnHook = &CFileDialog::HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    const BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    // HookProc may have attached this object to the dialog's window. The attachment must not
    // outlast the dialog, or a second DoModal would start with a stale handle.
    if (m_hWnd)
        Detach();
    // IDCANCEL also stands for a dialog that failed to open, since the system returns zero for
    // both.
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hChild, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        // At WM_INITDIALOG lParam is the structure itself, whereas in the notifications below it
        // is an OFNOTIFYW that points to the structure.
        auto* self = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData);
        if (!self->SubclassWindow(hChild))
            return FALSE;
        self->OnInitDialog();
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        const auto* notify = reinterpret_cast<const OFNOTIFYW*>(lParam);
        if (notify->hdr.code == CDN_INITDONE)
            if (auto* self = reinterpret_cast<CFileDialog*>(notify->lpOFN->lCustData))
                self->OnInitDone();
    }
    return FALSE;
}

void CFileDialog::OnInitDone() {}

CString CFileDialog::GetPathName() const
{
    // The buffer is both input and output: before DoModal it holds the suggested name, afterwards
    // the chosen path.
    return m_szFileName;
}

CString CFileDialog::GetFileName() const
{
    const CString path = GetPathName();
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? path : path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // Only the last dot counts: "a.tar.gz" gives "gz". A name without a dot gives an empty string.
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // The counterpart of GetFileExt: "a.tar.gz" gives "a.tar", and a name without a dot comes back
    // whole.
    return dot < 0 ? name : name.Left(dot);
}
