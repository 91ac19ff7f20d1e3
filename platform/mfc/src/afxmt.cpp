// Synchronisation objects and the scope lock.
#include "afxmt.h"

IMPLEMENT_DYNAMIC(CSyncObject, CObject)
IMPLEMENT_DYNAMIC(CSemaphore, CSyncObject)
IMPLEMENT_DYNAMIC(CMutex, CSyncObject)
IMPLEMENT_DYNAMIC(CEvent, CSyncObject)
IMPLEMENT_DYNAMIC(CCriticalSection, CSyncObject)

namespace
{
// Throws before the result is stored, so m_hObject is still null when the base destructor cleans
// up after a failed constructor.
HANDLE Checked(HANDLE object)
{
    if (object == nullptr)
        AfxThrowResourceException();
    return object;
}
} // namespace

CSyncObject::CSyncObject(LPCTSTR) : m_hObject(nullptr) {}

CSyncObject::~CSyncObject()
{
    // Stays null for a critical section, which has no kernel handle.
    if (m_hObject != nullptr)
        CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD timeout)
{
    const DWORD result = WaitForSingleObject(m_hObject, timeout);
    // An abandoned mutex was left by a thread that ended while owning it. The wait has still given
    // it to this thread, so it counts as locked and must be unlocked. Timeouts and errors give
    // FALSE.
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

// Kinds without a count ignore both arguments; the semaphore overrides this.
BOOL CSyncObject::Unlock(LONG, LPLONG)
{
    return Unlock();
}

CSemaphore::CSemaphore(LONG initialCount, LONG maxCount, LPCTSTR name, LPSECURITY_ATTRIBUTES attributes)
    : CSyncObject(name)
{
    if (maxCount < 1 || initialCount < 0 || initialCount > maxCount)
        AfxThrowInvalidArgException();
    m_hObject = Checked(CreateSemaphoreW(attributes, initialCount, maxCount, name));
}

CSemaphore::~CSemaphore() = default;

BOOL CSemaphore::Unlock()
{
    return Unlock(1, nullptr);
}

BOOL CSemaphore::Unlock(LONG count, LPLONG previousCount)
{
    // Fails and changes nothing if the count would pass the maximum: with 2 of 3 free, releasing 2
    // is refused.
    return ReleaseSemaphore(m_hObject, count, previousCount);
}

CMutex::CMutex(BOOL initiallyOwn, LPCTSTR name, LPSECURITY_ATTRIBUTES attributes) : CSyncObject(name)
{
    m_hObject = Checked(CreateMutexW(attributes, initiallyOwn, name));
}

CMutex::~CMutex() = default;

BOOL CMutex::Unlock()
{
    // Succeeds only on the thread that owns the mutex.
    return ReleaseMutex(m_hObject);
}

CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset, LPCTSTR name, LPSECURITY_ATTRIBUTES attributes)
    : CSyncObject(name)
{
    // The system takes manualReset before the initial state, the reverse of this constructor. For
    // an event, initiallyOwn means that it starts signalled.
    m_hObject = Checked(CreateEventW(attributes, manualReset, initiallyOwn, name));
}

CEvent::~CEvent() = default;

BOOL CEvent::SetEvent()
{
    return ::SetEvent(m_hObject);
}

BOOL CEvent::PulseEvent()
{
    return ::PulseEvent(m_hObject);
}

BOOL CEvent::ResetEvent()
{
    return ::ResetEvent(m_hObject);
}

BOOL CEvent::Unlock()
{
    // Unlocking an event signals it, so a CSingleLock that acquired one sets it again on release.
    return SetEvent();
}

CCriticalSection::CCriticalSection() : CSyncObject(nullptr)
{
    InitializeCriticalSection(&m_sect);
}

CCriticalSection::~CCriticalSection()
{
    DeleteCriticalSection(&m_sect);
}

BOOL CCriticalSection::Lock()
{
    EnterCriticalSection(&m_sect);
    return TRUE;
}

BOOL CCriticalSection::Lock(DWORD timeout)
{
    // A critical section cannot wait for a limited time, so any other timeout, even zero, throws.
    if (timeout != INFINITE)
        AfxThrowNotSupportedException();
    return Lock();
}

BOOL CCriticalSection::Unlock()
{
    LeaveCriticalSection(&m_sect);
    return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock)
    : m_pObject(object), m_hObject(object != nullptr ? object->m_hObject : nullptr), m_bAcquired(FALSE)
{
    if (object == nullptr)
        AfxThrowInvalidArgException();
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD timeout)
{
    // The lock does not nest: a second Lock takes nothing, and one Unlock releases it.
    if (m_bAcquired)
        return TRUE;
    m_bAcquired = m_pObject->Lock(timeout);
    return m_bAcquired;
}

BOOL CSingleLock::Unlock()
{
    // A failed release leaves the lock marked as held, and the result is then FALSE. Without
    // anything held the result is TRUE.
    if (m_bAcquired)
        m_bAcquired = !m_pObject->Unlock();
    return !m_bAcquired;
}

BOOL CSingleLock::Unlock(LONG count, LPLONG previousCount)
{
    if (m_bAcquired)
        m_bAcquired = !m_pObject->Unlock(count, previousCount);
    return !m_bAcquired;
}
