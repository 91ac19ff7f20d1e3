#include "ScratchFolder.h"

#include <windows.h>
#include <cstdio>

ScratchFolder::ScratchFolder()
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    static LONG counter = 0;
    wchar_t name[64] = {};
    swprintf(name, 64, L"kqtest-%lu-%ld", GetCurrentProcessId(), InterlockedIncrement(&counter));
    m_folder = std::wstring(temp) + name;
    CreateDirectoryW(m_folder.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((m_folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring path = m_folder + L"\\" + found.cFileName;
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
            else if (found.cFileName[0] != L'.')
            {
                RemoveDirectoryW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(m_folder.c_str());
}

std::wstring ScratchFolder::Path(const std::wstring& name) const
{
    return m_folder + L"\\" + name;
}

void ScratchFolder::Write(const std::wstring& name, const std::string& bytes) const
{
    if (FILE* out = _wfopen(Path(name).c_str(), L"wb"))
    {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

std::string ScratchFolder::Read(const std::wstring& name) const
{
    std::string bytes;
    if (FILE* in = _wfopen(Path(name).c_str(), L"rb"))
    {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            bytes.append(buffer, got);
        std::fclose(in);
    }
    return bytes;
}
