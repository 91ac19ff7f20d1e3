// A structured exception (hardware fault or system error) as an MFC exception object, and the translator
// that a thread installs to receive structured exceptions that way.
#pragma once

#include "SeTranslatorHook.h"

#include <afx.h>

/// Carries the code of a structured exception and the system's pointers to its record and processor
/// context, and describes it in words. Thrown by pointer by SeTranslator; the catcher calls Delete.
class AFX_EXT_CLASS CSeException : public CException
{
    DECLARE_DYNAMIC(CSeException)

public:
    CSeException(UINT code, EXCEPTION_POINTERS* pointers);
    CSeException(CSeException& other);

    UINT GetSeCode();
    /// Valid only while the exception is being handled (until the next structured exception on the thread).
    EXCEPTION_POINTERS* GetSePointers();
    /// The address of the faulting instruction.
    void* GetExceptionAddress();

    /// Destroys and frees the object, whatever its auto-delete flag says.
    void Delete();

    /// "Exception NAME (0xCODE) at address 0xADDRESS." for the known codes and TRUE; "Unknown exception." and
    /// FALSE for any other code. The address is printed with at least eight hexadecimal digits, all of them
    /// when it needs more. helpContext, when given, is set to 0.
    BOOL GetErrorMessage(CString& message, PUINT helpContext = nullptr);
    /// The same message, copied with its terminating zero when it fits in maxChars characters (TRUE, also
    /// for an unknown code); otherwise the buffer receives an empty text and the result is FALSE.
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) override;
    using CException::GetErrorMessage;
    /// Shows the message in a message box of the given type; helpId becomes the box's help context.
    int ReportError(UINT type = MB_OK, UINT helpId = 0) override;

private:
    CString Describe(BOOL* known) const;

    UINT m_nSeCode;
    EXCEPTION_POINTERS* m_pExcPointers;
};

/// The translator to install on each thread with _set_se_translator(SeTranslator): throws a new
/// CSeException for every structured exception of that thread.
[[noreturn]] AFX_EXT_API void SeTranslator(UINT code, EXCEPTION_POINTERS* pointers);
