// The exception classes and the functions that throw them.
#include "afx.h"
#include "afximpl.h"
#include <cerrno>
#include <iterator>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace
{
// The longest message that ReportError shows.
constexpr UINT kMaxReportChars = 1024;
const wchar_t kNoMessage[] = L"No error message is available.";

// Copies text, cut to fit, with its terminating zero.
void CopyCut(LPTSTR buffer, UINT maxChars, LPCTSTR text)
{
    if (buffer != nullptr && maxChars > 0)
        lstrcpynW(buffer, text, static_cast<int>(maxChars));
}
} // namespace

namespace AfxImpl
{
MessageBoxProc messageBox = nullptr;

int ShowMessage(LPCTSTR text, UINT type, UINT helpId)
{
    if (messageBox != nullptr)
        return messageBox(text, type, helpId);
    LPCTSTR title = AfxGetModuleState()->m_lpszCurrentAppName;
    return MessageBoxW(GetActiveWindow(), text, title != nullptr ? title : L"", type);
}
} // namespace AfxImpl

CException::CException() : m_bAutoDelete(TRUE) {}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

CException::~CException() = default;

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext)
{
    if (helpContext != nullptr)
        *helpContext = 0;
    CopyCut(buffer, maxChars, L"");
    return FALSE;
}

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext) const
{
    return const_cast<CException*>(this)->GetErrorMessage(buffer, maxChars, helpContext);
}

int CException::ReportError(UINT type, UINT messageId)
{
    wchar_t text[kMaxReportChars];
    UINT helpContext = 0;
    CString message;
    if (GetErrorMessage(text, kMaxReportChars, &helpContext))
        message = text;
    else if (messageId != 0)
        message.LoadString(messageId);
    if (message.IsEmpty())
        message = kNoMessage;
    return AfxImpl::ShowMessage(message, type, helpContext);
}

CSimpleException::~CSimpleException() = default;

BOOL CSimpleException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext)
{
    if (helpContext != nullptr)
        *helpContext = 0;
    CopyCut(buffer, maxChars, SimpleMessage());
    return buffer != nullptr && maxChars > 0;
}

LPCTSTR CSimpleException::SimpleMessage() const
{
    return L"An error occurred.";
}

CMemoryException::~CMemoryException() = default;
LPCTSTR CMemoryException::SimpleMessage() const
{
    return L"Out of memory.";
}

CNotSupportedException::~CNotSupportedException() = default;
LPCTSTR CNotSupportedException::SimpleMessage() const
{
    return L"The operation is not supported.";
}

CInvalidArgException::~CInvalidArgException() = default;
LPCTSTR CInvalidArgException::SimpleMessage() const
{
    return L"An argument is invalid.";
}

CUserException::~CUserException() = default;
LPCTSTR CUserException::SimpleMessage() const
{
    return L"The operation was stopped.";
}

CResourceException::~CResourceException() = default;
LPCTSTR CResourceException::SimpleMessage() const
{
    return L"The system could not provide a resource.";
}

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

CFileException::~CFileException() = default;

namespace
{
// Messages by cause, in the order of the causes; %s is the file's name.
const wchar_t* const kFileMessages[] = {
    L"",
    L"An error occurred while accessing %s.",
    L"%s was not found.",
    L"The path of %s is not valid.",
    L"Too many files are open to open %s.",
    L"Access to %s was denied.",
    L"An invalid file handle was used with %s.",
    L"The current folder cannot be removed (%s).",
    L"The folder is full: %s could not be created.",
    L"The position in %s could not be set.",
    L"A hardware error occurred while accessing %s.",
    L"%s is in use by another process.",
    L"A locked region of %s was accessed.",
    L"The disk is full: %s could not be written.",
    L"An attempt was made to read past the end of %s.",
};

struct CodeCause
{
    LONG code;
    int cause;
};

const CodeCause kOsCauses[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_BAD_NETPATH, CFileException::badPath},
    {ERROR_DIRECTORY, CFileException::badPath},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_NETWORK_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_CANNOT_MAKE, CFileException::directoryFull},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_CRC, CFileException::hardIO},
    {ERROR_READ_FAULT, CFileException::hardIO},
    {ERROR_WRITE_FAULT, CFileException::hardIO},
    {ERROR_GEN_FAILURE, CFileException::hardIO},
    {ERROR_NOT_READY, CFileException::hardIO},
    {ERROR_SECTOR_NOT_FOUND, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
};

const CodeCause kErrnoCauses[] = {
    {ENOENT, CFileException::fileNotFound}, {ENOTDIR, CFileException::badPath},
    {EINVAL, CFileException::badPath},      {EMFILE, CFileException::tooManyOpenFiles},
    {EACCES, CFileException::accessDenied}, {EEXIST, CFileException::accessDenied},
    {EBADF, CFileException::invalidFile},   {ENOSPC, CFileException::diskFull},
    {EIO, CFileException::hardIO},          {ESPIPE, CFileException::badSeek},
};

template <size_t N> int CauseOf(const CodeCause (&table)[N], LONG code)
{
    for (const CodeCause& entry : table)
    {
        if (entry.code == code)
            return entry.cause;
    }
    return CFileException::genericException;
}
} // namespace

BOOL CFileException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext)
{
    if (helpContext != nullptr)
        *helpContext = 0;
    if (m_cause <= none || m_cause >= static_cast<int>(std::size(kFileMessages)))
    {
        CopyCut(buffer, maxChars, L"");
        return FALSE;
    }
    CString message;
    message.Format(kFileMessages[m_cause],
                   m_strFileName.IsEmpty() ? L"an unnamed file" : m_strFileName.GetString());
    CopyCut(buffer, maxChars, message);
    return buffer != nullptr && maxChars > 0;
}

int PASCAL CFileException::OsErrorToException(LONG osError)
{
    return osError == ERROR_SUCCESS ? none : CauseOf(kOsCauses, osError);
}

int PASCAL CFileException::ErrnoToException(int errnoValue)
{
    return errnoValue == 0 ? none : CauseOf(kErrnoCauses, errnoValue);
}

void PASCAL CFileException::ThrowOsError(LONG osError, LPCTSTR fileName)
{
    if (osError != ERROR_SUCCESS)
        AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

void PASCAL CFileException::ThrowErrno(int errnoValue, LPCTSTR fileName)
{
    if (errnoValue != 0)
        throw new CFileException(ErrnoToException(errnoValue), _doserrno, fileName);
}

void AFXAPI AfxThrowMemoryException()
{
    // Preallocated: making a new object may itself fail when memory is short.
    static CMemoryException outOfMemory(FALSE);
    throw &outOfMemory;
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AFXAPI AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}

void AFXAPI AfxThrowResourceException()
{
    throw new CResourceException;
}

void AFXAPI AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}
