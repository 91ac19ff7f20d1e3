// Synchronisation objects on the system's kernel objects and critical sections, and the scope lock
// that holds one of them.
#pragma once
#include "afx.h"

/// A waitable object (m_hObject), or for CCriticalSection a critical section. A named object that
/// already exists is opened instead of created. Creation failure throws CResourceException*.
class AFX_CORE_API CSyncObject : public CObject
{
    DECLARE_DYNAMIC(CSyncObject)
public:
    explicit CSyncObject(LPCTSTR name);
    ~CSyncObject() override;
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;

    operator HANDLE() const { return m_hObject; }
    /// Waits up to timeout milliseconds; TRUE when the object was acquired (also when a mutex was
    /// abandoned by a thread that ended while holding it).
    virtual BOOL Lock(DWORD timeout = INFINITE);
    virtual BOOL Unlock() = 0;
    /// Releases count units of a semaphore; other objects ignore the count.
    virtual BOOL Unlock(LONG count, LPLONG previousCount = nullptr);

    HANDLE m_hObject;
};

/// A counting semaphore.
class AFX_CORE_API CSemaphore : public CSyncObject
{
    DECLARE_DYNAMIC(CSemaphore)
public:
    explicit CSemaphore(LONG initialCount = 1, LONG maxCount = 1, LPCTSTR name = nullptr,
                        LPSECURITY_ATTRIBUTES attributes = nullptr);
    ~CSemaphore() override;
    BOOL Unlock() override;
    BOOL Unlock(LONG count, LPLONG previousCount = nullptr) override;
};

/// A mutex, which other processes may open by name.
class AFX_CORE_API CMutex : public CSyncObject
{
    DECLARE_DYNAMIC(CMutex)
public:
    explicit CMutex(BOOL initiallyOwn = FALSE, LPCTSTR name = nullptr,
                    LPSECURITY_ATTRIBUTES attributes = nullptr);
    ~CMutex() override;
    BOOL Unlock() override;
};

/// An event, auto-reset unless manualReset is given.
class AFX_CORE_API CEvent : public CSyncObject
{
    DECLARE_DYNAMIC(CEvent)
public:
    explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE, LPCTSTR name = nullptr,
                    LPSECURITY_ATTRIBUTES attributes = nullptr);
    ~CEvent() override;
    BOOL SetEvent();
    BOOL PulseEvent();
    BOOL ResetEvent();
    /// The same as SetEvent.
    BOOL Unlock() override;
};

/// A critical section: recursive, within one process only. Lock with a finite timeout is not available
/// and throws CNotSupportedException*.
class AFX_CORE_API CCriticalSection : public CSyncObject
{
    DECLARE_DYNAMIC(CCriticalSection)
public:
    CCriticalSection();
    ~CCriticalSection() override;
    operator CRITICAL_SECTION*() { return &m_sect; }
    BOOL Lock();
    BOOL Lock(DWORD timeout) override;
    BOOL Unlock() override;

    CRITICAL_SECTION m_sect;
};

/// Holds one synchronisation object for a scope: the destructor releases it when it is held.
class AFX_CORE_API CSingleLock
{
public:
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock(DWORD timeout = INFINITE);
    BOOL Unlock();
    BOOL Unlock(LONG count, LPLONG previousCount = nullptr);
    BOOL IsLocked() const { return m_bAcquired; }

protected:
    CSyncObject* m_pObject;
    HANDLE m_hObject;
    BOOL m_bAcquired;
};
