#include "ModulePath.h"

namespace
{
constexpr DWORD kFirstGuess = MAX_PATH;
constexpr DWORD kLongestPath = 32768;
} // namespace

namespace KqKernel
{
namespace Detail
{
std::wstring ModuleFileName(HMODULE module)
{
    // The call truncates silently when the buffer is short, so grow it until the name fits.
    for (DWORD size = kFirstGuess; size <= kLongestPath; size *= 2)
    {
        std::wstring name(size, L'\0');
        const DWORD length = GetModuleFileNameW(module, name.data(), size);
        if (length == 0)
            return std::wstring();
        if (length < size)
        {
            name.resize(length);
            return name;
        }
    }
    return std::wstring();
}

std::wstring ModuleFolder(HMODULE module)
{
    std::wstring folder = ModuleFileName(module);
    const std::size_t slash = folder.find_last_of(L"\\/");
    folder.resize(slash == std::wstring::npos ? 0 : slash);
    return folder;
}
} // namespace Detail
} // namespace KqKernel
