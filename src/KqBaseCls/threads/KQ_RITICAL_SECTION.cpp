#include "KQ_RITICAL_SECTION.h"

CKQ_RITICAL_SECTION::CKQ_RITICAL_SECTION(CRITICAL_SECTION* section) : m_pCriticalSection(section)
{
    if (m_pCriticalSection)
        EnterCriticalSection(m_pCriticalSection);
}

CKQ_RITICAL_SECTION::~CKQ_RITICAL_SECTION()
{
    if (m_pCriticalSection)
        LeaveCriticalSection(m_pCriticalSection);
}

void CKQ_RITICAL_SECTION::KQEnterCriticalSection()
{
    EnterCriticalSection(m_pCriticalSection);
}

void CKQ_RITICAL_SECTION::KQLeaveCriticalSection()
{
    LeaveCriticalSection(m_pCriticalSection);
}
