// Synchronisation objects through KqAfx.dll, with real threads.
#include <afxmt.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// One instance is used by all threads of a run. It lives on the stack of RunIncrements, which
// therefore must not return before they have ended.
struct Shared
{
    CSyncObject* lock;
    volatile long counter;
};

constexpr int kThreads = 4;
constexpr int kRounds = 2000;

// Thread body that reads, yields and writes back. Without the lock two threads could both read 5
// and both write 6, losing one update, so the final sum shows whether the lock excludes.
DWORD WINAPI Increment(void* p)
{
    Shared* shared = static_cast<Shared*>(p);
    for (int i = 0; i < kRounds; ++i)
    {
        // Locked at construction and released by the destructor at the end of every round, so the
        // other threads get their turn.
        CSingleLock hold(shared->lock, TRUE);
        const long seen = shared->counter;
        SwitchToThread(); // invite another thread in: only the lock keeps the update whole
        shared->counter = seen + 1;
    }
    return 0;
}

long RunIncrements(CSyncObject* lock)
{
    Shared shared = {lock, 0};
    std::vector<HANDLE> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.push_back(CreateThread(nullptr, 0, Increment, &shared, 0, nullptr));
    // Waits for all the threads, not just one: they still use `shared`, and the counter is final
    // only then.
    WaitForMultipleObjects(kThreads, threads.data(), TRUE, INFINITE);
    for (HANDLE h : threads)
        CloseHandle(h);
    return shared.counter;
}

// Ends its thread without unlocking, which leaves the mutex abandoned.
DWORD WINAPI TakeAndQuit(void* mutex)
{
    static_cast<CMutex*>(mutex)->Lock();
    return 0;
}
} // namespace

TEST(AfxSync, LocksKeepUpdatesWholeAcrossThreads)
{
    CCriticalSection section;
    EXPECT_EQ(kThreads * kRounds, RunIncrements(&section));
    CMutex mutex;
    EXPECT_EQ(kThreads * kRounds, RunIncrements(&mutex));
    // With a maximum of one, a semaphore excludes like a mutex.
    CSemaphore one(1, 1);
    EXPECT_EQ(kThreads * kRounds, RunIncrements(&one));
}

TEST(AfxSync, SingleLockReleasesOnceAndOnlyWhenHeld)
{
    CCriticalSection section;
    {
        CSingleLock outer(&section, TRUE);
        EXPECT_TRUE(outer.IsLocked());
        // Without the second argument the constructor does not lock.
        CSingleLock inner(&section);
        EXPECT_FALSE(inner.IsLocked());
        EXPECT_TRUE(inner.Lock()) << "critical sections are recursive";
        EXPECT_TRUE(inner.Unlock());
        EXPECT_FALSE(inner.IsLocked());
        EXPECT_TRUE(inner.Unlock()) << "a second unlock does nothing";
    }
    EXPECT_TRUE(TryEnterCriticalSection(&section.m_sect));
    LeaveCriticalSection(&section.m_sect);
    // A critical section has no timed wait, so a finite timeout is refused by an exception.
    EXPECT_THROW(section.Lock(10), CException*);
}

TEST(AfxSync, SemaphoresEventsAndMutexesFollowTheirRules)
{
    CSemaphore two(2, 2);
    EXPECT_TRUE(two.Lock(0));
    EXPECT_TRUE(two.Lock(0));
    EXPECT_FALSE(two.Lock(0));
    LONG previous = -1;
    // Gives back both places at once and reports the count before that, which was 0.
    EXPECT_TRUE(two.Unlock(2, &previous));
    EXPECT_EQ(0, previous);
    EXPECT_FALSE(two.Unlock()) << "past its maximum";
    // The initial count of 3 is above the maximum of 2.
    EXPECT_THROW(CSemaphore(3, 2), CException*);

    CEvent autoReset;
    EXPECT_FALSE(autoReset.Lock(0));
    autoReset.SetEvent();
    // A successful wait uses up the signal.
    EXPECT_TRUE(autoReset.Lock(0));
    EXPECT_FALSE(autoReset.Lock(0)) << "an auto-reset event lets one waiter through";
    // Signalled from the start and reset by hand, so waits leave it signalled until ResetEvent.
    CEvent manual(TRUE, TRUE);
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.Lock(0));
    manual.ResetEvent();
    EXPECT_FALSE(manual.Lock(0));

    // A mutex left by a thread that ended while holding it can still be taken.
    CMutex mutex;
    HANDLE thread = CreateThread(nullptr, 0, TakeAndQuit, &mutex, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    // Windows reports such a wait as abandoned, but ownership does pass to the waiter, so Lock
    // must count it as success.
    EXPECT_TRUE(mutex.Lock(0));
    EXPECT_TRUE(mutex.Unlock());

    // A second object of the same name opens the same mutex.
    CMutex first(TRUE, L"KqAfxTest.\u540D\u5B57");
    CMutex second(FALSE, L"KqAfxTest.\u540D\u5B57");
    // The wait has to run in another thread, because a mutex lets its owner in again. Its result
    // comes back as the exit code, and a timeout through `second` shows that `first` holds the
    // same mutex.
    EXPECT_EQ(WAIT_TIMEOUT,
              [&]
              {
                  DWORD result = 0;
                  HANDLE t = CreateThread(
                      nullptr, 0,
                      [](void* m) -> DWORD { return WaitForSingleObject(*static_cast<CMutex*>(m), 0); },
                      &second, 0, nullptr);
                  WaitForSingleObject(t, INFINITE);
                  GetExitCodeThread(t, &result);
                  CloseHandle(t);
                  return result;
              }());
    first.Unlock();
}
