#include "PropException.h"

#include <KQMemoryManager.h>
#include <KqCast.h>

#include <afxwin.h>

IMPLEMENT_DYNAMIC(CPropException, CException)

namespace
{
/// The register's tag and line under which a thrown property exception is forgotten.
constexpr const char* kSourceTag = ".\\UILogic\\PropException.cpp";
constexpr int kDeleteLine = 55;
} // namespace

CPropException::CPropException() : m_nCode(0) {}

CPropException::CPropException(CString message, UINT code) : m_strMessage(message), m_nCode(code) {}

void CPropException::GetErrorMessage(CString& message) const
{
    message = m_strMessage;
}

BOOL CPropException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT)
{
    if (m_strMessage.GetLength() >= KqCast::ToInt(maxChars))
        return FALSE;
    lstrcpyn(buffer, m_strMessage, m_strMessage.GetLength() + 1);
    return TRUE;
}

int CPropException::ReportError(UINT type, UINT helpId)
{
    return AfxMessageBox(m_strMessage, type, helpId);
}

void CPropException::Delete()
{
    CKQMemoryManager::Instance()->RemoveMemoryInfo(this, kSourceTag, kDeleteLine);
    delete this;
}
