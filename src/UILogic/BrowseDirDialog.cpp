// The folder browser.
#include "UILogic/BrowseDirDialog.h"

#include <windows.h>

#include <shlobj.h>

namespace
{

// Used by DoBrowse when m_strTitle is empty.
constexpr const wchar_t* kDefaultTitle = L"打开";
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS | BIF_NEWDIALOGSTYLE;

/// The shell's allocator and the item lists it gave, released on every way out.
class CShellMemory
{
public:
    CShellMemory() { ::SHGetMalloc(&m_malloc); }
    ~CShellMemory()
    {
        // Both lists are freed before the allocator that frees them is released. DoBrowse sets a
        // list only after IsReady, so m_malloc is not null whenever a list is set.
        for (LPITEMIDLIST list : {m_root, m_chosen})
            if (list)
                m_malloc->Free(list);
        if (m_malloc)
            m_malloc->Release();
    }
    // A copy would free the same lists and release the allocator a second time.
    CShellMemory(const CShellMemory&) = delete;
    CShellMemory& operator=(const CShellMemory&) = delete;

    bool IsReady() const { return m_malloc != nullptr; }
    LPITEMIDLIST m_root = nullptr;
    LPITEMIDLIST m_chosen = nullptr;

private:
    IMalloc* m_malloc = nullptr;
};

/// The root path as an item list, or false when the desktop cannot parse it.
bool ParseRoot(const CString& root, LPITEMIDLIST& list)
{
    IShellFolder* desktop = nullptr;
    if (FAILED(::SHGetDesktopFolder(&desktop)) || !desktop)
        return true; // without the desktop folder the whole namespace is shown
    ULONG eaten = 0;
    CString path = root;
    // ParseDisplayName takes a writable buffer, hence the local copy of the const root.
    const HRESULT parsed = desktop->ParseDisplayName(nullptr, nullptr, path.GetBuffer(path.GetLength() + 1),
                                                     &eaten, &list, nullptr);
    path.ReleaseBuffer();
    desktop->Release();
    return SUCCEEDED(parsed);
}

} // namespace

CBrowseDirDialog::CBrowseDirDialog() : m_nImage(0) {}

CBrowseDirDialog::~CBrowseDirDialog() = default;

int CBrowseDirDialog::DoBrowse()
{
    // Declared before the first return, so each later exit frees whatever lists were obtained by
    // then.
    CShellMemory memory;
    if (!memory.IsReady())
        return 0;
    if (!m_strRoot.IsEmpty() && !ParseRoot(m_strRoot, memory.m_root))
        return 0;

    BROWSEINFOW info{};
    info.hwndOwner = nullptr;
    info.pidlRoot = memory.m_root;
    wchar_t displayName[MAX_PATH] = {};
    info.pszDisplayName = displayName;
    // A named local, because info keeps a bare pointer to the text until SHBrowseForFolderW
    // returns.
    const CString title = m_strTitle.IsEmpty() ? CString(kDefaultTitle) : m_strTitle;
    info.lpszTitle = title.GetString();
    info.ulFlags = kBrowseFlags;
    info.lpfn = &CBrowseDirDialog::BrowseCallbackProc;
    // Comes back as the data argument of BrowseCallbackProc, which is static and has no object of
    // its own.
    info.lParam = reinterpret_cast<LPARAM>(this);

    memory.m_chosen = ::SHBrowseForFolderW(&info);
    if (!memory.m_chosen)
        return 0;
    m_nImage = info.iImage;
    wchar_t path[MAX_PATH] = {};
    if (!::SHGetPathFromIDListW(memory.m_chosen, path))
        return 0;
    m_strPath = path;
    return 1;
}

int CALLBACK CBrowseDirDialog::BrowseCallbackProc(HWND hwnd, UINT message, LPARAM, LPARAM data)
{
    const auto* self = reinterpret_cast<const CBrowseDirDialog*>(data);
    // The dialog can take a selection once it reports BFFM_INITIALIZED. TRUE says that the last
    // argument is a path and not an item list.
    if (message == BFFM_INITIALIZED && self && !self->m_strInitDir.IsEmpty())
        ::SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE,
                       reinterpret_cast<LPARAM>(self->m_strInitDir.GetString()));
    return 0;
}
