#include "KqKernelConvert.h"

#include "KQMemoryManager.h"

#include <windows.h>

namespace
{
constexpr const char* kSourceTag = ".\\Tarnwick18\\KqKernelConvert";

template <class T> T* NewRegistered(int count)
{
    T* array = new T[count];
    return CKQMemoryManager::Instance()->AddMemoryInfo(array, kSourceTag, __LINE__);
}

// The system reports the size that a conversion needs, terminator included, before the real one; so
// the target is always as large as the text asks for, whatever the code page.
char* WideToNarrow(UINT codePage, const wchar_t* text)
{
    const int needed = text ? WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr) : 0;
    if (needed <= 1)
    {
        char* empty = NewRegistered<char>(1);
        empty[0] = '\0';
        return empty;
    }
    char* result = NewRegistered<char>(needed);
    WideCharToMultiByte(codePage, 0, text, -1, result, needed, nullptr, nullptr);
    result[needed - 1] = '\0';
    return result;
}

wchar_t* NarrowToWide(UINT codePage, const char* text)
{
    const int needed = text ? MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0) : 0;
    if (needed <= 1)
    {
        wchar_t* empty = NewRegistered<wchar_t>(1);
        empty[0] = L'\0';
        return empty;
    }
    wchar_t* result = NewRegistered<wchar_t>(needed);
    MultiByteToWideChar(codePage, 0, text, -1, result, needed);
    result[needed - 1] = L'\0';
    return result;
}
} // namespace

namespace KqKernel
{
namespace Fun
{
char* KQ_T2A(const wchar_t* text)
{
    return WideToNarrow(CP_ACP, text);
}

wchar_t* KQ_A2T(const char* text)
{
    return NarrowToWide(CP_ACP, text);
}

char* KQ_W2UTF8(const wchar_t* text)
{
    return WideToNarrow(CP_UTF8, text);
}

wchar_t* KQ_UTF82W(const char* text)
{
    return NarrowToWide(CP_UTF8, text);
}
} // namespace Fun
} // namespace KqKernel
