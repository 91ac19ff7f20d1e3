#pragma once
// A second program that a test starts: the folder of the test programs, and a guard that owns the
// child's handles and ends the child when a failed assertion leaves it running.
#include <windows.h>

#include <string>

namespace kqtest
{
/// The folder of the running test program, with no backslash at the end.
std::wstring ProgramFolder();

class ChildProcess
{
public:
    ChildProcess() = default;
    /// Ends a child that still runs (exit code kLeftRunning), then closes its handles.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    static constexpr UINT kLeftRunning = 99;

    /// Starts the command line in `folder` (the current folder when empty); false when it cannot start.
    bool Start(std::wstring commandLine, const std::wstring& folder = L"");
    /// The system's error code of the last failed Start, 0 after a successful one.
    DWORD StartError() const { return m_startError; }
    DWORD Id() const { return m_process.dwProcessId; }
    HANDLE Handle() const { return m_process.hProcess; }
    /// The exit code once the child ended within the time-out; STILL_ACTIVE otherwise.
    DWORD WaitForExit(DWORD timeoutMs) const;
    /// Ends the child at once and waits until it is gone.
    void Terminate(UINT code) const;

private:
    PROCESS_INFORMATION m_process{};
    DWORD m_startError = 0;
};
} // namespace kqtest
