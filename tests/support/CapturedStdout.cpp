#include "CapturedStdout.h"

#include <windows.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

CapturedStdout::CapturedStdout()
{
    wchar_t folder[MAX_PATH] = {};
    wchar_t file[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"out", 0, file);
    m_path = file;
    std::fflush(stdout);
    m_savedFd = _dup(_fileno(stdout));
    const int fd = _wopen(m_path.c_str(), _O_WRONLY | _O_TRUNC | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
    _dup2(fd, _fileno(stdout));
    _close(fd);
}

CapturedStdout::~CapturedStdout()
{
    std::fflush(stdout);
    _dup2(m_savedFd, _fileno(stdout));
    _close(m_savedFd);
    DeleteFileW(m_path.c_str());
}

std::string CapturedStdout::Text() const
{
    std::fflush(stdout);
    std::string text;
    if (FILE* in = _wfopen(m_path.c_str(), L"rb"))
    {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            text.append(buffer, got);
        std::fclose(in);
    }
    return text;
}
