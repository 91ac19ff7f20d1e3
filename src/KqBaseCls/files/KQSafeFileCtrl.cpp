#include "KQSafeFileCtrl.h"

#include <KqBaseCls/files/KqMfcFunFiles.h>
#include <KqError.h>

#include <cstdlib>

namespace
{

constexpr const wchar_t* kStateFileName = L"FileInfo.ini";
constexpr const wchar_t* kWorkingCopyPrefix = L"Tem";
/// Where a copy-back writes the new contents before they take the document's place.
constexpr const wchar_t* kPendingSuffix = L".saving";
constexpr const wchar_t* kRunModeKey = L"RunMode";
constexpr UINT kBusyMessageCode = 10000;

enum RunMode
{
    kRunClosed = 0,
    kRunOpen = 1,
    kRunCopyingBack = 4,
};

/// Closes a Win32 file handle on every way out.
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
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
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
        if (!state.Open(m_strIniFilePath, CFile::modeCreate | CFile::modeReadWrite | CFile::shareCompat))
            return KQ_FileBusy;
        state.Close();
    }
    if (const KQFileReturnMode result = CheckFileIsNormal(m_strFilePath))
        return result;
    if (const KQFileReturnMode result = CheckFile_CloseError())
        return result;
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
    if (!ReplaceDocumentByWorkingCopy())
        return KQ_CopyFailed;
    return WriteRunMode(kRunOpen);
}

BOOL CKQSafeFileCtrl::ReplaceDocumentByWorkingCopy()
{
    const CString pending = m_strRunFilePath + kPendingSuffix;
    if (!CopyFileW(m_strRunFilePath, pending, FALSE))
        return FALSE;
    if (!FlushToDisk(pending) ||
        !MoveFileExW(pending, m_strFilePath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        DeleteFileW(pending);
        return FALSE;
    }
    return TRUE;
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::SaveSafeFile()
{
    if (!m_bDocumentOpened)
        return KQ_RecordFailed;
    return CoverMainFile();
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::CloseSafeFile(BOOL bSave)
{
    if (bSave == TRUE)
        if (const KQFileReturnMode result = SaveSafeFile())
            return result;
    // Until a copy-back completes, the working copy holds saved work that the document lacks; marking the
    // document closed would let the destructor or the next open throw that work away.
    if (RunModeIs(kRunCopyingBack))
        return KQ_CopyFailed;
    return WriteRunMode(kRunClosed);
}

CKQSafeFileCtrl::KQFileReturnMode CKQSafeFileCtrl::WriteRunMode(int mode)
{
    CString text;
    text.Format(L"%d", mode);
    return KqMfc::Fun::WriteIniFileInfo(m_strFileName, kRunModeKey, text, m_strIniFilePath) ? KQ_Success
                                                                                            : KQ_RecordFailed;
}

bool CKQSafeFileCtrl::RunModeIs(int mode)
{
    CString text;
    if (!KqMfc::Fun::ReadIniFileInfo(m_strFileName, kRunModeKey, text, m_strIniFilePath))
        return false;
    return _wtoi(text) == mode;
}
