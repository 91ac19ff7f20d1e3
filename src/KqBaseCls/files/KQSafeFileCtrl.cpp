#include "KQSafeFileCtrl.h"

#include <KqBaseCls/files/KqMfcFunFiles.h>
#include <KqError.h>

#include <cstdlib>

namespace
{

constexpr const wchar_t* kStateFileName = L"FileInfo.ini";
constexpr const wchar_t* kWorkingCopyPrefix = L"Tem";
/// Beside the working copy: the contents of the last save that was asked for, kept until they are in the
/// document, so that edits of the working copy after a refused save never reach the document unasked.
constexpr const wchar_t* kSnapshotSuffix = L".saved";
/// Where new contents of a file are written and flushed before they take its place in one step.
constexpr const wchar_t* kStagingSuffix = L".saving";
constexpr const wchar_t* kRunModeKey = L"RunMode";
constexpr UINT kBusyMessageCode = 10000;
/// The named lock that serialises the record writes of one state file among all processes.
constexpr const wchar_t* kStateLockPrefix = L"KqSafeFileState.";
/// How long a replacement waits out another process that has the target open: attempts, and the pause
/// between them.
constexpr int kMoveAttempts = 200;
constexpr DWORD kMoveRetryMs = 5;

enum RunMode
{
    kRunClosed = 0,
    kRunOpen = 1,
    kRunCopyingBack = 4,
};

/// Closes a Win32 handle on every way out.
class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle()
    {
        if (IsOpen())
            CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

/// Pushes a file's contents to the disk.
bool FlushToDisk(const CString& path)
{
    FileHandle file(
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.IsOpen() && FlushFileBuffers(file.Get());
}

/// Moves the staged file over the target, waiting out a reader that has the target open for a moment (the
/// profile functions of any process open the state file to read a record), for up to about a second.
bool MoveOver(const CString& staging, const CString& target)
{
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt)
    {
        if (MoveFileExW(staging, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)
            return false;
        Sleep(kMoveRetryMs);
    }
    return false;
}

/// Flushes the staged file and moves it over the target in one step, so that the target holds its old or
/// its new contents at every moment. A staged file that cannot take the target's place is removed.
bool PutInPlace(const CString& staging, const CString& target)
{
    if (FlushToDisk(staging) && MoveOver(staging, target))
        return true;
    DeleteFileW(staging);
    return false;
}

/// Replaces the target by a copy of the source in one step, writing the copy at staging first.
bool ReplaceByCopy(const CString& source, const CString& target, const CString& staging)
{
    return CopyFileW(source, staging, FALSE) && PutInPlace(staging, target);
}

/// Whether the ANSI code page, in which the profile functions keep a file without a byte-order mark,
/// spells the character and reads it back unchanged.
bool AnsiCodePageSpells(wchar_t character)
{
    char bytes[8] = {};
    const int size = WideCharToMultiByte(CP_ACP, 0, &character, 1, bytes, sizeof bytes, nullptr, nullptr);
    wchar_t back = 0;
    return size > 0 && MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, size, &back, 1) == 1 &&
           back == character;
}

/// The section of a document's record: its file name, with every character that the ANSI code page cannot
/// spell written as <XXXX> (its UTF-16 code in hexadecimal). A file name never holds '<', so no two
/// documents share a section, and the names that the family's other programs can record keep theirs.
CString RecordSection(const CString& fileName)
{
    CString section;
    for (int i = 0; i < fileName.GetLength(); ++i)
    {
        const wchar_t character = fileName[i];
        CString escaped(character);
        if (!AnsiCodePageSpells(character))
            escaped.Format(L"<%04X>", static_cast<unsigned>(character));
        section += escaped;
    }
    return section;
}

/// Holds the named lock of one state file, so that two processes writing records of the same folder do
/// not lose each other's write. A lock that a killed process left is taken over: the file it guards is
/// whole, because every write replaces it in one step.
class StateFileLock
{
public:
    explicit StateFileLock(const CString& stateFile)
        : m_mutex(CreateMutexW(nullptr, FALSE, LockName(stateFile)))
    {
        if (m_mutex.IsOpen())
            WaitForSingleObject(m_mutex.Get(), INFINITE);
    }
    ~StateFileLock()
    {
        if (m_mutex.IsOpen())
            ReleaseMutex(m_mutex.Get());
    }
    StateFileLock(const StateFileLock&) = delete;
    StateFileLock& operator=(const StateFileLock&) = delete;

private:
    /// One name for every spelling of the same path: the full path in capitals, hashed (FNV-1a), since a
    /// lock's name may hold no backslash and is limited in length.
    static CString LockName(const CString& stateFile)
    {
        wchar_t full[MAX_PATH * 4] = {};
        CString path = GetFullPathNameW(stateFile, MAX_PATH * 4, full, nullptr) ? CString(full) : stateFile;
        path.MakeUpper();
        constexpr unsigned long long kFnvOffsetBasis = 14695981039346656037ull;
        constexpr unsigned long long kFnvPrime = 1099511628211ull;
        unsigned long long hash = kFnvOffsetBasis;
        for (int i = 0; i < path.GetLength(); ++i)
            hash = (hash ^ static_cast<unsigned>(path[i])) * kFnvPrime;
        CString name;
        name.Format(L"%s%016llX", kStateLockPrefix, hash);
        return name;
    }

    FileHandle m_mutex;
};

} // namespace

CKQSafeFileCtrl::CKQSafeFileCtrl() : m_nOpenFlag(0), m_bDocumentOpened(FALSE) {}

CKQSafeFileCtrl::~CKQSafeFileCtrl()
{
    if (RunModeIs(kRunCopyingBack))
        return;
    if (CheckFileIsNormal(m_strFilePath) == KQ_Success && CheckFileIsNormal(m_strRunFilePath) == KQ_Success)
        DeleteFileW(m_strRunFilePath);
}

CString CKQSafeFileCtrl::GetFileName()
{
    return m_strFileName;
}

CString CKQSafeFileCtrl::GetFilePath()
{
    return m_strFilePath;
}

CString CKQSafeFileCtrl::GetRunFilePath()
{
    return m_strRunFilePath;
}

CString CKQSafeFileCtrl::GetIniFilePath()
{
    return m_strIniFilePath;
}

BOOL CKQSafeFileCtrl::CheckIsCanSave()
{
    return TRUE;
}

void CKQSafeFileCtrl::CoverMainFile_Thread(CKQSafeFileCtrl*) {}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::CheckFileIsNormal(const CString& path)
{
    if (!KqMfc::Fun::CheckFile(path))
        return KQ_FileMissing;
    CFile file;
    if (!file.Open(path, CFile::modeReadWrite | CFile::shareCompat))
    {
        CString message;
        message.Format(L"CKQSafeFileCtrl::CheckFileIsNormal 错误：文件：%s 被其他程序打开!",
                       static_cast<LPCWSTR>(path));
        KQERROR::PrintInfo(message, kBusyMessageCode);
        return KQ_FileBusy;
    }
    file.Close();
    return KQ_Success;
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::OpenSafeFile(const CString& path)
{
    if (m_nOpenFlag != 0)
        return KQ_FileBusy;
    m_bDocumentOpened = FALSE;
    const int cut = path.ReverseFind(L'\\');
    const CString folder = cut < 0 ? CString() : path.Left(cut);
    m_strFileName = cut < 0 ? path : path.Mid(cut + 1);
    m_strIniFilePath = folder + L"\\" + kStateFileName;
    m_strRunFilePath = folder + L"\\" + kWorkingCopyPrefix + m_strFileName;
    m_strFilePath = path;

    if (!KqMfc::Fun::CheckFile(m_strIniFilePath))
    {
        CFile state;
        // Never truncating: another process may have made it and written a record since the check.
        if (!state.Open(m_strIniFilePath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite |
                                              CFile::shareCompat))
            return KQ_FileBusy;
        state.Close();
    }
    if (const KQFileReturnMode result = CheckFileIsNormal(m_strFilePath))
        return result;
    if (const KQFileReturnMode result = CheckFile_CloseError())
        return result;
    // No copy-back is pending now, so a snapshot still beside the working copy (a kill after its copy-back
    // completed) is stale: removing it keeps it from a later record 4 that another program leaves.
    DeleteFileW(SnapshotPath());
    if (WriteRunMode(kRunOpen) != KQ_Success)
        return KQ_RecordFailed;
    if (!CopyFileW(m_strFilePath, m_strRunFilePath, FALSE))
        return KQ_CopyFailed;
    m_bDocumentOpened = TRUE;
    return KQ_Success;
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::CheckFile_CloseError()
{
    if (!RunModeIs(kRunCopyingBack))
        return KQ_Success;
    return CoverMainFile();
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::CoverMainFile()
{
    if (WriteRunMode(kRunCopyingBack) != KQ_Success)
        return KQ_RecordFailed;
    if (CheckFileIsNormal(m_strFilePath) == KQ_FileBusy)
        return KQ_FileBusy;
    if (!ReplaceDocumentByPendingSave())
        return KQ_CopyFailed;
    if (WriteRunMode(kRunOpen) != KQ_Success)
        return KQ_RecordFailed;
    DeleteFileW(SnapshotPath());
    return KQ_Success;
}

BOOL CKQSafeFileCtrl::ReplaceDocumentByPendingSave()
{
    // A record 4 without a snapshot was left by a program that copies back from the working copy itself.
    const CString snapshot = SnapshotPath();
    return ReplaceByCopy(KqMfc::Fun::CheckFile(snapshot) ? snapshot : m_strRunFilePath, m_strFilePath,
                         m_strRunFilePath + kStagingSuffix);
}

CString CKQSafeFileCtrl::SnapshotPath()
{
    return m_strRunFilePath + kSnapshotSuffix;
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::SaveSafeFile()
{
    // Without an open document only a pending copy-back is completed: the working copy may be stale.
    if (!m_bDocumentOpened)
        return RunModeIs(kRunCopyingBack) ? CoverMainFile() : KQ_RecordFailed;
    if (!ReplaceByCopy(m_strRunFilePath, SnapshotPath(), m_strRunFilePath + kStagingSuffix))
        return KQ_CopyFailed;
    return CoverMainFile();
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::CloseSafeFile(BOOL bSave)
{
    if (bSave == TRUE)
        if (const KQFileReturnMode result = SaveSafeFile())
            return result;
    // Until a copy-back completes, the snapshot (or, for a record of another program, the working copy)
    // holds saved work that the document lacks; marking the document closed would throw that work away.
    if (RunModeIs(kRunCopyingBack))
        return KQ_CopyFailed;
    return WriteRunMode(kRunClosed);
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::WriteRunMode(int mode)
{
    if (!KqMfc::Fun::CheckFile(m_strIniFilePath))
        return KQ_RecordFailed;
    CString text;
    text.Format(L"%d", mode);
    // The record is written into a copy of the state file that then takes its place, so that a kill at any
    // moment leaves every record of the folder as it was before or as it is after.
    StateFileLock lock(m_strIniFilePath);
    const CString staging = m_strIniFilePath + kStagingSuffix;
    if (!CopyFileW(m_strIniFilePath, staging, FALSE))
        return KQ_RecordFailed;
    if (!KqMfc::Fun::WriteIniFileInfo(RecordSection(m_strFileName), kRunModeKey, text, staging))
    {
        DeleteFileW(staging);
        return KQ_RecordFailed;
    }
    return PutInPlace(staging, m_strIniFilePath) ? KQ_Success : KQ_RecordFailed;
}

bool CKQSafeFileCtrl::RunModeIs(int mode)
{
    CString text;
    if (!KqMfc::Fun::ReadIniFileInfo(RecordSection(m_strFileName), kRunModeKey, text, m_strIniFilePath))
        return false;
    return _wtoi(text) == mode;
}
