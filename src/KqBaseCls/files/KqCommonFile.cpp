#include "KqCommonFile.h"

#include <KqBaseCls/files/KqMfcFunFiles.h>
#include <KqBaseCls/memory/KqRegisteredInternal.h>

#include <windows.h>
#include <psapi.h>
#include <cstring>
#include <iterator>
#include <vector>

namespace
{
const char kTag[] = ".\\KqBaseCls\\KqCommonFun";
const wchar_t kMissing[] = L"error";
const int kMinimumSize = 2;
const float kBytesPerMegabyte = 1048576.0f;

/// The fill levels of CheckMemoryFull: the level of a use is the number of limits it reaches.
const float kFillLimits[] = {1024.0f, 1536.0f, 2024.0f, 3038.0f};

bool QueryMemory(float& mb)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return false;
    mb = static_cast<float>(counters.WorkingSetSize / kBytesPerMegabyte) +
         static_cast<float>(counters.PagefileUsage / kBytesPerMegabyte);
    return true;
}

CString ReadProfile(const CString& section, const CString& key, const CString& file, const CString& def,
                    int size)
{
    std::vector<wchar_t> buffer(static_cast<size_t>(size), L'\0');
    GetPrivateProfileStringW(section, key, def, buffer.data(), static_cast<DWORD>(size - 1), file);
    return CString(buffer.data());
}
} // namespace

namespace kqcommon
{
int RemoveFile(const CString& path)
{
    try
    {
        CFile::Remove(path);
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

int GetFileContent(const CString& path, CString& out)
{
    return KqMfc::Fun::File2CString(path, out);
}

int SaveFileContent(const CString& path, const CString& text)
{
    return KqMfc::Fun::SaveFileContent(path, text);
}

int AppendFileContent(const CString& path, const CString& text)
{
    return KqMfc::Fun::AppendCString2File(path, text);
}

CString ReadIniInfo(const CString& section, const CString& key, const CString& file, const CString& def,
                    int size)
{
    if (size < kMinimumSize)
        return def;
    const CString value = ReadProfile(section, key, file, def, size);
    return value.IsEmpty() ? def : value;
}

int ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file, int size)
{
    if (size < kMinimumSize)
        return 0;
    value = ReadProfile(section, key, file, kMissing, size);
    return value == kMissing ? 0 : 1;
}

int WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file)
{
    return WritePrivateProfileStringW(section, key, value, file) ? 1 : 0;
}

void* MemoryCopy(const void* src, long n)
{
    if (!src || n <= 0)
        return nullptr;
    unsigned char* copy = KqRegistered::NewArray<unsigned char>(static_cast<size_t>(n), kTag);
    std::memcpy(copy, src, static_cast<size_t>(n));
    return copy;
}

float GetCurMemorySize()
{
    float mb = 0.0f;
    return QueryMemory(mb) ? mb : 0.0f;
}

int CheckMemoryFull(float& mb)
{
    float use = 0.0f;
    if (!QueryMemory(use))
        return 0;
    mb = use;
    int level = 0;
    for (float limit : kFillLimits)
        level += use >= limit ? 1 : 0;
    return level;
}
} // namespace kqcommon
