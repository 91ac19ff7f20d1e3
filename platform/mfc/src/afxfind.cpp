// Searching folders with the system's find functions.
#include "afx.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace
{
WIN32_FIND_DATAW* Info(void* p)
{
    return static_cast<WIN32_FIND_DATAW*>(p);
}

// Stands in while there is no current match, so the getters return an empty name and zero
// attributes instead of following a null pointer.
const WIN32_FIND_DATAW kNoMatch = {};
} // namespace

CFileFind::CFileFind()
    : m_pFoundInfo(nullptr), m_pNextInfo(nullptr), m_hContext(nullptr), m_chDirSeparator(L'\\')
{
}

CFileFind::~CFileFind()
{
    Close();
}

// Returns the object to its just-constructed state. FindFile and the destructor both rely on it,
// and calling it twice does no harm because each pointer is cleared.
void CFileFind::Close()
{
    delete Info(m_pFoundInfo);
    delete Info(m_pNextInfo);
    m_pFoundInfo = nullptr;
    m_pNextInfo = nullptr;
    if (m_hContext != nullptr && m_hContext != INVALID_HANDLE_VALUE)
        FindClose(m_hContext);
    m_hContext = nullptr;
    m_strRoot.Empty();
}

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD)
{
    Close();
    const CString search = (pattern == nullptr || *pattern == L'\0') ? CString(L"*.*") : CString(pattern);
    WIN32_FIND_DATAW* next = new WIN32_FIND_DATAW;
    // Stored before the search starts, so that Close frees it if the search fails.
    m_pNextInfo = next;
    m_hContext = FindFirstFileW(search, next);
    if (m_hContext == INVALID_HANDLE_VALUE)
    {
        // Saved because the cleanup in Close may overwrite the thread's last error, which the
        // caller may want to read.
        const DWORD error = GetLastError();
        Close();
        SetLastError(error);
        return FALSE;
    }
    // The root is the folder part of the pattern, made absolute.
    wchar_t* namePart = nullptr;
    // The first call returns the size with its terminating zero, the second the length without it.
    // So n < needed means success, and anything else leaves the root empty.
    const DWORD needed = GetFullPathNameW(search, 0, nullptr, nullptr);
    CString full;
    if (needed > 0)
    {
        const DWORD n = GetFullPathNameW(search, needed, full.GetBuffer(static_cast<int>(needed)), &namePart);
        // For "C:\temp\*.txt" namePart points at the asterisk, so cut is 8 and "C:\temp\" is kept,
        // then trimmed to "C:\temp".
        const int cut =
            namePart != nullptr ? static_cast<int>(namePart - full.GetString()) : static_cast<int>(n);
        full.ReleaseBuffer(n < needed ? cut : 0);
    }
    full.TrimRight(L"\\/");
    // Trimming turns "C:\" into "C:", which would mean the drive's current folder, so the
    // backslash is put back.
    if (full.GetLength() == 2 && full[1] == L':')
        full += L'\\';
    m_strRoot = full;
    return TRUE;
}

// Runs one entry ahead: the entry read earlier becomes current and the following one is fetched.
// FALSE therefore means that nothing follows, while the current entry may still be valid. With
// files a and b, the first call makes a current and returns TRUE, the second makes b current and
// returns FALSE.
BOOL CFileFind::FindNextFile()
{
    if (m_hContext == nullptr || m_pNextInfo == nullptr)
        return FALSE;
    if (m_pFoundInfo == nullptr)
        m_pFoundInfo = new WIN32_FIND_DATAW;
    std::swap(m_pFoundInfo, m_pNextInfo);
    if (!::FindNextFileW(m_hContext, Info(m_pNextInfo)))
    {
        delete Info(m_pNextInfo);
        // With no entry waiting, later calls stop at the first test and b stays current.
        m_pNextInfo = nullptr;
        return FALSE;
    }
    return TRUE;
}

const WIN32_FIND_DATAW& CFileFind::Found() const
{
    return m_pFoundInfo != nullptr ? *Info(m_pFoundInfo) : kNoMatch;
}

CString CFileFind::GetFileName() const
{
    return CString(Found().cFileName);
}

CString CFileFind::GetFilePath() const
{
    CString path = m_strRoot;
    // A drive root such as "C:\" already ends in a separator and must not get a second one.
    if (!path.IsEmpty() && path[path.GetLength() - 1] != L'\\' && path[path.GetLength() - 1] != L'/')
        path += m_chDirSeparator;
    return path + Found().cFileName;
}

BOOL CFileFind::MatchesMask(DWORD mask) const
{
    // True when the entry has at least one of the mask's bits, not necessarily all of them.
    return m_pFoundInfo != nullptr && (Found().dwFileAttributes & mask) != 0;
}

BOOL CFileFind::IsDots() const
{
    const wchar_t* name = Found().cFileName;
    // Only "." and ".." qualify; a folder named ".git" fails at the second character.
    return IsDirectory() && name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}
