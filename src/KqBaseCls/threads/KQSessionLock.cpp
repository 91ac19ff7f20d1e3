#include "KQSessionLock.h"

namespace kqcommon
{

CKQSession_Lock::CKQSession_Lock(CRITICAL_SECTION* section) : m_pCriticalSection(section)
{
    if (m_pCriticalSection)
        EnterCriticalSection(m_pCriticalSection);
}

CKQSession_Lock::~CKQSession_Lock()
{
    if (m_pCriticalSection)
        LeaveCriticalSection(m_pCriticalSection);
}

} // namespace kqcommon
