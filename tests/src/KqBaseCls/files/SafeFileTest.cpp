// Safe document editing through a working copy: names, records, recovery of an interrupted copy-back,
// and a document that is whole, old or new, whenever the saving process is killed.
#include "../CoreTestHelpers.h"

#include <ChildProcess.h>

#include "SafeSaveChildProtocol.h"

#include <KqBaseCls/files/KQSafeFileCtrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <random>
#include <string>

namespace
{

using kqtest::FileExists;
using kqtest::ProfileValue;
using kqtest::ReadBytes;
using kqtest::WriteBytes;
using Ctrl = CKQSafeFileCtrl;

// Reads a document's record from the folder's state file, where the section is named after the
// document. In these tests "1" stands for open, "0" for closed and "4" for a copy-back that has
// begun and not been completed.
std::wstring RunMode(const ScratchFolder& folder, const wchar_t* document)
{
    return ProfileValue(folder.Path(L"FileInfo.ini"), document, L"RunMode");
}

TEST(CKQSafeFileCtrl, OpenMakesTheWorkingCopyAndRecordsTheDocumentAsOpen)
{
    ScratchFolder folder;
    WriteBytes(folder.Path(L"a.dat"), "document");
    {
        // The control lives in an inner block so that the effect of its destructor can be checked
        // after it.
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(folder.Path(L"a.dat").c_str()));
        EXPECT_EQ(CString(folder.Path(L"a.dat").c_str()), control.GetFilePath());
        EXPECT_EQ(CString(L"a.dat"), control.GetFileName());
        // The working copy lies beside the document, and its name is the document's with "Tem" in
        // front: "a.dat" gives "Tema.dat".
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
    // Share mode 0 makes any further open of the file fail, although it exists; the control has to
    // report it as busy and not as missing.
    HANDLE held =
        CreateFileW(folder.Path(L"busy.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    // Set up before the open, because the message is printed during that call.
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
    // Searched for within the line, so that text before the message does not matter.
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
        // 2 is nonzero but not equal to TRUE, which is 1. The close therefore counts as one
        // without saving, and the edited working copy does not reach the document.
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
        // After a save the document stays open, so its record goes back to 1 and further edits can
        // be saved.
        EXPECT_EQ(L"1", RunMode(folder, L"doc.txt"));
        WriteBytes(working, "closed");
        EXPECT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(TRUE));
        EXPECT_EQ("closed", ReadBytes(document));
        EXPECT_EQ(L"0", RunMode(folder, L"doc.txt"));
    }
    // Lists the whole folder, so that a leftover working copy or snapshot would show up under
    // whatever name it has.
    std::set<std::wstring> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.insert(entry.path().filename().wstring());
    EXPECT_EQ((std::set<std::wstring>{L"doc.txt", L"FileInfo.ini"}), left) << "nothing else is left behind";
}

TEST(CKQSafeFileCtrl, AnInterruptedCopyBackIsCompletedByTheNextOpen)
{
    ScratchFolder folder;
    const std::wstring document = folder.Path(L"a.dat");
    WriteBytes(document, "old");
    WriteBytes(folder.Path(L"Tema.dat"), "saved work");
    // Sets up by hand what a run killed during its copy-back leaves: record 4 and a working copy
    // newer than the document.
    WritePrivateProfileStringW(L"a.dat", L"RunMode", L"4", folder.Path(L"FileInfo.ini").c_str());
    Ctrl control;
    ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
    // The pending copy-back has to come before the new working copy is made. In the other order
    // "old" would be copied over the saved work, and the only copy of it would be lost.
    EXPECT_EQ("saved work", ReadBytes(document));
    EXPECT_EQ("saved work", ReadBytes(folder.Path(L"Tema.dat")));
    EXPECT_EQ(L"1", RunMode(folder, L"a.dat"));
}

TEST(CKQSafeFileCtrl, ASnapshotLeftAfterItsCopyBackCompletedIsNeverCopiedAgain)
{
    ScratchFolder folder;
    const std::wstring document = folder.Path(L"a.dat");
    const std::wstring state = folder.Path(L"FileInfo.ini");
    WriteBytes(document, "saved");
    // A kill after a copy-back had completed and been recorded, before its snapshot was removed.
    WriteBytes(folder.Path(L"Tema.dat.saved"), "saved");
    // Record 1 says that the copy-back belonging to the snapshot is done, so the open below must
    // not treat the snapshot as pending work.
    WritePrivateProfileStringW(L"a.dat", L"RunMode", L"1", state.c_str());
    {
        Ctrl control;
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
        EXPECT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(FALSE));
    }
    // Then a program that copies back from the working copy dies in its copy-back.
    WriteBytes(folder.Path(L"Tema.dat"), "the other program's save");
    // Record 4 now belongs to the other program's working copy. If the first control had left the
    // old snapshot in place, this recovery could take "saved" from it and drop the newer save.
    WritePrivateProfileStringW(L"a.dat", L"RunMode", L"4", state.c_str());
    Ctrl control;
    ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str()));
    EXPECT_EQ("the other program's save", ReadBytes(document));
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
        // With the document gone the working copy is all that is left of its contents, so the
        // destructor must not remove it.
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
        // Released while the control still exists, so nothing holds the document when the
        // destructor runs. The working copy then stays because the copy-back is recorded as
        // unfinished.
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
    // A copied object would close the same handle a second time.
    BusyFile(const BusyFile&) = delete;
    BusyFile& operator=(const BusyFile&) = delete;
    bool Held() const { return m_handle != INVALID_HANDLE_VALUE; }
    void Release()
    {
        // Release may be called early and is called again by the destructor. Resetting the handle
        // below makes the second call do nothing.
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
        // Not a plain flag here: 2 stands for a nonzero value that is not TRUE.
        BOOL closeWith;
    };
    // Each row names the call that is refused and the way the control is closed after it.
    // Whichever it is, the record must stay at 4, since a record of 0 would let the next open
    // overwrite the saved work with the old document.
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
            // Plays the earlier run: its saved work lies in the working copy, and its record says
            // that the copy-back was not completed.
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
            // Taken only after the open above in the save cases, as that open would otherwise be
            // refused and there would be nothing to save.
            BusyFile busy(document);
            ASSERT_TRUE(busy.Held()) << c.name;
            // In the first kind of case the open itself tries to finish the earlier copy-back and
            // meets the held document; in the second kind the save does.
            const Ctrl::KQFileReturnMode refused =
                c.interruptedEarlier ? control.OpenSafeFile(document.c_str()) : control.SaveSafeFile();
            EXPECT_EQ(Ctrl::KQ_FileBusy, refused) << c.name;
            EXPECT_NE(Ctrl::KQ_Success, control.CloseSafeFile(c.closeWith)) << c.name;
            EXPECT_EQ(L"4", RunMode(folder, L"a.dat")) << c.name << ": the close must not mark it closed";
            busy.Release();
            // The document is free again, but a close without saving copies nothing, so the
            // pending work is still pending and the close cannot report success.
            EXPECT_NE(Ctrl::KQ_Success, control.CloseSafeFile(FALSE)) << c.name << ": nor a later close";
            EXPECT_EQ(L"4", RunMode(folder, L"a.dat")) << c.name;
        }
        // Checked after the control is gone: its destructor must leave the working copy in place
        // while the record is 4.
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
        // Without an open there is no document to copy to, so both ways of saving are refused.
        EXPECT_EQ(Ctrl::KQ_RecordFailed, never.SaveSafeFile());
        EXPECT_EQ(Ctrl::KQ_RecordFailed, never.CloseSafeFile(TRUE));
    }
    const std::wstring document = folder.Path(L"a.dat");
    WriteBytes(document, "current");
    // A leftover with no record of a pending copy-back. It must not be taken for saved work.
    WriteBytes(folder.Path(L"Tema.dat"), "stale working copy of an earlier run");
    HANDLE held = CreateFileW(document.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Ctrl control;
    {
        kqtest::PrintCapture quiet;
        EXPECT_EQ(Ctrl::KQ_FileBusy, control.OpenSafeFile(document.c_str()));
    }
    CloseHandle(held);
    // The document is free again, but the open did not succeed and no record 4 speaks for the
    // working copy. Saving now would put the stale copy over "current".
    EXPECT_EQ(Ctrl::KQ_RecordFailed, control.SaveSafeFile());
    EXPECT_EQ("current", ReadBytes(document));
}

/// A document name and the section that holds its record: names that the ANSI code page cannot spell
/// carry those characters as <XXXX>, their UTF-16 code in hexadecimal.
struct DocumentName
{
    const wchar_t* name;
    const wchar_t* section;
};

// The Korean names have characters outside code page 936: U+D55C becomes <D55C>. The last name is
// one character but two UTF-16 units, so it gives two groups. The others hold brackets, a
// semicolon, an equals sign or outer spaces, which have a meaning or get trimmed in INI files and
// must still lead to the right section.
const DocumentName kNames[] = {
    {L"中文.dat", L"中文.dat"},
    {L"한글.dat", L"<D55C><AE00>.dat"},
    {L"工程 한.kqp", L"工程 <D55C>.kqp"},
    {L"a]b.dat", L"a]b.dat"},
    {L";x.dat", L";x.dat"},
    {L" sp .dat", L" sp .dat"},
    {L"[x]=y.dat", L"[x]=y.dat"},
    {L"\U0001F600.dat", L"<D83D><DE00>.dat"},
};

/// The text in code page 936, as the family's other programs write their state files.
std::string InCodePage936(const std::wstring& text)
{
    // The first call only measures and the second converts. The length is passed explicitly, so no
    // ending zero is counted or written.
    const int size = WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(936, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

// The process id keeps runs that overlap apart, and the counter keeps names within one run apart:
// process 1234 gets KqSafeHold1234_1 first and KqSafeHold1234_2 next time.
std::wstring UniqueName(const wchar_t* prefix)
{
    static int counter = 0;
    return prefix + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++counter);
}

// The program path and the document are quoted because they may hold spaces, as " sp .dat" does.
// The event name has none and goes in bare; "more" is added as it stands, so it may carry several
// arguments.
std::wstring ChildCommand(const wchar_t* role, const std::wstring& document, const std::wstring& event,
                          const std::wstring& more = L"")
{
    return L"\"" + kqtest::ProgramFolder() + L"\\SafeSaveChild.exe\" " + role + L" \"" + document + L"\" " +
           event + (more.empty() ? L"" : L" " + more);
}

/// Waits until the child sets the event; false when it ended first.
bool WaitForSignal(const kqtest::ChildProcess& child, HANDLE event)
{
    // The event comes first because the wait reports the lowest index that is signalled: a child
    // that set the event and then ended still counts as having signalled. A wait of 30 seconds
    // without either also gives false.
    const HANDLE either[] = {event, child.Handle()};
    return WaitForMultipleObjects(2, either, FALSE, 30000) == WAIT_OBJECT_0;
}

/// Starts the child's role and waits until it says that it is under way; false when it ended first.
bool StartAndWait(kqtest::ChildProcess& child, const std::wstring& command, HANDLE started)
{
    // The event is cleared before the child starts. An old signal would otherwise pass for this
    // child's, and clearing it later could wipe out the new one.
    ResetEvent(started);
    return child.Start(command) && WaitForSignal(child, started);
}

/// Another program that holds the document open with no sharing until it is released (killed).
class HeldByAnotherProgram
{
public:
    // The event has to exist before the child is started, since the child is given only its name.
    // Once the wait is over the event has done its work and is closed. A failure shows only in
    // Held(), so callers check that first.
    explicit HeldByAnotherProgram(const std::wstring& document)
    {
        const std::wstring eventName = UniqueName(L"KqSafeHold");
        HANDLE held = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
        m_held = StartAndWait(m_child, ChildCommand(L"hold", document, eventName), held);
        CloseHandle(held);
    }
    bool Held() const { return m_held; }
    /// Why the document is not held: the holder's exit code.
    DWORD ExitCode() const { return m_child.WaitForExit(0); }
    void Release()
    {
        // Killing the child is enough to free the document, because the system closes the handles
        // of a process that ends.
        if (m_held)
            m_child.Terminate(0);
        m_held = false;
    }

private:
    kqtest::ChildProcess m_child;
    bool m_held = false;
};

TEST(CKQSafeFileCtrl, EveryDocumentNameKeepsItsPendingSaveWhileAnotherProgramHoldsTheDocument)
{
    for (const DocumentName& n : kNames)
    {
        const std::wstring name = n.name;
        ScratchFolder folder;
        const std::wstring state = folder.Path(L"FileInfo.ini");
        // A state file that another program of the family wrote, in code page 936 with no mark.
        WriteBytes(state, InCodePage936(L"[工程1.kqp]\r\nRunMode=1\r\n"));
        const std::wstring document = folder.Path(name);
        const std::wstring working = folder.Path(L"Tem" + name);
        WriteBytes(document, "old");
        // Takes up the messages that the refused calls below would print.
        kqtest::PrintCapture quiet;
        {
            Ctrl control;
            ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str())) << name;
            // The control reports the real name; only the section of the state file uses the
            // escaped one.
            EXPECT_EQ(CString(n.name), control.GetFileName()) << name;
            EXPECT_EQ(L"1", RunMode(folder, n.section)) << name;
            WriteBytes(working, "saved work");
            // Started after the open, so that the document was free then and the save is the first
            // call to be refused.
            HeldByAnotherProgram holder(document);
            ASSERT_TRUE(holder.Held()) << name << ": the holder ended with " << holder.ExitCode();
            EXPECT_EQ(Ctrl::KQ_FileBusy, control.SaveSafeFile()) << name;
            EXPECT_EQ(L"4", RunMode(folder, n.section)) << name;
            // The client goes on editing after the refused save, then gives up without saving.
            WriteBytes(working, "edits after the refused save");
            // The control has a save that it could not deliver, so closing without saving reports
            // failure and leaves the record for the next open.
            EXPECT_EQ(Ctrl::KQ_CopyFailed, control.CloseSafeFile(FALSE)) << name;
            EXPECT_EQ(L"4", RunMode(folder, n.section)) << name;
        }
        EXPECT_EQ("old", ReadBytes(document)) << name;
        {
            Ctrl control;
            HeldByAnotherProgram holder(document);
            ASSERT_TRUE(holder.Held()) << name << ": the holder ended with " << holder.ExitCode();
            EXPECT_EQ(Ctrl::KQ_FileBusy, control.OpenSafeFile(document.c_str())) << name;
            // The saving close tries the pending copy-back and finds the document held, whereas
            // the close without saving below does not try and gives the other error.
            EXPECT_EQ(Ctrl::KQ_FileBusy, control.CloseSafeFile(TRUE)) << name << ": the document is held";
            EXPECT_EQ(Ctrl::KQ_CopyFailed, control.CloseSafeFile(FALSE)) << name;
            holder.Release();
            EXPECT_EQ(Ctrl::KQ_CopyFailed, control.CloseSafeFile(FALSE))
                << name << ": closing unsaved copies nothing";
            EXPECT_EQ(L"4", RunMode(folder, n.section)) << name;
            // Unlike a refused open with no record, one that left record 4 in place may still be
            // finished by a saving close.
            EXPECT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(TRUE))
                << name << ": the saving close is the way out";
            // The document gets the contents as they were when the save was asked for, not the
            // later edits to the working copy. The pending save is therefore kept apart from the
            // working copy.
            EXPECT_EQ("saved work", ReadBytes(document)) << name;
            EXPECT_EQ(L"0", RunMode(folder, n.section)) << name;
        }
        {
            Ctrl next;
            ASSERT_EQ(Ctrl::KQ_Success, next.OpenSafeFile(document.c_str())) << name;
            EXPECT_EQ("saved work", ReadBytes(document)) << name;
            // The new working copy is made from the completed document, so the unsaved edits are
            // gone from it too.
            EXPECT_EQ("saved work", ReadBytes(working)) << name;
            EXPECT_EQ(L"1", RunMode(folder, n.section)) << name;
            EXPECT_EQ(Ctrl::KQ_Success, next.CloseSafeFile(FALSE)) << name;
        }
        // The control writes into a state file that it shares with others; their sections must
        // come through its changes.
        EXPECT_EQ(L"1", RunMode(folder, L"工程1.kqp")) << name << ": the other program's record";
        const std::string bytes = ReadBytes(state);
        // The section name is compared as bytes, because a file converted to another encoding
        // could still give the right value through the profile functions.
        EXPECT_NE(std::string::npos, bytes.find(InCodePage936(L"[工程1.kqp]")))
            << name << ": still code page 936";
        EXPECT_NE(0, bytes.compare(0, 2, "\xFF\xFE")) << name << ": no UTF-16 mark";
    }
}

/// The child's progress, shared with it through a named block.
class SharedProgress
{
public:
    SharedProgress()
        : m_name(UniqueName(L"KqSafeProgress")),
          m_mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                       sizeof(safesavechild::SaveProgress), m_name.c_str())),
          m_view(static_cast<safesavechild::SaveProgress*>(
              MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(safesavechild::SaveProgress))))
    {
    }
    ~SharedProgress()
    {
        // The view is unmapped before its mapping is closed, in the reverse order of the
        // constructor.
        UnmapViewOfFile(m_view);
        CloseHandle(m_mapping);
    }
    SharedProgress(const SharedProgress&) = delete;
    SharedProgress& operator=(const SharedProgress&) = delete;
    const std::wstring& Name() const { return m_name; }
    safesavechild::SaveProgress& Get() const { return *m_view; }

private:
    // The order of these members matters: they are initialised as declared, the mapping uses the
    // name and the view uses the mapping.
    std::wstring m_name;
    HANDLE m_mapping;
    safesavechild::SaveProgress* m_view;
};

/// The save contents that the whole bytes hold, or 0 when they are cut short or mixed.
char WholeContents(const std::string& bytes)
{
    // Each save fills the document with one repeated character. A wrong size means that it was cut
    // short, and a second character means that two saves are mixed. The size is tested first, so
    // that the first character is not read from an empty string.
    if (bytes.size() != safesavechild::kDocumentSize ||
        bytes.find_first_not_of(bytes[0]) != std::string::npos)
        return 0;
    return bytes[0];
}

TEST(CKQSafeFileCtrl, KillsAtRandomMomentsLoseNoSaveOfAnyDocumentOfTheFolder)
{
    using namespace safesavechild;
    enum Scenario
    {
        kSaving,      ///< saves that complete
        kSavingHeld,  ///< saves refused while another program holds the document; the client edits on
        kRecordsOnly, ///< opens and closes without saving: the kill lands among the record writes
        kScenarios
    };
    const char* const scenarioNames[] = {"saving", "saving while held", "opening and closing"};
    // One folder serves all rounds, so the other document's pending record has to outlast every
    // kill and not just one.
    ScratchFolder folder;
    // Another document of the folder with a copy-back pending, among many records, so that a state file
    // rewritten in place stays empty long enough for a kill to land there.
    std::wstring records = L"[other.dat]\r\nRunMode=4\r\n";
    for (int i = 0; i < 300; ++i)
        records += L"[工程" + std::to_wstring(i) + L".kqp]\r\nRunMode=0\r\n";
    WriteBytes(folder.Path(L"FileInfo.ini"), InCodePage936(records));
    WriteBytes(folder.Path(L"other.dat"), "other: old");
    WriteBytes(folder.Path(L"Temother.dat"), "other: pending save");
    // Makes sure that the record can be read before the first kill; a later failure then means
    // that it was lost.
    ASSERT_EQ(L"4", RunMode(folder, L"other.dat"));

    const std::string original(kDocumentSize, kOriginalContents);
    SharedProgress progress;
    const std::wstring eventName = UniqueName(L"KqSafeSaveRound");
    // The three events are manual-reset, so a signal stays until the round clears it and is not
    // missed by a side that starts to wait late.
    HANDLE firstRound = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, (eventName + kOpenedSuffix).c_str());
    HANDLE go = CreateEventW(nullptr, TRUE, FALSE, (eventName + kGoSuffix).c_str());
    // The fixed seed gives the same row of delays in each run, though the step at which a kill
    // lands still depends on the machine.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<DWORD> moment(0, 80);
    // 48 rounds. The scenario repeats every 3 rounds and the name every 8, and as 3 and 8 share no
    // factor, 24 rounds pair each name with each scenario once and 48 do so twice. A name count
    // divisible by 3 would leave pairs out.
    constexpr int kRounds = 8 * kScenarios * 2;
    kqtest::PrintCapture quiet;
    for (int round = 0; round < kRounds; ++round)
    {
        const auto scenario = static_cast<Scenario>(round % kScenarios);
        const DocumentName& n = kNames[round % std::size(kNames)];
        const std::wstring document = folder.Path(n.name);
        const std::wstring where = L"round " + std::to_wstring(round) + L", " + n.name + L": ";
        SCOPED_TRACE(scenarioNames[scenario]);
        WriteBytes(document, original);
        // Both counters and all three events are cleared before the child starts, so that nothing
        // from the last round is taken for this one.
        progress.Get().asked = -1;
        progress.Get().returned = -1;
        ResetEvent(opened);
        ResetEvent(go);
        ResetEvent(firstRound);
        // Declared outside the child's block, so that the document stays held until the child is
        // dead. Released earlier, it could let a save through in a scenario where none may arrive.
        std::unique_ptr<HeldByAnotherProgram> holder;
        {
            kqtest::ChildProcess child;
            ASSERT_TRUE(child.Start(ChildCommand(scenario == kRecordsOnly ? L"records" : L"save", document,
                                                 eventName, progress.Name())))
                << where << "error " << child.StartError();
            if (scenario == kSavingHeld)
            {
                // The child must have opened the document before it is held, or its own open would
                // be refused.
                ASSERT_TRUE(WaitForSignal(child, opened))
                    << where << "the child ended with " << child.WaitForExit(0);
                holder = std::make_unique<HeldByAnotherProgram>(document);
                ASSERT_TRUE(holder->Held()) << where << "the holder ended with " << holder->ExitCode();
            }
            // Given only once the holder is in place, so that in the held scenario no save can
            // slip through before it.
            SetEvent(go);
            // The kill waits until the child reports that it is working; otherwise it could land
            // before the first save or record.
            ASSERT_TRUE(WaitForSignal(child, firstRound))
                << where << "the child ended with " << child.WaitForExit(0);
            // Serves as the random pause before the kill, with a wait drawn from 0 to 80.
            // STILL_ACTIVE also proves that the child had not ended by itself, in which case the
            // round would test nothing.
            ASSERT_EQ(STILL_ACTIVE, child.WaitForExit(moment(random))) << where << "it works forever";
            child.Terminate(1);
        }
        if (holder)
            holder->Release();
        // Read before this process opens anything, so it shows the state file just as the kill
        // left it.
        EXPECT_EQ(L"4", RunMode(folder, L"other.dat")) << where << "another document's record was lost";

        // The child is dead by now, so the two counters can no longer change between these reads.
        const LONG asked = progress.Get().asked;
        const LONG returned = progress.Get().returned;
        if (scenario == kRecordsOnly)
        {
            const std::wstring mode = RunMode(folder, n.section);
            // A kill between or during record writes must leave the old value or the new one. An
            // empty string would mean that the section was lost, and 4 would announce a copy-back
            // that nobody began.
            EXPECT_TRUE(mode == L"0" || mode == L"1") << where << mode;
        }
        if (scenario != kSaving)
        {
            // No save can have arrived: either none was made or the document was held from before
            // the first one.
            EXPECT_EQ(kOriginalContents, WholeContents(ReadBytes(document)))
                << where << "nothing reached the document yet";
        }
        Ctrl control;
        // This open does the recovery. The checks after it look at what a user would find after
        // the crash.
        ASSERT_EQ(Ctrl::KQ_Success, control.OpenSafeFile(document.c_str())) << where;
        const std::string after = ReadBytes(document);
        const char contents = WholeContents(after);
        if (scenario == kRecordsOnly)
        {
            EXPECT_EQ(kOriginalContents, contents) << where;
        }
        else if (asked == returned)
        {
            // No save was under way at the kill, so only the last one will do. In the held
            // scenario that save was refused, and the open above has just completed it.
            EXPECT_EQ(SaveContents(returned), contents) << where << "the last save asked for";
        }
        else
        {
            // The kill fell inside a save. With 5 asked for and 4 returned, the contents of either
            // 5 or 4 are right, whereas a cut or mixed document gives 0 and fails.
            EXPECT_TRUE(contents == SaveContents(returned) || contents == SaveContents(asked))
                << where << "the save under way or the one before it, got " << static_cast<int>(contents);
        }
        EXPECT_TRUE(after == ReadBytes(control.GetRunFilePath().GetString())) << where << "the working copy";
        // Puts the record back to closed, so that the next round starts with no work pending for
        // this name.
        EXPECT_EQ(Ctrl::KQ_Success, control.CloseSafeFile(FALSE)) << where;
    }
    CloseHandle(firstRound);
    CloseHandle(opened);
    CloseHandle(go);
    Ctrl other;
    ASSERT_EQ(Ctrl::KQ_Success, other.OpenSafeFile(folder.Path(L"other.dat").c_str()));
    // After all the kills the pending save must still be deliverable: its record and its working
    // copy both have to have survived.
    EXPECT_EQ("other: pending save", ReadBytes(folder.Path(L"other.dat")));
}

TEST(CKQSafeFileCtrl, ProcessesWritingRecordsOfOneFolderAtOnceKeepEachOthersRecords)
{
    ScratchFolder folder;
    // A third document that neither child touches. Its record would vanish if a process wrote back
    // an old picture of the whole file.
    WriteBytes(folder.Path(L"FileInfo.ini"), InCodePage936(L"[other.dat]\r\nRunMode=4\r\n"));
    const wchar_t* const documents[] = {L"one.dat", L"二.dat"};
    SharedProgress progress;
    const std::wstring eventName = UniqueName(L"KqSafeRecords");
    HANDLE go = CreateEventW(nullptr, TRUE, FALSE, (eventName + safesavechild::kGoSuffix).c_str());
    constexpr int kRounds = 60;
    {
        kqtest::ChildProcess children[std::size(documents)];
        for (size_t i = 0; i < std::size(documents); ++i)
        {
            WriteBytes(folder.Path(documents[i]), "document");
            // The extra argument limits the child to 60 rounds, so here the children end by
            // themselves instead of being killed.
            ASSERT_TRUE(children[i].Start(ChildCommand(L"records", folder.Path(documents[i]), eventName,
                                                       progress.Name() + L" " + std::to_wstring(kRounds))));
        }
        // Set after both children are started, so that their writes overlap. The event is
        // manual-reset, and one signal lets both of them go.
        SetEvent(go);
        for (const kqtest::ChildProcess& child : children)
            EXPECT_EQ(0u, child.WaitForExit(120000)) << "every open and close succeeded";
    }
    CloseHandle(go);
    // Each child's last act is a close, which records 0. A 1 or a missing value would mean that
    // the other child had overwritten that last record.
    for (const wchar_t* document : documents)
        EXPECT_EQ(L"0", RunMode(folder, document)) << document << ": its last record was lost";
    EXPECT_EQ(L"4", RunMode(folder, L"other.dat"));
}

} // namespace
