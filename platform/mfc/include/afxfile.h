// Binary files on Win32 handles. Operations on an open file throw CFileException* when the system
// refuses them; Open reports failure by its result instead.
#pragma once
#include "afxexcept.h"
#include "afxtime.h"

/// What the file system says of one file or folder.
struct CFileStatus
{
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size;
    /// The CFile::Attribute bits.
    BYTE m_attribute;
    BYTE _m_padding;
    TCHAR m_szFullName[_MAX_PATH];
};

/// A file opened on a Win32 handle (m_hFile), closed by the destructor.
class AFX_CORE_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        /// Compatibility sharing: no other opener, the same as shareExclusive.
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        /// Creates the file, or truncates it unless modeNoTruncate is given as well.
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };
    enum Attribute : BYTE
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition : UINT
    {
        begin = 0,
        current = 1,
        end = 2,
    };

    /// The handle of a file that is not open.
    static const HANDLE hFileNull;

    CFile();
    /// Closes the file, ignoring errors.
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// FALSE when the file cannot be opened; error, when given, then holds the cause, the system's code
    /// and the name.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    /// Returns the number of bytes read: fewer than asked for at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    /// Writes all bytes, or throws (diskFull when the system wrote fewer).
    virtual void Write(const void* buffer, UINT count);
    /// Returns the new position from the start.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    /// Closes the file; a failure is thrown after the object has let go of the handle.
    virtual void Close();
    /// Closes the file without throwing.
    virtual void Abort();

    /// The full path given to Open; the name alone; the name without its extension.
    virtual CString GetFilePath() const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;

    /// FALSE when the path names nothing (also for a path longer than _MAX_PATH).
    static BOOL PASCAL GetStatus(LPCTSTR fileName, CFileStatus& status);
    static void PASCAL Rename(LPCTSTR oldName, LPCTSTR newName);
    static void PASCAL Remove(LPCTSTR fileName);

    operator HANDLE() const { return m_hFile; }

    HANDLE m_hFile;
    BOOL m_bCloseOnDelete;

protected:
    CString m_strFileName;

private:
    void CheckOpen() const;
};

/// Searches a folder for the names that a pattern (a path with wildcards) matches. After FindFile, each
/// FindNextFile makes the next match current and returns FALSE when that match is the last one, so a
/// loop reads the current match after each call.
class AFX_CORE_API CFileFind : public CObject
{
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind();
    ~CFileFind() override;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    /// Starts a search (a null pattern searches "*.*" in the current folder); FALSE when nothing matches.
    virtual BOOL FindFile(LPCTSTR pattern = nullptr, DWORD unused = 0);
    virtual BOOL FindNextFile();
    void Close();

    virtual CString GetFileName() const;
    /// The folder of the search followed by the name.
    virtual CString GetFilePath() const;

    /// TRUE when the current match has any of the FILE_ATTRIBUTE bits of mask.
    virtual BOOL MatchesMask(DWORD mask) const;
    /// TRUE for the "." and ".." entries.
    virtual BOOL IsDots() const;
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }

protected:
    /// The current match and the one after it (null when there is none).
    void* m_pFoundInfo;
    void* m_pNextInfo;
    HANDLE m_hContext;
    CString m_strRoot;
    TCHAR m_chDirSeparator;

private:
    const WIN32_FIND_DATAW& Found() const;
};
