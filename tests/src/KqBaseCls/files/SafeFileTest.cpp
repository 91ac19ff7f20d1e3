// Safe document editing through a working copy: names, records, recovery of an interrupted copy-back,
// and a document that is whole, old or new, whenever the saving process is killed.
#include "../CoreTestHelpers.h"

#include <ChildProcess.h>

#include <KqBaseCls/files/KQSafeFileCtrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace
{

using kqtest::FileExists;
using kqtest::ProfileValue;
using kqtest::ReadBytes;
using kqtest::WriteBytes;
using Ctrl = CKQSafeFileCtrl;

std::wstring RunMode(const ScratchFolder& folder, const wchar_t* document)
{
    return ProfileValue(folder.Path(L"FileInfo.ini"), document, L"RunMode");
}

TEST(CKQSafeFileCtrl, OpenMakesTheWorkingCopyAndRecordsTheDocumentAsOpen)
{
    ScratchFolder folder;
    WriteBytes(folder.Path(L"a.dat"), "document");
    {
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(folder.Path(L"a.dat").c_str()));
        EXPECT_EQ(CString(folder.Path(L"a.dat").c_str()), control.GetFilePath());
        EXPECT_EQ(CString(L"a.dat"), control.GetFileName());
        EXPECT_EQ(CString(folder.Path(L"Tema.dat").c_str()), control.GetRunFilePath());
        EXPECT_EQ(CString(folder.Path(L"FileInfo.ini").c_str()), control.GetIniFilePath());
        EXPECT_EQ(L"1", RunMode(folder, L"a.dat"));
        EXPECT_EQ("document", ReadBytes(folder.Path(L"Tema.dat")));
        EXPECT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(FALSE));
        EXPECT_EQ(L"0", RunMode(folder, L"a.dat"));
        EXPECT_TRUE(FileExists(folder.Path(L"Tema.dat"))) << "the working copy stays until the destructor";
    }
    EXPECT_FALSE(FileExists(folder.Path(L"Tema.dat")));
    EXPECT_EQ("document", ReadBytes(folder.Path(L"a.dat")));
}

TEST(CKQSafeFileCtrl, MissingAndBusyDocumentsAreRefused)
{
    ScratchFolder folder;
    {
        Ctrl control;
        EXPECT_EQ(Ctrl::KQ_FileMissing, control.OpenSafeFile(folder.Path(L"none.dat").c_str()));
        EXPECT_TRUE(FileExists(folder.Path(L"FileInfo.ini"))) << "the state file is made first";
        EXPECT_EQ(Ctrl::KQ_FileMissing, control.OpenSafeFile(folder.Path().c_str()))
            << "a folder is no document";
    }
    WriteBytes(folder.Path(L"busy.dat"), "held");
    HANDLE held =
        CreateFileW(folder.Path(L"busy.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    kqtest::PrintCapture printed;
    {
        Ctrl control;
        EXPECT_EQ(Ctrl::KQ_FileBusy, control.OpenSafeFile(folder.Path(L"busy.dat").c_str()));
    }
    CloseHandle(held);
    const auto lines = printed.Lines();
    ASSERT_FALSE(lines.empty());
    const std::wstring expected =
        L"CKQSafeFileCtrl::CheckFileIsNormal 错误：文件：" + folder.Path(L"busy.dat") + L" 被其他程序打开!";
    EXPECT_NE(std::wstring::npos, lines.front().find(expected)) << lines.front();
}

TEST(CKQSafeFileCtrl, SavingCopiesTheWorkingCopyBackOnlyWhenAskedExactly)
{
    ScratchFolder folder;
    const std::wstring document = folder.Path(L"doc.txt");
    const std::wstring working = folder.Path(L"Temdoc.txt");
    WriteBytes(document, "old");
    {
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
        WriteBytes(working, "edited");
        EXPECT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(2)) << "only TRUE saves";
        EXPECT_EQ("old", ReadBytes(document));
        EXPECT_EQ(L"0", RunMode(folder, L"doc.txt"));
    }
    {
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
        WriteBytes(working, "saved");
        EXPECT_EQ(Ctrl::KQ_Success, control.SaveSafeFile());
        EXPECT_EQ("saved", ReadBytes(document));
        EXPECT_EQ(L"1", RunMode(folder, L"doc.txt"));
        WriteBytes(working, "closed");
        EXPECT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(TRUE));
        EXPECT_EQ("closed", ReadBytes(document));
        EXPECT_EQ(L"0", RunMode(folder, L"doc.txt"));
    }
    EXPECT_FALSE(FileExists(working));
}

TEST(CKQSafeFileCtrl, AnInterruptedCopyBackIsCompletedByTheNextOpen)
{
    ScratchFolder folder;
    const std::wstring document = folder.Path(L"a.dat");
    WriteBytes(document, "old");
    WriteBytes(folder.Path(L"Tema.dat"), "saved work");
    WritePrivateProfileStringW(L"a.dat", L"RunMode", L"4", folder.Path(L"FileInfo.ini").c_str());
    Ctrl control;
    ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
    EXPECT_EQ("saved work", ReadBytes(document));
    EXPECT_EQ("saved work", ReadBytes(folder.Path(L"Tema.dat")));
    EXPECT_EQ(L"1", RunMode(folder, L"a.dat"));
}

TEST(CKQSafeFileCtrl, TheDestructorKeepsAWorkingCopyThatIsTheOnlyCopyOfTheWork)
{
    ScratchFolder folder;
    const std::wstring document = folder.Path(L"a.dat");
    const std::wstring working = folder.Path(L"Tema.dat");
    WriteBytes(document, "doc");
    {
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
        DeleteFileW(document.c_str());
    }
    EXPECT_TRUE(FileExists(working)) << "the document was deleted meanwhile";

    WriteBytes(document, "doc");
    {
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
        WriteBytes(working, "new work");
        // A copy-back that could not finish: the document is held by another program.
        HANDLE held = CreateFileW(document.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        kqtest::PrintCapture quiet;
        EXPECT_EQ(Ctrl::KQ_FileBusy, control.SaveSafeFile());
        CloseHandle(held);
        EXPECT_EQ(L"4", RunMode(folder, L"a.dat"));
    }
    EXPECT_EQ("new work", ReadBytes(working));
    EXPECT_EQ("doc", ReadBytes(document));
}

/// Holds a file open without sharing, as another program editing it would, until released.
class BusyFile
{
public:
    explicit BusyFile(const std::wstring& path)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~BusyFile() { Release(); }
    BusyFile(const BusyFile&) = delete;
    BusyFile& operator=(const BusyFile&) = delete;
    bool Held() const { return m_handle != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (Held())
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};

TEST(CKQSafeFileCtrl, AnUnfinishedCopyBackSurvivesEveryWayOutUntilItCompletes)
{
    // Each way out leaves a copy-back unfinished while another program holds the document, then closes.
    struct Case
    {
        const char* name;
        bool interruptedEarlier; ///< record 4 left by an earlier run, else by a save of this control
        BOOL closeWith;
    };
    const Case cases[] = {
        {"open refused, close without saving", true, FALSE},
        {"open refused, close with saving", true, TRUE},
        {"open refused, close with another value", true, 2},
        {"save refused, close without saving", false, FALSE},
        {"save refused, close with saving", false, TRUE},
    };
    for (const Case& c : cases)
    {
        ScratchFolder folder;
        const std::wstring document = folder.Path(L"a.dat");
        const std::wstring working = folder.Path(L"Tema.dat");
        WriteBytes(document, "old");
        if (c.interruptedEarlier)
        {
            WriteBytes(working, "saved work");
            WritePrivateProfileStringW(L"a.dat", L"RunMode", L"4", folder.Path(L"FileInfo.ini").c_str());
        }
        {
            Ctrl control;
            kqtest::PrintCapture quiet;
            if (!c.interruptedEarlier)
            {
                ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str())) << c.name;
                WriteBytes(working, "saved work");
            }
            BusyFile busy(document);
            ASSERT_TRUE(busy.Held()) << c.name;
            const Ctrl::KQFileReturnMode refused =
                c.interruptedEarlier ? control.OpenSafeFile(document.c_str()) : control.SaveSafeFile();
            EXPECT_EQ(Ctrl::KQ_FileBusy, refused) << c.name;
            EXPECT_NE(Ctrl::KQ_Success, control.CloseSafeFile(c.closeWith)) << c.name;
            EXPECT_EQ(L"4", RunMode(folder, L"a.dat")) << c.name << ": the close must not mark it closed";
            busy.Release();
            EXPECT_NE(Ctrl::KQ_Success, control.CloseSafeFile(FALSE)) << c.name << ": nor a later close";
            EXPECT_EQ(L"4", RunMode(folder, L"a.dat")) << c.name;
        }
        EXPECT_EQ("saved work", ReadBytes(working)) << c.name << ": the working copy is the saved work";
        EXPECT_EQ("old", ReadBytes(document)) << c.name;
        Ctrl next;
        ASSERT_EQ(Ctrl::KQ_Success, next.OpenSafeFile(document.c_str())) << c.name;
        EXPECT_EQ("saved work", ReadBytes(document)) << c.name << ": the next open completes the copy-back";
        EXPECT_EQ(L"1", RunMode(folder, L"a.dat")) << c.name;
        EXPECT_EQ(Ctrl::KQ_Success, next.CloseSafeFile(FALSE)) << c.name;
        EXPECT_EQ(L"0", RunMode(folder, L"a.dat")) << c.name;
    }
}

TEST(CKQSafeFileCtrl, NoSaveWithoutASuccessfulOpen)
{
    ScratchFolder folder;
    {
        Ctrl never;
        EXPECT_EQ(Ctrl::KQ_RecordFailed, never.SaveSafeFile());
        EXPECT_EQ(Ctrl::KQ_RecordFailed, never.CloseSafeFile(TRUE));
    }
    const std::wstring document = folder.Path(L"a.dat");
    WriteBytes(document, "current");
    WriteBytes(folder.Path(L"Tema.dat"), "stale working copy of an earlier run");
    HANDLE held = CreateFileW(document.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Ctrl control;
    {
        kqtest::PrintCapture quiet;
        EXPECT_EQ(Ctrl::KQ_FileBusy, control.OpenSafeFile(document.c_str()));
    }
    CloseHandle(held);
    EXPECT_EQ(Ctrl::KQ_RecordFailed, control.SaveSafeFile());
    EXPECT_EQ("current", ReadBytes(document));
}

/// The child's two contents: each is one byte repeated, so a document mixing them or cut short shows.
constexpr size_t kDocumentSize = 4 << 20;

bool IsWhole(const std::string& bytes, char* which)
{
    if (bytes.size() != kDocumentSize || bytes.find_first_not_of(bytes[0]) != std::string::npos)
        return false;
    *which = bytes[0];
    return true;
}

TEST(CKQSafeFileCtrl, KillingTheSavingProcessAtAnyMomentLeavesTheOldOrTheNewDocument)
{
    ScratchFolder folder;
    const std::wstring document = folder.Path(L"plan.dat");
    WriteBytes(document, std::string(kDocumentSize, 'A'));
    std::mt19937 random(20261229);
    std::uniform_int_distribution<DWORD> moment(0, 80);
    const std::wstring eventName = L"KqSafeSaveFirstDone" + std::to_wstring(GetCurrentProcessId());
    HANDLE firstSaved = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
    for (int round = 0; round < 24; ++round)
    {
        ResetEvent(firstSaved);
        kqtest::ChildProcess child;
        ASSERT_TRUE(child.Start(L"\"" + kqtest::ProgramFolder() + L"\\SafeSaveChild.exe\" \"" + document +
                                L"\" " + eventName))
            << "round " << round << ": error " << child.StartError();
        // The child saves in a loop and signals once its first save is done; kill it among the later ones.
        const HANDLE either[] = {firstSaved, child.Handle()};
        ASSERT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(2, either, FALSE, 30000)) << "round " << round;
        ASSERT_EQ(STILL_ACTIVE, child.WaitForExit(moment(random)))
            << "round " << round << ": it saves forever";
        child.Terminate(1);

        // Every save writes 'B' or 'C' over the whole document, so after the first one 'A' never returns.
        char before = 0;
        ASSERT_TRUE(IsWhole(ReadBytes(document), &before)) << "round " << round << ": the document itself";
        EXPECT_NE('A', before) << "round " << round << ": the completed first save was lost";
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str())) << "round " << round;
        char after = 0;
        char working = 0;
        ASSERT_TRUE(IsWhole(ReadBytes(document), &after)) << "round " << round << ": after the next open";
        ASSERT_TRUE(IsWhole(ReadBytes(folder.Path(L"Templan.dat")), &working)) << "round " << round;
        EXPECT_EQ(after, working) << "round " << round;
        EXPECT_NE('A', after) << "round " << round;
        ASSERT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(FALSE));
    }
    CloseHandle(firstSaved);
}

} // namespace
