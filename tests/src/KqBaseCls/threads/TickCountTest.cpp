// The periodic timer thread: calls on a worker thread until destruction, a destructor that waits for the
// call in progress, and a pause that changes from the next round on.

#include <KQMemoryManager.h>
#include <KqBaseCls/threads/KQTickCount.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

/// What the callbacks below see and do, shared with the test through the callback argument.
struct Probe
{
    std::atomic<int> calls{0};
    std::atomic<DWORD> thread{0};
    HANDLE entered = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> blocking{false};
    std::atomic<bool> inCall{false};
    ~Probe()
    {
        CloseHandle(entered);
        CloseHandle(release);
    }
};

void Count(void* param)
{
    auto* probe = static_cast<Probe*>(param);
    probe->thread = GetCurrentThreadId();
    probe->inCall = true;
    ++probe->calls;
    SetEvent(probe->entered);
    if (probe->blocking)
        WaitForSingleObject(probe->release, INFINITE);
    probe->inCall = false;
}

/// Waits, with a bound, until the callback has been entered `count` more times.
bool WaitForCalls(Probe& probe, int count)
{
    for (int i = 0; i < count; ++i)
        if (WaitForSingleObject(probe.entered, 10000) != WAIT_OBJECT_0)
            return false;
    return true;
}

TEST(CKQTickCount, CallsOnItsOwnThreadWithTheArgumentUntilDestroyed)
{
    Probe probe;
    {
        CKQTickCount timer(Count, 0, &probe);
        EXPECT_EQ(0u, timer.GetTimeLapse());
        ASSERT_TRUE(WaitForCalls(probe, 20)) << "a pause of 0 calls back to back";
        EXPECT_NE(GetCurrentThreadId(), probe.thread.load());
    }
    const int callsAtDestruction = probe.calls;
    EXPECT_FALSE(probe.inCall);
    ResetEvent(probe.entered);
    // The worker has ended: no call comes after the destructor returned.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(probe.entered, 200));
    EXPECT_EQ(callsAtDestruction, probe.calls.load());
}

TEST(CKQTickCount, DestructorWaitsForTheCallInProgress)
{
    Probe probe;
    probe.blocking = true;
    auto* timer = new CKQTickCount(Count, 10, &probe);
    ASSERT_TRUE(WaitForCalls(probe, 1));
    std::atomic<bool> destroyed{false};
    std::thread destroyer(
        [&]
        {
            delete timer;
            destroyed = true;
        });
    // The callback is held inside its call: the destructor cannot have returned.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(probe.entered, 200));
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(probe.inCall);
    SetEvent(probe.release);
    destroyer.join();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(probe.inCall);
    EXPECT_EQ(1, probe.calls.load());
}

TEST(CKQTickCount, NewPauseTakesEffectFromTheNextPauseOn)
{
    Probe probe;
    CKQTickCount timer(Count, 1500, &probe);
    ASSERT_TRUE(WaitForCalls(probe, 1));
    // No call for a while: the worker is in its long pause by now (it reads the pause as the call returns).
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(probe.entered, 100));
    timer.SetTimeLapse(5);
    EXPECT_EQ(5u, timer.GetTimeLapse());
    // The pause in progress runs to its end...
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(probe.entered, 300));
    EXPECT_EQ(1, probe.calls.load());
    // ...and the following ones are short: ten more calls come long before ten old pauses would end.
    const ULONGLONG start = GetTickCount64();
    ASSERT_TRUE(WaitForCalls(probe, 11));
    EXPECT_LT(GetTickCount64() - start, 10000u);
}

TEST(CKQTickCount, TheSharedBlockIsRegisteredWhileTheTimerLives)
{
    CKQMemoryManager* registry = CKQMemoryManager::Instance();
    auto find = [registry]
    {
        for (const KQMemoryBlock& block : registry->GetLiveBlocks())
            if (block.source == ".\\KqBaseCls\\KQTickCount.cpp" && block.line == 6)
                return block.address;
        return static_cast<const void*>(nullptr);
    };
    const void* address = nullptr;
    {
        Probe probe;
        CKQTickCount timer(Count, 0, &probe);
        address = find();
        EXPECT_NE(nullptr, address);
    }
    EXPECT_FALSE(registry->IsRegistered(address));
}

} // namespace
