// The file, profile and memory helpers of kqcommon on real files and the real process.
#include <gtest/gtest.h>

#include "ScratchFolder.h"

#include <KqBaseCls/files/KqCommonFile.h>
#include <KQMemoryManager.h>

#include <cstring>

namespace
{
CString Path(const ScratchFolder& folder, const wchar_t* name)
{
    return CString(folder.Path(name).c_str());
}
} // namespace

TEST(KqCommonFile, ProfileValuesThroughTheWindowsProfileFunctions)
{
    ScratchFolder folder;
    const CString ini = Path(folder, L"p.ini");
    EXPECT_EQ(1, kqcommon::WriteIniFileInfo(L"s", L"ten", L"0123456789", ini)) << "the file is created";
    EXPECT_EQ(1, kqcommon::WriteIniFileInfo(L"s", L"empty", L"", ini));
    EXPECT_EQ(1, kqcommon::WriteIniFileInfo(L"s", L"word", L"error", ini));

    CString value = L"untouched";
    EXPECT_EQ(0, kqcommon::ReadIniFileInfo(L"s", L"absent", value, ini, 100));
    EXPECT_EQ(CString(L"error"), value);
    EXPECT_EQ(1, kqcommon::ReadIniFileInfo(L"s", L"empty", value, ini, 100));
    EXPECT_EQ(CString(), value);
    EXPECT_EQ(1, kqcommon::ReadIniFileInfo(L"s", L"ten", value, ini, 8));
    EXPECT_EQ(CString(L"012345"), value);
    EXPECT_EQ(0, kqcommon::ReadIniFileInfo(L"s", L"word", value, ini, 100));
    value = L"untouched";
    EXPECT_EQ(0, kqcommon::ReadIniFileInfo(L"s", L"ten", value, ini, 1));
    EXPECT_EQ(CString(L"untouched"), value);
    EXPECT_EQ(0, kqcommon::ReadIniFileInfo(L"s", L"ten", value, Path(folder, L"none.ini"), 100));

    EXPECT_EQ(CString(L"def"), kqcommon::ReadIniInfo(L"s", L"empty", ini, L"def", 100));
    EXPECT_EQ(CString(L"def"), kqcommon::ReadIniInfo(L"s", L"ten", ini, L"def", 1));
    EXPECT_EQ(CString(L"0123456789"), kqcommon::ReadIniInfo(L"s", L"ten", ini, L"def", 100));
    EXPECT_EQ(0, kqcommon::WriteIniFileInfo(L"s", L"k", L"v", Path(folder, L"no-such-folder\\p.ini")));
}

TEST(KqCommonFile, WholeFilesAndRemoval)
{
    ScratchFolder folder;
    const CString file = Path(folder, L"t.txt");
    EXPECT_EQ(1, kqcommon::SaveFileContent(file, L"梁a"));
    EXPECT_EQ("\xC1\xBA"
              "a",
              folder.Read(L"t.txt"));
    EXPECT_EQ(1, kqcommon::AppendFileContent(file, L"板"));
    CString text;
    EXPECT_EQ(1, kqcommon::GetFileContent(file, text));
    EXPECT_EQ(CString(L"梁a板"), text);
    EXPECT_EQ(1, kqcommon::RemoveFile(file));
    EXPECT_EQ(0, kqcommon::RemoveFile(file));
    EXPECT_EQ(0, kqcommon::GetFileContent(file, text));
}

TEST(KqCommonFile, RegisteredCopyOfMemory)
{
    CKQMemoryManager* manager = CKQMemoryManager::Instance();
    const size_t before = manager->GetLiveCount();
    EXPECT_EQ(nullptr, kqcommon::MemoryCopy("abc", 0));
    EXPECT_EQ(nullptr, kqcommon::MemoryCopy(nullptr, 3));
    EXPECT_EQ(before, manager->GetLiveCount());
    const char source[] = "abc";
    char* copy = static_cast<char*>(kqcommon::MemoryCopy(source, 4));
    ASSERT_NE(nullptr, copy);
    EXPECT_STREQ("abc", copy);
    EXPECT_TRUE(manager->IsRegistered(copy));
    manager->RemoveMemoryInfo(copy, __FILE__, __LINE__);
    delete[] copy;
    EXPECT_EQ(before, manager->GetLiveCount());
}

TEST(KqCommonFile, MemoryUseOfTheProcess)
{
    const float now = kqcommon::GetCurMemorySize();
    EXPECT_GT(now, 0.0f);
    EXPECT_LT(now, 1024.0f);
    float mb = -1.0f;
    EXPECT_EQ(0, kqcommon::CheckMemoryFull(mb)) << "a test process uses less than 1024 MB";
    EXPECT_GT(mb, 0.0f);
}
