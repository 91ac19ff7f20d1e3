// An MFC exception that carries a ready-made message and a caller's code, for failures that the catcher
// shows to the user unchanged.
#pragma once

#include <afx.h>

/// Thrown by pointer; the catcher calls Delete. A thrower may register the object with the memory register
/// after new: Delete unregisters it (an object never registered is accepted as well).
class AFX_EXT_CLASS CPropException : public CException
{
    DECLARE_DYNAMIC(CPropException)

public:
    CPropException();
    CPropException(CString message, UINT code);

    void GetErrorMessage(CString& message) const;
    /// Copies the message with its terminating zero and returns TRUE when it is shorter than maxChars;
    /// otherwise returns FALSE with the buffer untouched. The help context is not written.
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) override;
    using CException::GetErrorMessage;
    /// Shows the message text itself (an empty one too) in a message box of the given type.
    int ReportError(UINT type = MB_OK, UINT helpId = 0) override;

    /// Unregisters the object from the memory register, then destroys and frees it whatever its auto-delete
    /// flag says.
    void Delete();

private:
    CString m_strMessage;
    UINT m_nCode;
};
