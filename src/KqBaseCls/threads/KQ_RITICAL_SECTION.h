// Scope lock over a caller's critical section, with a pair of members that re-enter and leave it again
// while the lock lives.
#pragma once

#include <afx.h>

/// Holds a critical section that the caller owns (initialised before and deleted after this object) for
/// the lifetime of a scope. Constructed with null, the object touches no critical section at all.
class AFX_EXT_CLASS CKQ_RITICAL_SECTION
{
public:
    /// Enters the section (blocking until it is free or already owned by this thread).
    explicit CKQ_RITICAL_SECTION(CRITICAL_SECTION* section);
    /// Leaves the section once, for the constructor's entry.
    virtual ~CKQ_RITICAL_SECTION();

    CKQ_RITICAL_SECTION(const CKQ_RITICAL_SECTION&) = delete;
    CKQ_RITICAL_SECTION& operator=(const CKQ_RITICAL_SECTION&) = delete;

    /// Enters the section once more; pair it with KQLeaveCriticalSection. Only for an object made with a
    /// section.
    void KQEnterCriticalSection();
    /// Leaves the section once, matching an earlier KQEnterCriticalSection.
    void KQLeaveCriticalSection();

private:
    CRITICAL_SECTION* m_pCriticalSection;
};
