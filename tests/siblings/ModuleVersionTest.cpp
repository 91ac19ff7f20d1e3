// The version reader against a DLL compiled with a known version resource, and against files without one.
#include <ModuleVersion.h>

#include <ChildProcess.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
std::wstring BesideTheTest(const wchar_t* name)
{
    return kqtest::ProgramFolder() + L"\\" + name;
}

void ExpectVersion(const CModuleVersion& version, int a, int b, int c, int d)
{
    int major = -1, minor = -1, build = -1, revision = -1;
    version.GetVersion(major, minor, build, revision);
    EXPECT_EQ(a, major);
    EXPECT_EQ(b, minor);
    EXPECT_EQ(c, build);
    EXPECT_EQ(d, revision);
}
} // namespace

TEST(ModuleVersion, ReadsTheFileVersionMostSignificantFirst)
{
    CModuleVersion version;
    ExpectVersion(version, 0, 0, 0, 0);
    ASSERT_EQ(TRUE, version.GetFileVersionInfoW(BesideTheTest(L"VersionedModule.dll").c_str()));
    ExpectVersion(version, 18, 2, 345, 6789);
}

TEST(ModuleVersion, ReadsTheSiblingLibrariesOwnVersions)
{
    for (const wchar_t* dll : {L"Tarnwick18.dll", L"KQBaseOpr18.dll"})
    {
        CModuleVersion version;
        ASSERT_EQ(TRUE, version.GetFileVersionInfoW(BesideTheTest(dll).c_str())) << dll;
        ExpectVersion(version, 18, 0, 0, 0);
    }
}

TEST(ModuleVersion, FilesWithoutAVersionFail)
{
    const std::wstring garbage = BesideTheTest(L"NotAModule.dll");
    std::ofstream(garbage.c_str(), std::ios::binary) << "MZ but nothing else";
    const std::wstring paths[] = {BesideTheTest(L"TarnwickKernelTest.exe"), BesideTheTest(L"NoSuchFile.dll"),
                                  garbage, L""};
    for (const std::wstring& path : paths)
    {
        CModuleVersion version;
        ASSERT_EQ(TRUE, version.GetFileVersionInfoW(BesideTheTest(L"VersionedModule.dll").c_str()));
        EXPECT_EQ(FALSE, version.GetFileVersionInfoW(path.c_str()));
        ExpectVersion(version, 0, 0, 0, 0);
    }
    CModuleVersion version;
    EXPECT_EQ(FALSE, version.GetFileVersionInfoW(nullptr));
    DeleteFileW(garbage.c_str());
}
