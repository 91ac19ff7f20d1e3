// The application's folder is the executable's, without a trailing backslash.
#include <KqKernelPath.h>

#include <gtest/gtest.h>

TEST(KernelPath, AppPathIsTheExecutablesFolder)
{
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring expected(exe);
    expected.resize(expected.find_last_of(L'\\'));
    const CString path = KqKernel::Fun::GetAppPath();
    EXPECT_STREQ(expected.c_str(), path.GetString());
    EXPECT_NE(L'\\', path[path.GetLength() - 1]);
}
