#include "ChildProcess.h"

namespace kqtest
{
std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring program(path);
    return program.substr(0, program.find_last_of(L'\\'));
}

ChildProcess::~ChildProcess()
{
    if (m_process.hProcess == nullptr)
        return;
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        Terminate(kLeftRunning);
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

bool ChildProcess::Start(std::wstring commandLine, const std::wstring& folder)
{
    if (m_process.hProcess != nullptr)
        return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const bool started =
        ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         folder.empty() ? nullptr : folder.c_str(), &startup, &m_process) != FALSE;
    m_startError = started ? 0 : ::GetLastError();
    return started;
}

DWORD ChildProcess::WaitForExit(DWORD timeoutMs) const
{
    DWORD code = STILL_ACTIVE;
    if (::WaitForSingleObject(m_process.hProcess, timeoutMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

void ChildProcess::Terminate(UINT code) const
{
    ::TerminateProcess(m_process.hProcess, code);
    ::WaitForSingleObject(m_process.hProcess, INFINITE);
}
} // namespace kqtest
