// The exceptions of automation: a failed OLE call and an error that an automation object described.
#include "afxdisp.h"

// Two exception types turn a failed automation call into text for the user. COleException carries
// a status code and asks the system for its wording, while COleDispatchException carries the
// description, help context and codes it was built with. Both GetErrorMessage methods store the
// help context before they look at the buffer, so a caller may pass no buffer just to learn it.
IMPLEMENT_DYNAMIC(COleException, CException)
IMPLEMENT_DYNAMIC(COleDispatchException, CException)

COleException::COleException() : m_sc(S_OK) {}

COleException::COleException(SCODE sc) : m_sc(sc) {}

COleException::~COleException() = default;

BOOL COleException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext)
{
    if (helpContext != nullptr)
        *helpContext = 0;
    // With maxChars at 0 there is no room even for a terminator, so nothing is written.
    if (buffer == nullptr || maxChars == 0)
        return FALSE;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        static_cast<DWORD>(m_sc), 0, buffer, maxChars, nullptr);
    // Zero means that the system has no text for the code or that the text did not fit. The number
    // is shown instead, padded to eight digits: code 5 reads 0x00000005.
    if (length == 0)
    {
        CString code;
        code.Format(L"OLE error 0x%08lX", static_cast<unsigned long>(m_sc));
        lstrcpynW(buffer, code.GetString(), static_cast<int>(maxChars));
        return TRUE;
    }
    // The system's text ends in a line break, which a message box does not want.
    for (DWORD end = length; end > 0 && (buffer[end - 1] == L'\r' || buffer[end - 1] == L'\n'); --end)
        buffer[end - 1] = L'\0';
    return TRUE;
}

COleDispatchException::COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode)
    : m_wCode(wCode), m_scError(0), m_strDescription(lpszDescription != nullptr ? lpszDescription : L""),
      m_dwHelpContext(nHelpID)
{
}

COleDispatchException::~COleDispatchException() = default;

BOOL COleDispatchException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext)
{
    if (helpContext != nullptr)
        *helpContext = m_dwHelpContext;
    if (buffer == nullptr || maxChars == 0)
        return FALSE;
    lstrcpynW(buffer, m_strDescription.GetString(), static_cast<int>(maxChars));
    // An empty description still leaves a terminated empty buffer, but FALSE tells the caller that
    // there is nothing to show.
    return !m_strDescription.IsEmpty();
}

void AFXAPI AfxThrowOleException(SCODE sc)
{
    // Thrown as a pointer to a heap object, so handlers catch COleException* and dispose of it
    // with Delete.
    throw new COleException(sc);
}
