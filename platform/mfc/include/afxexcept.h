// The framework's exceptions. They are thrown as pointers to heap objects (throw new CFileException(...))
// and caught as pointers (catch (CException* e)); the catcher frees one with e->Delete().
#pragma once
#include "afxobject.h"
#include "afxstr.h"

/// The base of the framework's exceptions: a message for people and the way it is freed.
class AFX_CORE_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException();
    /// bAutoDelete FALSE marks an object that Delete leaves alone (a static or stack object).
    explicit CException(BOOL bAutoDelete);
    virtual ~CException() = 0;

    /// Frees the object when it was made on the heap (auto-delete on); otherwise does nothing.
    void Delete();

    /// Copies the message, with its terminating zero, into buffer; FALSE, with an empty buffer, when
    /// there is no message. The help context, when asked for, is set to 0 unless a class knows one.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr);
    /// The same, for a const object: it calls the overload above, so overriding that one is enough.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const;
    /// Shows the message in a message box (or the string resource messageId when there is none) and
    /// returns the box's result.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0);

    BOOL m_bAutoDelete;
};

/// An exception whose message is fixed by its class.
class AFX_CORE_API CSimpleException : public CException
{
    DECLARE_DYNAMIC(CSimpleException)
public:
    CSimpleException() = default;
    explicit CSimpleException(BOOL bAutoDelete) : CException(bAutoDelete) {}
    ~CSimpleException() override;

    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) override;
    using CException::GetErrorMessage;

protected:
    /// The class's message.
    virtual LPCTSTR SimpleMessage() const;
};

/// Memory ran out. AfxThrowMemoryException throws one preallocated object, which Delete leaves alone.
class AFX_CORE_API CMemoryException : public CSimpleException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() = default;
    explicit CMemoryException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
    ~CMemoryException() override;

protected:
    LPCTSTR SimpleMessage() const override;
};

/// An operation that the object does not support.
class AFX_CORE_API CNotSupportedException : public CSimpleException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException() = default;
    explicit CNotSupportedException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
    ~CNotSupportedException() override;

protected:
    LPCTSTR SimpleMessage() const override;
};

/// An argument outside what the operation accepts.
class AFX_CORE_API CInvalidArgException : public CSimpleException
{
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException() = default;
    explicit CInvalidArgException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
    ~CInvalidArgException() override;

protected:
    LPCTSTR SimpleMessage() const override;
};

/// The user has already been told (or chose to stop): catchers end the operation quietly.
class AFX_CORE_API CUserException : public CSimpleException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;
    explicit CUserException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
    ~CUserException() override;

protected:
    LPCTSTR SimpleMessage() const override;
};

/// The system could not provide a resource (a handle, a synchronisation object, a window).
class AFX_CORE_API CResourceException : public CSimpleException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() = default;
    explicit CResourceException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
    ~CResourceException() override;

protected:
    LPCTSTR SimpleMessage() const override;
};

/// A file operation failed: why (m_cause), the system's error code and the file's name.
class AFX_CORE_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);
    ~CFileException() override;

    /// The message names the cause and the file; TRUE unless the cause is none.
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) override;
    using CException::GetErrorMessage;

    /// The cause that a Win32 error code stands for (genericException for codes without one).
    static int PASCAL OsErrorToException(LONG osError);
    /// The cause that a C run-time errno value stands for.
    static int PASCAL ErrnoToException(int errnoValue);
    /// Throw a new CFileException for the Win32 error (nothing is thrown for ERROR_SUCCESS).
    static void PASCAL ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);
    static void PASCAL ThrowErrno(int errnoValue, LPCTSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] AFX_CORE_API void AFXAPI AfxThrowMemoryException();
[[noreturn]] AFX_CORE_API void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] AFX_CORE_API void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] AFX_CORE_API void AFXAPI AfxThrowUserException();
[[noreturn]] AFX_CORE_API void AFXAPI AfxThrowResourceException();
[[noreturn]] AFX_CORE_API void AFXAPI AfxThrowFileException(int cause, LONG osError = -1,
                                                            LPCTSTR fileName = nullptr);

/// Frees the exception caught by a CATCH block when the block ends, unless it was thrown on.
struct AfxExceptionLink
{
    CException* m_pException = nullptr;
    AfxExceptionLink() = default;
    AfxExceptionLink(const AfxExceptionLink&) = delete;
    AfxExceptionLink& operator=(const AfxExceptionLink&) = delete;
    ~AfxExceptionLink()
    {
        if (m_pException != nullptr)
            m_pException->Delete();
    }
};

// Exception blocks in the framework's macro style; a caught exception is freed at END_CATCH.
#define TRY                                                                                                  \
    {                                                                                                        \
        AfxExceptionLink _afxExceptionLink;                                                                  \
        try                                                                                                  \
        {
#define CATCH(class_name, e)                                                                                 \
    }                                                                                                        \
    catch (class_name * e)                                                                                   \
    {                                                                                                        \
        _afxExceptionLink.m_pException = e;
#define AND_CATCH(class_name, e) CATCH(class_name, e)
#define END_CATCH                                                                                            \
    }                                                                                                        \
    }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH_ALL END_CATCH
#define THROW(e) throw e
#define THROW_LAST()                                                                                         \
    do                                                                                                       \
    {                                                                                                        \
        _afxExceptionLink.m_pException = nullptr;                                                            \
        throw;                                                                                               \
    } while (0)
