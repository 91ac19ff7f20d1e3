#include "KQTickCount.h"

#include <KQMemoryManager.h>

#include <new>

namespace
{
/// The register's tag and lines for the shared block.
constexpr const char* kSourceTag = ".\\KqBaseCls\\KQTickCount.cpp";
constexpr int kAllocLine = 6;
constexpr int kFreeLine = 20;
} // namespace

CKQTickCount::CKQTickCount(void (*callback)(void*), UINT timeLapse, void* param)
    : m_pThread(nullptr), m_pInfo(nullptr)
{
    m_pInfo = new (std::nothrow) TickCountInfo{callback, timeLapse, param, 1};
    CKQMemoryManager::Instance()->AddMemoryInfo(m_pInfo, kSourceTag, kAllocLine);
    // Started suspended so that the thread object can be kept alive past the thread's end: the destructor
    // waits on its handle and then deletes it.
    m_pThread = AfxBeginThread(CountThread, m_pInfo, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr);
    if (m_pThread)
    {
        m_pThread->m_bAutoDelete = FALSE;
        m_pThread->ResumeThread();
    }
}

CKQTickCount::~CKQTickCount()
{
    if (m_pThread)
    {
        if (m_pInfo)
            m_pInfo->bRunning = 0;
        WaitForSingleObject(m_pThread->m_hThread, INFINITE);
        delete m_pThread;
        m_pThread = nullptr;
    }
    if (m_pInfo)
    {
        CKQMemoryManager::Instance()->RemoveMemoryInfo(m_pInfo, kSourceTag, kFreeLine);
        delete m_pInfo;
        m_pInfo = nullptr;
    }
}

void CKQTickCount::SetTimeLapse(UINT timeLapse)
{
    if (m_pInfo)
        m_pInfo->nTimeLapse = timeLapse;
}

UINT CKQTickCount::GetTimeLapse()
{
    return m_pInfo ? m_pInfo->nTimeLapse.load() : 0;
}

UINT CKQTickCount::CountThread(void* block)
{
    auto* info = static_cast<TickCountInfo*>(block);
    if (!info)
        return 0;
    while (info->bRunning)
    {
        if (info->pfnCallback)
            info->pfnCallback(info->pParam);
        Sleep(info->nTimeLapse);
    }
    return 0;
}
