// Searching folders with the system's find functions.
#include "afx.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace
{
WIN32_FIND_DATAW* Info(void* p)
{
    return static_cast<WIN32_FIND_DATAW*>(p);
}

const WIN32_FIND_DATAW kNoMatch = {};

BOOL Time(const WIN32_FIND_DATAW& data, const FILETIME WIN32_FIND_DATAW::*field, FILETIME* time)
{
    if (time == nullptr || data.cFileName[0] == L'\0')
        return FALSE;
    *time = data.*field;
    return TRUE;
}

BOOL Time(const WIN32_FIND_DATAW& data, const FILETIME WIN32_FIND_DATAW::*field, CTime& time)
{
    if (data.cFileName[0] == L'\0')
        return FALSE;
    time = CTime(data.*field);
    return TRUE;
}
} // namespace

CFileFind::CFileFind()
    : m_pFoundInfo(nullptr), m_pNextInfo(nullptr), m_hContext(nullptr), m_chDirSeparator(L'\\')
{
}

CFileFind::~CFileFind()
{
    Close();
}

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
    m_pNextInfo = next;
    m_hContext = FindFirstFileW(search, next);
    if (m_hContext == INVALID_HANDLE_VALUE)
    {
        const DWORD error = GetLastError();
        Close();
        SetLastError(error);
        return FALSE;
    }
    // The root is the folder part of the pattern, made absolute.
    wchar_t* namePart = nullptr;
    const DWORD needed = GetFullPathNameW(search, 0, nullptr, nullptr);
    CString full;
    if (needed > 0)
    {
        const DWORD n = GetFullPathNameW(search, needed, full.GetBuffer(static_cast<int>(needed)), &namePart);
        const int cut =
            namePart != nullptr ? static_cast<int>(namePart - full.GetString()) : static_cast<int>(n);
        full.ReleaseBuffer(n < needed ? cut : 0);
    }
    full.TrimRight(L"\\/");
    if (full.GetLength() == 2 && full[1] == L':')
        full += L'\\';
    m_strRoot = full;
    return TRUE;
}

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
        m_pNextInfo = nullptr;
        return FALSE;
    }
    return TRUE;
}

const WIN32_FIND_DATAW& CFileFind::Found() const
{
    return m_pFoundInfo != nullptr ? *Info(m_pFoundInfo) : kNoMatch;
}

ULONGLONG CFileFind::GetLength() const
{
    const WIN32_FIND_DATAW& data = Found();
    return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

CString CFileFind::GetFileName() const
{
    return CString(Found().cFileName);
}

CString CFileFind::GetFilePath() const
{
    CString path = m_strRoot;
    if (!path.IsEmpty() && path[path.GetLength() - 1] != L'\\' && path[path.GetLength() - 1] != L'/')
        path += m_chDirSeparator;
    return path + Found().cFileName;
}

CString CFileFind::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* time) const
{
    return Time(Found(), &WIN32_FIND_DATAW::ftLastWriteTime, time);
}
BOOL CFileFind::GetLastAccessTime(FILETIME* time) const
{
    return Time(Found(), &WIN32_FIND_DATAW::ftLastAccessTime, time);
}
BOOL CFileFind::GetCreationTime(FILETIME* time) const
{
    return Time(Found(), &WIN32_FIND_DATAW::ftCreationTime, time);
}
BOOL CFileFind::GetLastWriteTime(CTime& time) const
{
    return Time(Found(), &WIN32_FIND_DATAW::ftLastWriteTime, time);
}
BOOL CFileFind::GetLastAccessTime(CTime& time) const
{
    return Time(Found(), &WIN32_FIND_DATAW::ftLastAccessTime, time);
}
BOOL CFileFind::GetCreationTime(CTime& time) const
{
    return Time(Found(), &WIN32_FIND_DATAW::ftCreationTime, time);
}

BOOL CFileFind::MatchesMask(DWORD mask) const
{
    return m_pFoundInfo != nullptr && (Found().dwFileAttributes & mask) != 0;
}

BOOL CFileFind::IsDots() const
{
    const wchar_t* name = Found().cFileName;
    return IsDirectory() && name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}
