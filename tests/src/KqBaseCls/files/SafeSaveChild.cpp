// The program that the safe-file test starts and kills, in one of three roles:
//   SafeSaveChild.exe save DOCUMENT EVENT PROGRESS   opens the document and, round after round, writes
//       new contents into the working copy and saves them, going on after a refused save as a client
//       does, until it is killed. Round r writes SaveContents(r) over the whole working copy. Once the
//       document is open it sets EVENT followed by kOpenedSuffix, and it begins the rounds when the event
//       EVENT followed by kGoSuffix is set, like records.
//   SafeSaveChild.exe records DOCUMENT EVENT PROGRESS [ROUNDS]   once the event EVENT followed by
//       kGoSuffix is set (at once when there is no such event), opens and closes the document without
//       saving, over and over, so that a kill lands among the record writes; with ROUNDS, it ends with 0
//       after that many.
//   SafeSaveChild.exe hold DOCUMENT EVENT   holds the document open with no sharing, as another program
//       editing it would, until it is killed.
// The named event EVENT is set once the first round has ended (or, for hold, once the document is held),
// so that a kill timed from it lands among later rounds however slow the machine is. PROGRESS names a
// shared block of SaveProgress in which each round is announced before its save and marked after it.
#include "SafeSaveChildProtocol.h"

#include <KqBaseCls/files/KQSafeFileCtrl.h>

#include <windows.h>

#include <fstream>
#include <string>

namespace
{

using namespace safesavechild;

void Signal(const wchar_t* eventName)
{
    if (HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, eventName))
    {
        SetEvent(event);
        CloseHandle(event);
    }
}

/// Waits until the test sets the event EVENT followed by kGoSuffix (at once when there is no such event).
void WaitForGo(const wchar_t* eventName)
{
    if (HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, (std::wstring(eventName) + kGoSuffix).c_str()))
    {
        WaitForSingleObject(go, INFINITE);
        CloseHandle(go);
    }
}

SaveProgress* OpenProgress(const wchar_t* name)
{
    HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name);
    if (mapping == nullptr)
        return nullptr;
    return static_cast<SaveProgress*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(SaveProgress)));
}

int Hold(const wchar_t* document, const wchar_t* eventName)
{
    HANDLE held = CreateFileW(document, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        return kExitCannotHold;
    Signal(eventName);
    Sleep(INFINITE);
    return 0;
}

int Save(const wchar_t* document, const wchar_t* eventName, SaveProgress* progress)
{
    CKQSafeFileCtrl control;
    if (control.OpenSafeFile(document) != CKQSafeFileCtrl::KQ_Success)
        return kExitCannotOpen;
    const std::wstring working = static_cast<LPCWSTR>(control.GetRunFilePath());
    // The test may have another program take hold of the document before the saves begin.
    Signal((std::wstring(eventName) + kOpenedSuffix).c_str());
    WaitForGo(eventName);
    for (LONG round = 0;; ++round)
    {
        {
            std::ofstream out(working.c_str(), std::ios::binary | std::ios::trunc);
            const std::string bytes(kDocumentSize, SaveContents(round));
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        InterlockedExchange(&progress->asked, round);
        const CKQSafeFileCtrl::KQFileReturnMode result = control.SaveSafeFile();
        if (result != CKQSafeFileCtrl::KQ_Success && result != CKQSafeFileCtrl::KQ_FileBusy)
            return kExitSaveFailed;
        InterlockedExchange(&progress->returned, round);
        if (round == 0)
            Signal(eventName);
    }
}

int OpenAndClose(const wchar_t* document, const wchar_t* eventName, SaveProgress* progress, LONG rounds)
{
    WaitForGo(eventName);
    for (LONG round = 0; round != rounds; ++round)
    {
        CKQSafeFileCtrl control;
        if (control.OpenSafeFile(document) != CKQSafeFileCtrl::KQ_Success ||
            control.CloseSafeFile(FALSE) != CKQSafeFileCtrl::KQ_Success)
            return kExitCannotOpen;
        InterlockedExchange(&progress->returned, round);
        if (round == 0)
            Signal(eventName);
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4)
        return kExitUsage;
    const std::wstring role = argv[1];
    if (role == L"hold")
        return Hold(argv[2], argv[3]);
    SaveProgress* progress = argc > 4 ? OpenProgress(argv[4]) : nullptr;
    if (progress == nullptr)
        return kExitUsage;
    if (role == L"save")
        return Save(argv[2], argv[3], progress);
    if (role == L"records")
        return OpenAndClose(argv[2], argv[3], progress, argc > 5 ? _wtol(argv[5]) : -1);
    return kExitUsage;
}
