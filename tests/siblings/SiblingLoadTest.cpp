// The sibling DLLs loaded and unloaded at run time, as a host loads an add-in: each load starts with an
// empty register, and unloading frees the DLLs even with a block still registered.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace
{
// Exported names of KqKernel::Fun::KQ_T2A, CKQMemoryManager::Instance, CKQMemoryManager::GetLiveCount
// and CKQMemoryManager::RemoveMemoryInfo as this compiler decorates them.
constexpr const char* kT2A = "_ZN8KqKernel3Fun6KQ_T2AEPKw";
constexpr const char* kInstance = "_ZN16CKQMemoryManager8InstanceEv";
constexpr const char* kLiveCount = "_ZNK16CKQMemoryManager12GetLiveCountEv";

using T2A = char* (*)(const wchar_t*);
using Instance = void* (*)();
// A member function called through its address: the object comes first, as the x64 convention has it.
using LiveCount = std::size_t (*)(const void*);

template <class F> F Find(HMODULE module, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
} // namespace

TEST(SiblingLoad, LoadUseAndUnloadRepeatedly)
{
    ASSERT_EQ(nullptr, GetModuleHandleW(L"Tarnwick18.dll")) << "this program must not link the siblings";
    for (int round = 0; round < 3; ++round)
    {
        HMODULE kernel = LoadLibraryW(L"Tarnwick18.dll");
        ASSERT_NE(nullptr, kernel);
        HMODULE base = GetModuleHandleW(L"KQBaseOpr18.dll");
        ASSERT_NE(nullptr, base) << "loaded with the kernel library";
        const auto t2a = Find<T2A>(kernel, kT2A);
        const auto instance = Find<Instance>(base, kInstance);
        const auto liveCount = Find<LiveCount>(base, kLiveCount);
        ASSERT_TRUE(t2a && instance && liveCount);

        void* memory = instance();
        EXPECT_EQ(0u, liveCount(memory));
        char* text = t2a(L"中");
        EXPECT_STREQ("\xD6\xD0", text);
        EXPECT_EQ(1u, liveCount(memory)) << "the converted text is registered";
        // Left registered on purpose: unloading must not trip over it.
        EXPECT_TRUE(FreeLibrary(kernel));
        EXPECT_EQ(nullptr, GetModuleHandleW(L"Tarnwick18.dll"));
        EXPECT_EQ(nullptr, GetModuleHandleW(L"KQBaseOpr18.dll"));
    }
}
