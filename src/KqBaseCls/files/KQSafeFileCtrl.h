// Safe editing of a document file through a working copy beside it: the client reads and writes only the
// working copy, saving copies it back over the document, and a record in the folder's "FileInfo.ini" lets
// the next open finish a copy-back that a crash interrupted.
#pragma once

#include <afx.h>

/// The document itself is never half written: a copy-back first writes the new contents beside it, flushes
/// them, and then puts them in the document's place in one step, so that the document holds either its old
/// or its new contents at every moment, whenever the process dies.
///
/// Records (key "RunMode" in the section named after the document's file name): 1 open, 4 copy-back begun
/// and not completed, 0 closed. The control keeps no file open between calls.
class AFX_EXT_CLASS CKQSafeFileCtrl
{
public:
    enum KQFileReturnMode
    {
        KQ_Success = 0,
        KQ_FileMissing = 1, ///< the document does not exist, or its path names a folder
        KQ_FileBusy = 2, ///< the document cannot be opened exclusively, the state file cannot be made, or the
                         ///< open flag is set
        KQ_RecordFailed = 3, ///< the record could not be written (or no document was opened)
        KQ_CopyFailed = 4,   ///< copying between the document and the working copy failed
    };

    CKQSafeFileCtrl();
    /// Deletes the working copy when it and the document are both free, except while the record says that a
    /// copy-back is unfinished: the working copy is then the only copy of the saved work.
    virtual ~CKQSafeFileCtrl();

    /// Opens the document at path (the names are set first and stay even when a later step fails): makes
    /// the folder's state file when missing, completes an interrupted copy-back, records 1 and makes the
    /// working copy from the document.
    virtual KQFileReturnMode OpenSafeFile(const CString& path);
    /// Copies the working copy back over the document. Without a successful open it copies nothing and
    /// returns 3, so that a stale working copy never replaces the document.
    virtual KQFileReturnMode SaveSafeFile();
    /// Saves first when bSave is exactly TRUE (a failed save is returned and the document stays open), then
    /// records 0. While a copy-back is unfinished (record 4, after a save or an open that the document
    /// refused) it returns 4 and leaves the record, so that the next open completes the copy-back. The
    /// working copy stays on disk until the destructor.
    virtual KQFileReturnMode CloseSafeFile(BOOL bSave);

    CString GetFileName();
    CString GetFilePath();
    /// The working copy: the document's folder, a backslash, "Tem" and the document's file name.
    CString GetRunFilePath();
    /// The state file: the document's folder, a backslash and "FileInfo.ini".
    CString GetIniFilePath();
    BOOL CheckIsCanSave();

protected:
    /// 0 when path is an existing file that can be opened exclusively for reading and writing; 1 when it is
    /// missing or a folder; 2 (with a message to the diagnostic log) when another program holds it.
    KQFileReturnMode CheckFileIsNormal(const CString& path);
    /// Completes the copy-back when the record says it was interrupted.
    KQFileReturnMode CheckFile_CloseError();
    /// The copy-back: record 4, replace the document by the working copy, record 1.
    KQFileReturnMode CoverMainFile();
    static void CoverMainFile_Thread(CKQSafeFileCtrl* control);

private:
    KQFileReturnMode WriteRunMode(int mode);
    bool RunModeIs(int mode);
    BOOL ReplaceDocumentByWorkingCopy();

    int m_nOpenFlag;
    CString m_strFileName;
    CString m_strFilePath;
    CString m_strRunFilePath;
    CString m_strIniFilePath;
    /// Whether the names belong to a document that the last OpenSafeFile opened successfully.
    BOOL m_bDocumentOpened;
};
