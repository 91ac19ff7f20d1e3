// Loading and unloading KqBase.dll in a running process: the extension module joins and leaves the
// resource chain, thread notifications change nothing, nothing stays in the memory register, and GDI+
// starts only when asked and never inside the entry point.
#include <afx.h>
#include <KQMemoryManager.h>

#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

namespace
{

constexpr const wchar_t* kLibrary = L"KqBase.dll";
// The library's version resource: the test program has none, so the chain must supply it.
const LPCWSTR kVersionName = MAKEINTRESOURCEW(1);

using SessionCall = bool (*)();
using SessionVoidCall = void (*)();

// The library loaded for one scope.
class CLoadedLibrary
{
public:
    CLoadedLibrary() : m_module(LoadLibraryW(kLibrary)) {}
    ~CLoadedLibrary() { Unload(); }
    CLoadedLibrary(const CLoadedLibrary&) = delete;
    CLoadedLibrary& operator=(const CLoadedLibrary&) = delete;

    HMODULE Get() const { return m_module; }
    template <class F> F Function(const char* name) const
    {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    }
    void Unload()
    {
        if (m_module)
            FreeLibrary(m_module);
        m_module = nullptr;
    }

private:
    HMODULE m_module;
};

} // namespace

TEST(KqModule, JoinsTheResourceChainWhileLoadedAndLeavesNothingBehind)
{
    CExpectNoNewBlocks noNewBlocks;
    const HINSTANCE fallback = AfxGetResourceHandle();
    EXPECT_EQ(fallback, AfxFindResourceHandle(kVersionName, RT_VERSION));
    {
        CLoadedLibrary library;
        ASSERT_NE(nullptr, library.Get());
        EXPECT_EQ(library.Get(), AfxFindResourceHandle(kVersionName, RT_VERSION));
        // Threads that start and end while the library is loaded reach its entry point; nothing changes.
        std::thread([] {}).join();
        EXPECT_EQ(library.Get(), AfxFindResourceHandle(kVersionName, RT_VERSION));
        library.Unload();
        EXPECT_EQ(nullptr, GetModuleHandleW(kLibrary));
    }
    EXPECT_EQ(fallback, AfxFindResourceHandle(kVersionName, RT_VERSION));
}

TEST(KqModule, LoadsAgainAfterUnloading)
{
    for (int round = 0; round < 3; ++round)
    {
        CLoadedLibrary library;
        ASSERT_NE(nullptr, library.Get()) << "round " << round;
        EXPECT_EQ(library.Get(), AfxFindResourceHandle(kVersionName, RT_VERSION));
    }
}

TEST(KqModule, StartsGdiplusOnlyWhenAskedAndShutsItDownOutsideTheEntryPoint)
{
    CLoadedLibrary library;
    ASSERT_NE(nullptr, library.Get());
    const auto start = library.Function<SessionCall>("_ZN17CKqGdiplusSession5StartEv");
    const auto isStarted = library.Function<SessionCall>("_ZN17CKqGdiplusSession9IsStartedEv");
    const auto shutdown = library.Function<SessionVoidCall>("_ZN17CKqGdiplusSession8ShutdownEv");
    ASSERT_TRUE(start && isStarted && shutdown);
    EXPECT_FALSE(isStarted()) << "loading the library must not start GDI+";
    EXPECT_TRUE(start());
    EXPECT_TRUE(isStarted());
    EXPECT_NE(nullptr, GetModuleHandleW(L"gdiplus.dll"));
    EXPECT_TRUE(start()) << "a second start is harmless";
    shutdown();
    EXPECT_FALSE(isStarted());
    EXPECT_TRUE(start()) << "GDI+ comes up again after a shut-down";
    // Unloading while GDI+ is still up must neither hang nor leave GDI+'s thread without its code.
    library.Unload();
    EXPECT_NE(nullptr, GetModuleHandleW(L"gdiplus.dll"));
}
