// The path model of KqMfc::Fun: the getters without a module handle describe this library's own file,
// and the system-data root drops a last folder named sys in any case. Copies of the library placed in
// made-up installation folders show the rules on real module paths.
#include "KqFilesTestSupport.h"

namespace
{

using PathGetter = CString (*)();

// A null module stands for the running executable. The buffer starts out zeroed, so a failed call
// gives an empty string.
CString ModuleFile(HMODULE module)
{
    wchar_t name[MAX_PATH] = {};
    GetModuleFileNameW(module, name, MAX_PATH);
    return name;
}

} // namespace

using KqMfcFunPaths = FilesTest;

TEST_F(KqMfcFunPaths, DescribeTheLibrarysOwnModule)
{
    // Looks up the loaded library without adding a reference, so the handle must not be freed.
    const HMODULE library = GetModuleHandleW(L"KqBase.dll");
    ASSERT_NE(nullptr, library);
    const CString file = ModuleFile(library);
    EXPECT_STREQ(file, KqMfc::Fun::GetFilePath());
    EXPECT_STRNE(ModuleFile(nullptr), KqMfc::Fun::GetFilePath()) << "not the executable";
    EXPECT_STREQ(file, KqMfc::Fun::GetFilePath(library));
    const CString folder = file.Left(file.ReverseFind(L'\\'));
    EXPECT_STREQ(folder, KqMfc::Fun::GetAppPath());
    // One level above the library's folder. This holds as long as that parent is not itself named
    // sys, since such a folder would be dropped as well.
    EXPECT_STREQ(folder.Left(folder.ReverseFind(L'\\')), KqMfc::Fun::GetSysDataPath());
    EXPECT_STREQ(KqMfc::Fun::GetSysDataPath(), KqMfc::Fun::GetAppPath_v2());
    const CString exe = ModuleFile(nullptr);
    EXPECT_STREQ(exe.Left(exe.ReverseFind(L'\\')), KqMfc::Fun::GetAppPath(nullptr));
}

TEST_F(KqMfcFunPaths, SplitPathsAtTheLastBackslash)
{
    EXPECT_STREQ(L"b.txt", KqMfc::Fun::SplitFileName(L"C:\\a\\b.txt"));
    EXPECT_STREQ(L"C:\\a", KqMfc::Fun::SplitFileDir(L"C:\\a\\b.txt"));
    EXPECT_STREQ(L"b.txt", KqMfc::Fun::SplitFileName(L"b.txt"));
    EXPECT_STREQ(L"", KqMfc::Fun::SplitFileDir(L"b.txt"));
    EXPECT_STREQ(L"", KqMfc::Fun::SplitFileName(L"C:\\a\\"));
}

TEST_F(KqMfcFunPaths, TheSystemDataRootDropsAFolderNamedSys)
{
    const CString original = KqMfc::Fun::GetFilePath();
    // The root is the parent of the library's folder, less a last part that is exactly sys in any
    // case: App\SYS\bin gives App\SYS and then App, while "sysx" only begins with the word and
    // stays.
    const struct
    {
        const wchar_t* folder;
        const wchar_t* root;
    } cases[] = {
        {L"App\\SYS\\bin", L"App"}, {L"App\\data\\bin", L"App\\data"}, {L"App\\sysx\\bin", L"App\\sysx"}};
    for (const auto& c : cases)
    {
        std::filesystem::create_directories(Fs(c.folder));
        const CString copy = Path(std::wstring(c.folder) + L"\\KqBase.dll");
        ASSERT_TRUE(CopyFileW(original, copy, FALSE));
        // A copy under another path loads as a module of its own. Direct calls would still reach
        // the first library, so the functions are fetched from this handle.
        const HMODULE module = LoadLibraryW(copy);
        ASSERT_NE(nullptr, module) << static_cast<const wchar_t*>(copy);
        ASSERT_NE(GetModuleHandleW(L"KqBase.dll"), module) << "a second copy of the library";
        // The exports carry mangled C++ names, which change with the functions' names and
        // parameters.
        const auto softRoot = reinterpret_cast<PathGetter>(
            reinterpret_cast<void*>(GetProcAddress(module, "_ZN5KqMfc3Fun19GetSoft_SysDataPathEv")));
        const auto appPath = reinterpret_cast<PathGetter>(
            reinterpret_cast<void*>(GetProcAddress(module, "_ZN5KqMfc3Fun10GetAppPathEv")));
        ASSERT_TRUE(softRoot && appPath);
        EXPECT_STREQ(Path(c.root), softRoot()) << c.folder;
        EXPECT_STREQ(Path(c.folder), appPath()) << c.folder;
        // Unloads the copy before the fixture's folder goes, since a loaded library file cannot be
        // deleted.
        FreeLibrary(module);
    }
}
