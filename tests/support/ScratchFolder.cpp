#include "ScratchFolder.h"

#include "FileBytes.h"

#include <windows.h>
#include <cstdio>

namespace
{
/// Removes a folder with everything below it; read-only entries are made writable first.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}
} // namespace

namespace
{
std::wstring TempFolder()
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    return temp;
}
} // namespace

ScratchFolder::ScratchFolder() : ScratchFolder(TempFolder()) {}

ScratchFolder::ScratchFolder(const std::wstring& parent)
{
    static LONG counter = 0;
    wchar_t name[64] = {};
    swprintf(name, 64, L"kqtest-%lu-%ld", GetCurrentProcessId(), InterlockedIncrement(&counter));
    m_folder = parent;
    if (!m_folder.empty() && m_folder.back() != L'\\')
        m_folder += L'\\';
    m_folder += name;
    RemoveTree(m_folder); // left behind by an earlier program with the same process id
    CreateDirectoryW(m_folder.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    RemoveTree(m_folder);
}

std::wstring ScratchFolder::Path(const std::wstring& name) const
{
    return m_folder + L"\\" + name;
}

void ScratchFolder::Write(const std::wstring& name, const std::string& bytes) const
{
    kqtest::WriteBytes(Path(name), bytes);
}

std::string ScratchFolder::Read(const std::wstring& name) const
{
    return kqtest::ReadBytes(Path(name));
}
