// A slim reader/writer lock and its two scope guards, for the DLL's own tables.
#pragma once

#include <windows.h>

class CSrwLock
{
public:
    CSrwLock() = default;
    CSrwLock(const CSrwLock&) = delete;
    CSrwLock& operator=(const CSrwLock&) = delete;
    SRWLOCK* Get() { return &m_lock; }

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
};

/// Holds the lock exclusively for its scope.
class CSrwWriteGuard
{
public:
    explicit CSrwWriteGuard(CSrwLock& lock) : m_lock(lock) { AcquireSRWLockExclusive(m_lock.Get()); }
    ~CSrwWriteGuard() { ReleaseSRWLockExclusive(m_lock.Get()); }
    CSrwWriteGuard(const CSrwWriteGuard&) = delete;
    CSrwWriteGuard& operator=(const CSrwWriteGuard&) = delete;

private:
    CSrwLock& m_lock;
};

/// Holds the lock shared for its scope.
class CSrwReadGuard
{
public:
    explicit CSrwReadGuard(CSrwLock& lock) : m_lock(lock) { AcquireSRWLockShared(m_lock.Get()); }
    ~CSrwReadGuard() { ReleaseSRWLockShared(m_lock.Get()); }
    CSrwReadGuard(const CSrwReadGuard&) = delete;
    CSrwReadGuard& operator=(const CSrwReadGuard&) = delete;

private:
    CSrwLock& m_lock;
};
