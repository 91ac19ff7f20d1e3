// The settings store reads and writes single keys of its section in "DaduVezorodo.ini"; the resource
// override points the framework's resource look-ups elsewhere for a scope.
#include "../CoreTestHelpers.h"

#include <KqBaseCls/files/DaduVezorodo.h>
#include <KqBaseCls/module/MfcResourceOverride.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using kqtest::ProfileValue;

/// The default folder: "sysdata" beside the library's own folder, as the store computes it for the
/// library loaded here.
std::wstring DefaultFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(L"KqBase.dll"), path, MAX_PATH);
    std::wstring folder = path;
    folder = folder.substr(0, folder.rfind(L'\\'));
    folder = folder.substr(0, folder.rfind(L'\\'));
    return folder + L"\\sysdata";
}

TEST(CDaduVezorodo, StoresOfTheDefaultFolderShareOneFileBySection)
{
    const std::wstring folder = DefaultFolder();
    const std::wstring file = folder + L"\\DaduVezorodo.ini";
    const bool made = CreateDirectoryW(folder.c_str(), nullptr);
    DeleteFileW(file.c_str());
    CDaduVezorodo a(L"A");
    CDaduVezorodo b(L"B");
    EXPECT_EQ(1, a.WriteValue(L"Width", L"10"));
    EXPECT_EQ(1, b.WriteValue(L"Width", L"20"));
    EXPECT_EQ(L"10", ProfileValue(file, L"A", L"Width"));
    EXPECT_EQ(L"20", ProfileValue(file, L"B", L"Width"));
    EXPECT_EQ(10, CDaduVezorodo(a).GetValueAsInt(L"Width", -1)) << "a copy addresses the same section";
    DeleteFileW(file.c_str());
    if (made)
        RemoveDirectoryW(folder.c_str());
}

TEST(CDaduVezorodo, TypedGettersAndTheirDefaults)
{
    ScratchFolder folder;
    CDaduVezorodo store(L"Dialog", folder.Path().c_str());
    const struct
    {
        const wchar_t* key;
        const wchar_t* value;
    } stored[] = {{L"Two", L"2"},      {L"Word", L"word"}, {L"Zero", L"0"},
                  {L"Real", L"2.5mm"}, {L"Err", L"error"}, {L"Chinese", L"宽度"}};
    for (const auto& entry : stored)
        ASSERT_EQ(1, store.WriteValue(entry.key, entry.value)) << entry.key;

    EXPECT_EQ(1, store.GetValueAsBOOL(L"Two", 0));
    EXPECT_EQ(0, store.GetValueAsBOOL(L"Word", 1));
    EXPECT_EQ(0, store.GetValueAsBOOL(L"Zero", 1));
    EXPECT_EQ(5, store.GetValueAsBOOL(L"Missing", 5)) << "the default exactly as given";
    EXPECT_EQ(2, store.GetValueAsInt(L"Two", -1));
    EXPECT_EQ(0, store.GetValueAsInt(L"Word", -1)) << "text that forms no number reads as 0";
    EXPECT_DOUBLE_EQ(2.5, store.GetValueAsDouble(L"Real", -1));
    EXPECT_DOUBLE_EQ(-1, store.GetValueAsDouble(L"Missing", -1));
    EXPECT_EQ(CString(L"宽度"), store.GetValue(L"Chinese", L"def", 100));
    EXPECT_EQ(CString(L"def"), store.GetValue(L"Two", L"def", 1)) << "size below 2 reads nothing";
    // A stored "error" reads as missing everywhere.
    EXPECT_EQ(CString(L"def"), store.GetValue(L"Err", L"def", 100));
    EXPECT_EQ(-7, store.GetValueAsInt(L"Err", -7));
    EXPECT_EQ(3, store.GetValueAsBOOL(L"Err", 3));
    CString value = L"untouched";
    EXPECT_EQ(0, store.ReadValue(L"Err", value, 100));
    EXPECT_EQ(CString(L"error"), value);
    value = L"untouched";
    EXPECT_EQ(0, store.ReadValue(L"Two", value, 1));
    EXPECT_EQ(CString(L"untouched"), value);
}

TEST(CDaduVezorodo, LongValuesArriveCutToTheBufferAndMissingFoldersAreNotMade)
{
    ScratchFolder folder;
    CDaduVezorodo store(L"S", folder.Path().c_str());
    const std::wstring digits = L"1" + std::wstring(997, L'0') + L"99999";
    ASSERT_EQ(1, store.WriteValue(L"Long", digits.c_str()));
    // Longer than the typed getters' buffer: only the first 998 characters are converted.
    ASSERT_EQ(1, store.WriteValue(L"Small", (std::wstring(995, L'0') + L"123456").c_str()));
    EXPECT_EQ(123, store.GetValueAsInt(L"Small", -1));
    EXPECT_EQ(998, store.GetValue(L"Long", L"", 1000).GetLength());

    CDaduVezorodo nowhere(L"S", folder.Path(L"no\\such").c_str());
    EXPECT_EQ(0, nowhere.WriteValue(L"Key", L"1"));
    EXPECT_FALSE(kqtest::FileExists(folder.Path(L"no\\such\\DaduVezorodo.ini")));
    EXPECT_EQ(CString(L"DialogAutoWallJiaYe"), CDaduVezorodo::KN_DialogAutoWall_JiaYe);
}

TEST(Mfc_ResourceOverride, NestedOverridesRestoreInReverseOrderAlsoOnAnException)
{
    const HINSTANCE original = AfxGetResourceHandle();
    const auto h1 = reinterpret_cast<HINSTANCE>(GetModuleHandleW(L"KqBase.dll"));
    const auto h2 = reinterpret_cast<HINSTANCE>(GetModuleHandleW(L"KqAfx.dll"));
    {
        KqMfc::Fun::Mfc_ResourceOverride outer(h1);
        EXPECT_EQ(h1, AfxGetResourceHandle());
        EXPECT_NE(nullptr, FindResourceW(AfxGetResourceHandle(), MAKEINTRESOURCEW(7003), RT_DIALOG));
        {
            KqMfc::Fun::Mfc_ResourceOverride inner(h2);
            EXPECT_EQ(h2, AfxGetResourceHandle());
        }
        EXPECT_EQ(h1, AfxGetResourceHandle());
        EXPECT_THROW(
            {
                KqMfc::Fun::Mfc_ResourceOverride failing(h2);
                throw std::runtime_error("inside");
            },
            std::runtime_error);
        EXPECT_EQ(h1, AfxGetResourceHandle());
    }
    EXPECT_EQ(original, AfxGetResourceHandle());
}

} // namespace
