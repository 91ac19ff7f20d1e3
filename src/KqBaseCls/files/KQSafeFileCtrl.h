// Safe editing of a document file through a working copy beside it: the client reads and writes only the
// working copy, saving copies it back over the document, and a record in the folder's "FileInfo.ini" lets
// the next open finish a copy-back that a crash interrupted.
#pragma once

#include <afx.h>

/// The document itself is never half written: a copy-back first writes the new contents beside it, flushes
/// them, and then puts them in the document's place in one step, so that the document holds either its old
/// or its new contents at every moment, whenever the process dies. A save first takes a snapshot of the
/// working copy ("Tem" + file name + ".saved"); a copy-back that cannot complete now (the document is held
/// by another program) is completed later from that snapshot, so that edits of the working copy after the
/// save, or a working copy half written when the process died, never reach the document.
///
/// Records (key "RunMode" in the section named after the document's file name): 1 open, 4 copy-back begun
/// and not completed, 0 closed. A character of the file name that the ANSI code page cannot spell stands
/// in the section name as <XXXX>, its UTF-16 code in hexadecimal ("한글.dat" has the section
/// "<D55C><AE00>.dat"), so the state file stays in the ANSI code page that the family's other programs read.
/// Each record write replaces the whole state file in one step, under a lock shared by all processes, so
/// that a kill never loses another document's record. The control keeps no file open between calls.
class AFX_EXT_CLASS CKQSafeFileCtrl
{
public:
    enum KQFileReturnMode
    {
        KQ_Success = 0,
        KQ_FileMissing = 1, ///< the document does not exist, or its path names a folder
        KQ_FileBusy = 2, ///< the document cannot be opened exclusively, the state file cannot be made, or the
                         ///< open flag is set
        KQ_RecordFailed = 3, ///< the record could not be written (or no document was opened, and no
                             ///< copy-back is pending for it)
        KQ_CopyFailed = 4,   ///< copying between the document and the working copy failed, or (from a close
                             ///< without saving) an earlier copy-back is still pending
    };

    CKQSafeFileCtrl();
    /// Deletes the working copy when it and the document are both free, except while the record says that a
    /// copy-back is unfinished: the snapshot and the working copy then hold saved work that the document
    /// lacks.
    virtual ~CKQSafeFileCtrl();

    /// Opens the document at path (the names are set first and stay even when a later step fails): makes
    /// the folder's state file when missing, completes an interrupted copy-back, records 1 and makes the
    /// working copy from the document.
    virtual KQFileReturnMode OpenSafeFile(const CString& path);
    /// Copies the working copy back over the document: 0 done; 2 another program holds the document, and
    /// the save stays pending (record 4) until a later save, saving close or open completes it; 3 a record
    /// could not be written; 4 the copy failed (the working copy could not be read, or the document not
    /// replaced). Without a successful open it completes only a copy-back that is pending for the document
    /// (after an open that the held document refused), with the same results, and otherwise copies nothing
    /// and returns 3, so that a stale working copy never replaces the document.
    virtual KQFileReturnMode SaveSafeFile();
    /// Saves first when bSave is exactly TRUE (a failed save is returned and the document stays open), then
    /// records 0 and returns 0. Results: the save's 2, 3 or 4; 3 also when the record 0 could not be
    /// written, or when bSave is TRUE and nothing was opened nor is pending; 4 when a copy-back is still
    /// pending (record 4) and no save was asked for: nothing is copied then, and the record stays, so that
    /// CloseSafeFile(TRUE) or the next open completes it. The working copy stays on disk until the
    /// destructor.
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
    /// Replaces the document, in one step, by the snapshot of the last save asked for, or by the working
    /// copy when there is no snapshot.
    BOOL ReplaceDocumentByPendingSave();
    /// Beside the working copy, "Tem" + file name + ".saved": the contents of the save under way.
    CString SnapshotPath();

    int m_nOpenFlag;
    CString m_strFileName;
    CString m_strFilePath;
    CString m_strRunFilePath;
    CString m_strIniFilePath;
    /// Whether the names belong to a document that the last OpenSafeFile opened successfully.
    BOOL m_bDocumentOpened;
};
