// A periodic timer thread: a caller's function runs over and over on a worker thread of its own, with a
// settable pause after each run, from construction until destruction.
#pragma once

#include <afxwin.h>

#include <atomic>

/// The block shared between a timer object and its worker. The owner writes the pause and the running flag
/// while the worker reads them between calls, so both are atomic.
struct TickCountInfo
{
    void (*pfnCallback)(void*);
    std::atomic<UINT> nTimeLapse;
    void* pParam;
    std::atomic<int> bRunning;
};

/// The callback runs on the worker thread, never the owner's, and does its own locking for shared data.
/// The first call comes as soon as the worker runs. Destroy the object on a thread other than the worker
/// (not from the callback): the destructor waits, with no time limit, for the current call and pause to end.
class AFX_EXT_CLASS CKQTickCount
{
public:
    /// Starts the worker at once; timeLapse is the pause after each call, in milliseconds.
    CKQTickCount(void (*callback)(void*), UINT timeLapse, void* param);
    ~CKQTickCount();

    CKQTickCount(const CKQTickCount&) = delete;
    CKQTickCount& operator=(const CKQTickCount&) = delete;

    /// Takes effect from the next pause; a pause in progress runs to its end.
    void SetTimeLapse(UINT timeLapse);
    /// The pause in milliseconds, or 0 when the timer has no shared block.
    UINT GetTimeLapse();

protected:
    static UINT CountThread(void* block);

private:
    CWinThread* m_pThread;
    TickCountInfo* m_pInfo;
};
