// Binary files on Win32 handles.
#include "afx.h"
#include <iterator>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace
{
constexpr UINT kAccessMask = 0x0003;
constexpr UINT kShareMask = 0x0070;

struct FlagBits
{
    UINT flag;
    DWORD bits;
};

// Share modes by the share bits of the open flags; compatibility sharing is exclusive.
const FlagBits kShares[] = {
    {CFile::shareCompat, 0},
    {CFile::shareExclusive, 0},
    {CFile::shareDenyWrite, FILE_SHARE_READ},
    {CFile::shareDenyRead, FILE_SHARE_WRITE},
    {CFile::shareDenyNone, FILE_SHARE_READ | FILE_SHARE_WRITE},
};

const FlagBits kAccesses[] = {
    {CFile::modeRead, GENERIC_READ},
    {CFile::modeWrite, GENERIC_WRITE},
    {CFile::modeReadWrite, GENERIC_READ | GENERIC_WRITE},
};

const FlagBits kSystemFlags[] = {
    {CFile::osNoBuffer, FILE_FLAG_NO_BUFFERING},
    {CFile::osWriteThrough, FILE_FLAG_WRITE_THROUGH},
    {CFile::osRandomAccess, FILE_FLAG_RANDOM_ACCESS},
    {CFile::osSequentialScan, FILE_FLAG_SEQUENTIAL_SCAN},
};

template <size_t N> bool Lookup(const FlagBits (&table)[N], UINT flag, DWORD& bits)
{
    for (const FlagBits& entry : table)
    {
        if (entry.flag == flag)
        {
            bits = entry.bits;
            return true;
        }
    }
    return false;
}

const DWORD kSeekMethods[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};

CString FullPath(LPCTSTR name)
{
    CString full;
    const DWORD needed = GetFullPathNameW(name, 0, nullptr, nullptr);
    if (needed == 0)
        return CString(name);
    const DWORD n = GetFullPathNameW(name, needed, full.GetBuffer(static_cast<int>(needed)), nullptr);
    full.ReleaseBuffer(n < needed ? static_cast<int>(n) : 0);
    return full.IsEmpty() ? CString(name) : full;
}

CString NameOf(const CString& path)
{
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    const int colon = path.ReverseFind(L':');
    return path.Mid(std::max(slash, colon) + 1);
}

CString TitleOf(const CString& name)
{
    const int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Left(dot) : name;
}

[[noreturn]] void ThrowLastError(LPCTSTR fileName)
{
    const DWORD error = GetLastError();
    AfxThrowFileException(CFileException::OsErrorToException(static_cast<LONG>(error)),
                          static_cast<LONG>(error), fileName);
}

BYTE AttributeBits(DWORD attributes)
{
    // The CFile::Attribute bits are the low bits of the system's attributes.
    return static_cast<BYTE>(attributes & 0x3F);
}

/// The times, size and attributes of a status from what the system reports of a file.
void FillStatus(CFileStatus& status, const WIN32_FILE_ATTRIBUTE_DATA& info)
{
    status.m_ctime = CTime(info.ftCreationTime);
    status.m_atime = CTime(info.ftLastAccessTime);
    status.m_mtime = CTime(info.ftLastWriteTime);
    status.m_size = (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.m_attribute = AttributeBits(info.dwFileAttributes);
    status._m_padding = 0;
}
} // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    auto fail = [&](int cause, LONG osError)
    {
        if (error != nullptr)
        {
            error->m_cause = cause;
            error->m_lOsError = osError;
            error->m_strFileName = fileName;
        }
        return FALSE;
    };
    if (m_hFile != hFileNull)
        return fail(CFileException::genericException, ERROR_ALREADY_INITIALIZED);
    if (fileName == nullptr || *fileName == L'\0')
        return fail(CFileException::badPath, ERROR_INVALID_NAME);
    DWORD access = 0;
    DWORD share = 0;
    if (!Lookup(kAccesses, openFlags & kAccessMask, access) ||
        !Lookup(kShares, openFlags & kShareMask, share))
        return fail(CFileException::genericException, ERROR_INVALID_PARAMETER);
    DWORD disposition = OPEN_EXISTING;
    if (openFlags & modeCreate)
        disposition = (openFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    for (const FlagBits& entry : kSystemFlags)
    {
        if (openFlags & entry.flag)
            attributes |= entry.bits;
    }
    SECURITY_ATTRIBUTES security = {sizeof security, nullptr, (openFlags & modeNoInherit) ? FALSE : TRUE};

    const CString path = FullPath(fileName);
    HANDLE file = CreateFileW(path, access, share, &security, disposition, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        const LONG osError = static_cast<LONG>(GetLastError());
        return fail(CFileException::OsErrorToException(osError), osError);
    }
    m_hFile = file;
    m_bCloseOnDelete = TRUE;
    m_strFileName = path;
    return TRUE;
}

void CFile::CheckOpen() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count)
{
    CheckOpen();
    if (count == 0)
        return 0;
    if (buffer == nullptr)
        AfxThrowInvalidArgException();
    DWORD read = 0;
    if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
        ThrowLastError(m_strFileName);
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    CheckOpen();
    if (count == 0)
        return;
    if (buffer == nullptr)
        AfxThrowInvalidArgException();
    DWORD written = 0;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
        ThrowLastError(m_strFileName);
    if (written != count)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    CheckOpen();
    if (from >= std::size(kSeekMethods))
        AfxThrowInvalidArgException();
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    if (!SetFilePointerEx(m_hFile, distance, &position, kSeekMethods[from]))
        ThrowLastError(m_strFileName);
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    CheckOpen();
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError(m_strFileName);
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::Close()
{
    const HANDLE file = m_hFile;
    const CString name = m_strFileName;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (file != hFileNull && !CloseHandle(file))
        ThrowLastError(name);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull)
        CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

CString CFile::GetFileName() const
{
    return NameOf(m_strFileName);
}

CString CFile::GetFileTitle() const
{
    return TitleOf(GetFileName());
}

BOOL PASCAL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    if (fileName == nullptr || *fileName == L'\0')
        return FALSE;
    const CString full = FullPath(fileName);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (full.GetLength() >= _MAX_PATH || !GetFileAttributesExW(full, GetFileExInfoStandard, &data))
    {
        status.m_szFullName[0] = L'\0';
        return FALSE;
    }
    lstrcpynW(status.m_szFullName, full, _MAX_PATH);
    FillStatus(status, data);
    return TRUE;
}

void PASCAL CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (!MoveFileW(oldName, newName))
        ThrowLastError(oldName);
}

void PASCAL CFile::Remove(LPCTSTR fileName)
{
    if (!DeleteFileW(fileName))
        ThrowLastError(fileName);
}
