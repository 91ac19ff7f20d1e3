// Scope lock over a caller's critical section; the calculator holds the process-wide calculator lock
// with it around each whole calculation.
#pragma once

#include <afx.h>

namespace kqcommon
{

/// Holds a critical section that the caller owns for the lifetime of a scope: entered by the constructor,
/// left by the destructor on every way out, exceptions included. Constructed with null, the object touches
/// no critical section.
class AFX_EXT_CLASS CKQSession_Lock
{
public:
    explicit CKQSession_Lock(CRITICAL_SECTION* section);
    virtual ~CKQSession_Lock();

    CKQSession_Lock(const CKQSession_Lock&) = delete;
    CKQSession_Lock& operator=(const CKQSession_Lock&) = delete;

private:
    CRITICAL_SECTION* m_pCriticalSection;
};

} // namespace kqcommon
