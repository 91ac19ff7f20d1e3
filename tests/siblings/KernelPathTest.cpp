// The application's folder is the executable's, without a trailing backslash.
#include <KqKernelPath.h>

#include <ChildProcess.h>

#include <gtest/gtest.h>

TEST(KernelPath, AppPathIsTheExecutablesFolder)
{
    const std::wstring expected = kqtest::ProgramFolder();
    const CString path = KqKernel::Fun::GetAppPath();
    EXPECT_STREQ(expected.c_str(), path.GetString());
    EXPECT_NE(L'\\', path[path.GetLength() - 1]);
}
