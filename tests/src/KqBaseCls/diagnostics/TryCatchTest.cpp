// The crash handler's parts that run without a crash: the report zip, the screenshot and the version text.
#include "../CoreTestHelpers.h"
#include <UiTest.h>

#include <KqBaseCls/diagnostics/Dialog_KQNetError.h>
#include <KqBaseCls/diagnostics/KQTryCatch.h>
#include <KqBaseCls/module/MfcResourceOverride.h>

#include <gtest/gtest.h>
#include <unzip.h>

#include <set>
#include <string>

namespace
{

std::set<std::string> ZipNames(const std::wstring& path)
{
    std::set<std::string> names;
    std::string narrow(path.begin(), path.end());
    unzFile zip = unzOpen64(narrow.c_str());
    if (!zip)
        return names;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip))
    {
        char name[256];
        unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
        names.insert(name);
    }
    unzClose(zip);
    return names;
}

TEST(CKQTryCatch, ZipLeavesOutMissingAndUnreadableMembersAndKeepsTheRest)
{
    ScratchFolder folder;
    kqtest::WriteBytes(folder.Path(L"a.dmp"), "MDMP dump");
    kqtest::WriteBytes(folder.Path(L"held.db"), "held");
    kqtest::WriteBytes(folder.Path(L"b.log"), "log");
    HANDLE held =
        CreateFileW(folder.Path(L"held.db").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    CStringArray files;
    for (const wchar_t* name : {L"missing.dmp", L"a.dmp", L"held.db", L"b.log"})
        files.Add(folder.Path(name).c_str());
    // The first member is missing: the zip is made all the same, from the next one on.
    EXPECT_EQ(1, CKQTryCatch::Instance()->ZipFiles(folder.Path(L"report.zip").c_str(), files));
    CloseHandle(held);
    EXPECT_EQ((std::set<std::string>{"a.dmp", "b.log"}), ZipNames(folder.Path(L"report.zip")));
}

TEST(CKQTryCatch, ScreenshotIsAPngOfTheScreenAndAnUnwritablePathLeavesNoFile)
{
    ScratchFolder folder;
    EXPECT_EQ(1, CKQTryCatch::Instance()->CreateScreenPic(folder.Path(L"shot.png").c_str()));
    const std::string png = kqtest::ReadBytes(folder.Path(L"shot.png"));
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ("\x89PNG\r\n\x1a\n", png.substr(0, 8));
    // The header chunk gives the size, big-endian: the whole screen.
    auto be32 = [&png](size_t at)
    {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(static_cast<unsigned>(GetSystemMetrics(SM_CXSCREEN)), static_cast<unsigned>(be32(16)));
    EXPECT_EQ(static_cast<unsigned>(GetSystemMetrics(SM_CYSCREEN)), static_cast<unsigned>(be32(20)));
    EXPECT_EQ("IEND", png.substr(png.size() - 8, 4));

    EXPECT_EQ(1, CKQTryCatch::Instance()->CreateScreenPic(folder.Path(L"no\\such\\shot.png").c_str()));
    EXPECT_FALSE(kqtest::FileExists(folder.Path(L"no\\such\\shot.png")));
}

TEST(CKQTryCatch, VersionTextIsTheStoredOneElseTheCommonModulesFileVersion)
{
    CKQTryCatch::Release();
    CKQTryCatch* handler = CKQTryCatch::Instance();
    EXPECT_EQ(0, handler->HasRun());
    // The common module sits under the library's system-data folder (the parent of its own folder).
    wchar_t library[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(L"KqBase.dll"), library, MAX_PATH);
    std::wstring sysData = library;
    sysData = sysData.substr(0, sysData.rfind(L'\\'));
    sysData = sysData.substr(0, sysData.rfind(L'\\'));
    const std::wstring folder = sysData + L"\\Sys17";
    const std::wstring module = folder + L"\\KQVXUI_Common17.arx";
    EXPECT_EQ(CString(), handler->GetSoftVersion()) << "no common module: no version";

    // Any file with a version resource serves; its version is read here with the system's own functions.
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(library, module.c_str(), FALSE));
    DWORD ignored = 0;
    std::string block(GetFileVersionInfoSizeW(module.c_str(), &ignored), '\0');
    ASSERT_TRUE(GetFileVersionInfoW(module.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    CString expected;
    expected.Format(L"%d.%d.%d.%d", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                    HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(expected, handler->GetSoftVersion());

    handler->SetSoftersion(L"18.2");
    EXPECT_EQ(CString(L"18.2"), handler->GetSoftVersion()) << "the stored text wins";
    DeleteFileW(module.c_str());
    RemoveDirectoryW(folder.c_str());
    CKQTryCatch::Release();
    EXPECT_EQ(CString(), CKQTryCatch::Instance()->GetSoftVersion()) << "a new singleton after Release";
    CKQTryCatch::Release();
}

/// A report dialog whose own send only counts.
class CCountingReport : public CDialog_KQNetError
{
public:
    CCountingReport() : CDialog_KQNetError(nullptr) {}
    int sends = 0;

protected:
    void OnOK() override { ++sends; }
};

TEST(CDialog_KQNetError, EscapeAndTheCloseBoxSendThroughTheDialogsOwnOnOK)
{
    const UINT reportTemplate = 7005;
    CCountingReport dialog;
    {
        KqMfc::Fun::Mfc_ResourceOverride own(GetModuleHandleW(L"KqBase.dll"));
        ASSERT_TRUE(dialog.Create(reportTemplate, nullptr));
    }
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(1, dialog.sends);
    // The dialog procedure answers the close box with a posted Cancel command.
    dialog.SendMessage(WM_CLOSE);
    EXPECT_TRUE(kqtest::PumpUntil([&] { return dialog.sends == 2; }));
    EXPECT_TRUE(IsWindow(dialog.GetSafeHwnd())) << "a send that did not fail leaves the ending to OnOK";
    dialog.DestroyWindow();
}

} // namespace
