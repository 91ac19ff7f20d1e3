#pragma once
// Catches what the program writes to its standard output while the guard lives.
#include <string>

/// Redirects the C run time's standard output into a temporary file from construction on; Text() flushes
/// and returns everything written so far. The destructor puts the previous output back.
class CapturedStdout
{
public:
    CapturedStdout();
    ~CapturedStdout();
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    std::string Text() const;

private:
    std::wstring m_path;
    int m_savedFd = -1;
};
