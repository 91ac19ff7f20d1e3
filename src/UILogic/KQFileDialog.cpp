// The checked file dialog and its one-call wrapper.
#include "UILogic/KQFileDialog.h"

#include "KqBaseCls/files/KqMfcFunFiles.h"
#include "KqBaseCls/module/KqModuleInternal.h"
#include "KqBaseCls/text/KqMfcFunText.h"

#include <KqError.h>

#include <shlobj.h>
#include <shlwapi.h>

namespace
{

// Controls of the classic Explorer-style frame that the OK check reads.
constexpr int kChildDialogId = 0;
constexpr int kShellViewId = 0x461;
constexpr int kFileListId = 1;
constexpr int kNameBoxId = 0x47C;
constexpr UINT kErrorNumber = 1001;
constexpr const wchar_t* kExtensionRefused = L"文件名不能使用字符 .";
constexpr const wchar_t* kProjectFolder = L"\\工程库";
constexpr const wchar_t* kDefaultSubFolder = L"\\文件";
constexpr int kNotFound = -1;
constexpr int kRefused = -2;

/// The frame's procedure before the dialog subclassed it: one dialog at a time.
WNDPROC g_previousFrameProc = nullptr;

/// The shell's allocator for a scope.
class CShellAllocator
{
public:
    CShellAllocator() { ::SHGetMalloc(&m_malloc); }
    ~CShellAllocator()
    {
        if (m_malloc)
            m_malloc->Release();
    }
    CShellAllocator(const CShellAllocator&) = delete;
    CShellAllocator& operator=(const CShellAllocator&) = delete;
    IMalloc* Get() const { return m_malloc; }

private:
    IMalloc* m_malloc = nullptr;
};

CString ListItemText(HWND list, int index)
{
    wchar_t text[MAX_PATH] = {};
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    ::SendMessageW(list, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

} // namespace

IMPLEMENT_DYNAMIC(CKQFileDialog, CFileDialog)

BEGIN_MESSAGE_MAP(CKQFileDialog, CFileDialog)
END_MESSAGE_MAP()

CKQFileDialog::CKQFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                             LPCWSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd),
      m_bEnableCancel(TRUE), m_bCheckOK(FALSE)
{
}

BOOL CKQFileDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    if (CWnd* frame = GetParent())
        ::EnableWindow(::GetDlgItem(frame->GetSafeHwnd(), IDCANCEL), m_bEnableCancel);
    return TRUE;
}

void CKQFileDialog::OnInitDone()
{
    const HWND frame = ::GetParent(m_hWnd);
    g_previousFrameProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CKQFileDialog::FrameWndProc)));
}

LRESULT CALLBACK CKQFileDialog::FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = [&]
    { return ::CallWindowProcW(g_previousFrameProc, hwnd, message, wParam, lParam); };
    if (message != WM_COMMAND || HIWORD(wParam) != 0 || LOWORD(wParam) != IDOK)
        return previous();
    const wchar_t* step = L"1";
    try
    {
        CWnd* frame = CWnd::FromHandle(hwnd);
        step = L"2";
        auto* dialog =
            DYNAMIC_DOWNCAST(CKQFileDialog, CWnd::FromHandlePermanent(::GetDlgItem(hwnd, kChildDialogId)));
        if (!dialog || !dialog->m_bCheckOK)
            return previous();
        const HWND listWindow = ::GetDlgItem(::GetDlgItem(hwnd, kShellViewId), kFileListId);
        if (!listWindow)
            return previous();
        auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(listWindow));
        step = L"3";
        const HWND nameBox = ::GetDlgItem(hwnd, kNameBoxId);
        if (!nameBox)
            return previous();
        step = L"4";
        CString name;
        CWnd::FromHandle(nameBox)->GetWindowText(name);
        int index = kNotFound;
        if (!name.IsEmpty())
        {
            index = dialog->FindNameInList(list, name);
            if (index == kRefused)
                return 0;
            if (index == kNotFound)
                return previous();
        }
        step = L"5";
        if (index == kNotFound)
        {
            if (::SendMessageW(listWindow, LVM_GETSELECTEDCOUNT, 0, 0) != 1)
                return previous();
            index = static_cast<int>(
                ::SendMessageW(listWindow, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        }
        const CString path = dialog->GetItemPath(frame, list, index);
        if (path.Find(L'.') >= 0)
            return previous();
        step = L"6";
        dialog->m_strItemPath = path;
        dialog->m_strItemText = ListItemText(listWindow, index);
        ::MessageBoxW(hwnd, dialog->m_strFolderMsg.GetString(), nullptr, MB_OK);
        return 0;
    }
    catch (CException* error)
    {
        error->Delete();
    }
    catch (...)
    {
    }
    const CString line = CString(L"Error:CKQFileDialog打开文件出错,Step=") + step;
    KQERROR::PrintInfo(line.GetString(), kErrorNumber);
    return previous();
}

int CKQFileDialog::FindNameInList(CListCtrl* list, CString name)
{
    CStringArray parts;
    KqMfc::Fun::SplitCString(name, parts, L'.');
    if (parts.GetSize() > 1 && CString(L".") + parts[parts.GetSize() - 1] != m_strCheckExt)
    {
        ::MessageBoxW(::GetParent(m_hWnd), kExtensionRefused, nullptr, MB_OK);
        return kRefused;
    }
    const CString stem = parts.GetSize() > 0 ? parts[0] : name;
    const HWND listWindow = list->GetSafeHwnd();
    const int count = static_cast<int>(::SendMessageW(listWindow, LVM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
        if (ListItemText(listWindow, index) == stem)
            return index;
    return kNotFound;
}

CString CKQFileDialog::GetItemPath(CWnd* frame, CListCtrl* list, int index)
{
    const HWND frameWindow = frame->GetSafeHwnd();
    const int size = static_cast<int>(::SendMessageW(frameWindow, CDM_GETFOLDERIDLIST, 0, 0));
    CShellAllocator allocator;
    if (size <= 0 || !allocator.Get())
        return CString();
    auto* folderList = static_cast<LPITEMIDLIST>(allocator.Get()->Alloc(size));
    if (!folderList)
        return CString();
    CString path;
    ::SendMessageW(frameWindow, CDM_GETFOLDERIDLIST, size, reinterpret_cast<LPARAM>(folderList));
    IShellFolder* desktop = nullptr;
    if (SUCCEEDED(::SHGetDesktopFolder(&desktop)) && desktop)
    {
        IShellFolder* folder = nullptr;
        if (FAILED(desktop->BindToObject(folderList, nullptr, IID_IShellFolder,
                                         reinterpret_cast<void**>(&folder))) ||
            !folder)
        {
            folder = desktop;
            folder->AddRef();
        }
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = index;
        ::SendMessageW(list->GetSafeHwnd(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        STRRET name{};
        if (item.lParam && SUCCEEDED(folder->GetDisplayNameOf(reinterpret_cast<LPCITEMIDLIST>(item.lParam),
                                                              SHGDN_FORPARSING, &name)))
        {
            wchar_t buffer[MAX_PATH] = {};
            if (SUCCEEDED(
                    ::StrRetToBufW(&name, reinterpret_cast<LPCITEMIDLIST>(item.lParam), buffer, MAX_PATH)))
                path = buffer;
        }
        folder->Release();
        desktop->Release();
    }
    allocator.Get()->Free(folderList);
    return path;
}

CKQFileDialogEx::CKQFileDialogEx() : m_nFilterIndex(0) {}

CKQFileDialogEx::~CKQFileDialogEx() = default;

CString CKQFileDialogEx::DefaultFolder(const CString& sysDataPath)
{
    return sysDataPath + kProjectFolder + kDefaultSubFolder;
}

int CKQFileDialogEx::GetFilePath(FileDialogInfo info, CString& path, int extensionMode)
{
    CWnd* parent = info.hParent ? CWnd::FromHandle(info.hParent) : nullptr;
    CKQFileDialog dialog(info.bOpenFileDialog, info.strDefExt.GetString(), info.strFileName.GetString(),
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, info.lpszFilter, parent);
    dialog.m_ofn.lpstrTitle = info.strTitle.GetString();
    dialog.m_ofn.Flags |= OFN_EXPLORER;
    dialog.m_ofn.lStructSize = sizeof(OPENFILENAMEW);
    if (!info.strFolderMsg.IsEmpty())
    {
        dialog.m_strFolderMsg = info.strFolderMsg;
        dialog.m_bCheckOK = TRUE;
    }
    if (extensionMode == 0)
        dialog.m_strCheckExt = info.strDefExt;
    dialog.m_bEnableCancel = info.bEnableCancel;
    CString startFolder = info.strInitialDir;
    if (startFolder.IsEmpty())
    {
        startFolder = DefaultFolder(KqMfc::Fun::GetSysDataPath(g_hThisModule));
        ::CreateDirectoryW(startFolder.GetString(), nullptr);
    }
    dialog.m_ofn.lpstrInitialDir = startFolder.GetString();

    CStringArray excluded;
    KqMfc::Fun::SplitCString(info.strExcludeNames, excluded, L'|');
    for (;;)
    {
        if (dialog.DoModal() != IDOK)
            return 0;
        // A refused folder-like item is never a choice: only what the dialog itself accepted counts.
        const CString chosenPath = dialog.GetPathName();
        if (chosenPath.IsEmpty())
            continue;
        const CString title = dialog.GetFileTitle();
        const CString name = dialog.GetFileName();
        m_nFilterIndex = static_cast<int>(dialog.m_ofn.nFilterIndex);
        const CString extension = dialog.GetFileExt().IsEmpty() ? info.strDefExt : dialog.GetFileExt();
        bool refused = false;
        for (int i = 0; i < excluded.GetSize() && !refused; ++i)
            refused = !info.strExcludeNames.IsEmpty() && (excluded[i] == title || excluded[i] == name);
        if (refused)
            continue;
        m_strFileExt = extension;
        m_strFileTitle = title;
        path = chosenPath;
        return 1;
    }
}

int CKQFileDialogEx::GetFileTitle(CString& title)
{
    if (m_strFileTitle.IsEmpty())
        return 0;
    title = m_strFileTitle;
    return 1;
}

int CKQFileDialogEx::GetFileExt(CString& extension)
{
    if (m_strFileExt.IsEmpty())
        return 0;
    extension = m_strFileExt;
    return 1;
}
