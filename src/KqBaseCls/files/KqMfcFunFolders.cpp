// File and folder operations of KqMfc::Fun: tests, scans, creation, deletion, copying and renaming.
#include "KqBaseCls/files/KqMfcFunFiles.h"

#include "KqBaseCls/memory/KqRegisteredInternal.h"
#include "KqBaseCls/text/KqMfcFunText.h"

#include <afxwin.h>

#include <memory>
#include <vector>

namespace
{

constexpr const char* kTag = ".\\KqBaseCls\\KqMfcFun";
constexpr const wchar_t* kAllEntries = L"\\*";
constexpr const wchar_t* kAllFiles = L"\\*.*";
constexpr int kCopyModeKeep = 1;
constexpr int kCopyModeNewName = 2;
// The name as given and 28 suffixed ones.
constexpr int kNewNameTries = 29;

bool IsDots(const wchar_t* name)
{
    return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

DWORD AttributesOf(const CString& path)
{
    return GetFileAttributesW(path);
}

bool Exists(const CString& path)
{
    return AttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const CString& path)
{
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A link or junction: it is removed or listed itself, never entered.
bool IsLink(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// An open directory search; closed by its destructor when it was opened. The search record is
// registered like the library's other allocations.
class CFindGuard
{
public:
    explicit CFindGuard(const CString& pattern)
        : m_record(KqRegistered::New<WIN32_FIND_DATAW>(kTag, std::source_location::current()))
    {
        m_handle = FindFirstFileW(pattern, m_record);
    }
    ~CFindGuard()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            FindClose(m_handle);
        KqRegistered::Delete(m_record, kTag);
    }
    CFindGuard(const CFindGuard&) = delete;
    CFindGuard& operator=(const CFindGuard&) = delete;

    bool Found() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool Next() { return FindNextFileW(m_handle, m_record) != FALSE; }
    const WIN32_FIND_DATAW& Record() const { return *m_record; }

private:
    WIN32_FIND_DATAW* m_record;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

// Calls `visit(record)` for every match of the pattern; false when nothing matches.
template <class Visit> bool ForEachMatch(const CString& pattern, Visit visit)
{
    CFindGuard search(pattern);
    if (!search.Found())
        return false;
    do
        visit(search.Record());
    while (search.Next());
    return true;
}

int ScanNames(const CString& pattern, CStringArray& names, bool cutExtension)
{
    ForEachMatch(pattern,
                 [&](const WIN32_FIND_DATAW& record)
                 {
                     CString name = record.cFileName;
                     const int dot = cutExtension ? name.ReverseFind(L'.') : -1;
                     names.Add(dot < 0 ? name : name.Left(dot));
                 });
    return TRUE;
}

void ScanPaths(const CString& pattern, CStringArray& paths, bool recurse, bool& matched)
{
    CFileFind finder;
    // The search's own entries "." and ".." count as matches: an existing empty folder is no failure.
    BOOL more = finder.FindFile(pattern);
    if (more)
        matched = true;
    while (more)
    {
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString path = finder.GetFilePath();
        if (recurse && finder.IsDirectory() && !IsLink(AttributesOf(path)))
            ScanPaths(path + kAllFiles, paths, recurse, matched);
        else
            paths.Add(path);
    }
    finder.Close();
}

// The first candidate name of `target` that no file has, by the rule of mode 2; empty when all are taken.
// A target without '.' is an invalid argument.
CString FindFreeName(const CString& target)
{
    CStringArray pieces;
    KqMfc::Fun::SplitCString(target, pieces, L'.');
    if (pieces.GetSize() < 2)
        AfxThrowInvalidArgException();
    CString base = pieces[0];
    for (INT_PTR i = 1; i + 1 < pieces.GetSize(); ++i)
        base += L"." + pieces[i];
    const CString extension = pieces[pieces.GetSize() - 1];
    for (int attempt = 0; attempt < kNewNameTries; ++attempt)
    {
        const CString candidate = base + L"." + extension;
        if (!Exists(candidate))
            return candidate;
        base += L"[1]";
    }
    return CString();
}

// Resolves the collision mode; false when the operation must not go ahead. `tooMany` is shown when
// mode 2 finds no free name.
bool ResolveTarget(const CString& source, CString& target, int mode, const wchar_t* tooMany)
{
    if (!KqMfc::Fun::CheckFile(source))
        return false;
    if (mode == kCopyModeKeep)
        return !Exists(target);
    if (mode == kCopyModeNewName)
    {
        const CString free = FindFreeName(target);
        if (free.IsEmpty())
        {
            AfxMessageBox(tooMany, MB_OK);
            return false;
        }
        target = free;
    }
    return true;
}

// Takes away a file that a move made for itself; a read-only copy goes too.
void RemoveOwnFile(const CString& path)
{
    SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(path);
}

// Takes away a second name that a move gave a file. Lifting read-only for it lifts it for the other name
// as well, so the other name gets its attributes back.
void RemoveSpareName(const CString& spare, const CString& other)
{
    if (DeleteFileW(spare))
        return;
    const DWORD attributes = AttributesOf(other);
    RemoveOwnFile(spare);
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(other, attributes);
}

// A new empty file with a name of its own in `folder`, to be filled or replaced by a step of a move;
// empty when none can be made.
CString ReserveName(const CString& folder)
{
    wchar_t name[MAX_PATH];
    if (!GetTempFileNameW(folder, L"kq", 0, name))
        return CString();
    return name;
}

// Gives the existing file `path` the second name `spare` (a reserved name): a link where the file system
// makes one, else a copy.
bool KeepUnderSpareName(const CString& path, const CString& spare)
{
    return (DeleteFileW(spare) && CreateHardLinkW(spare, path, nullptr)) || CopyFileW(path, spare, FALSE);
}

// Moves a file to another volume, which no rename can do, so that a failure leaves both names as they
// were: the source is first copied beside the target, a target that is replaced keeps a second name
// until the source is gone, and each step is undone when a later one fails. 0 or the system error.
DWORD MoveAcrossVolumes(const CString& source, const CString& target, bool replace)
{
    const CString directory = KqMfc::Fun::SplitFileDir(target);
    const CString folder = directory.IsEmpty() ? CString(L".") : directory;
    const CString copy = ReserveName(folder);
    if (copy.IsEmpty())
        return GetLastError();
    if (!CopyFileW(source, copy, FALSE))
    {
        const DWORD error = GetLastError();
        RemoveOwnFile(copy);
        return error;
    }
    CString spare;
    if (replace && Exists(target))
    {
        spare = ReserveName(folder);
        if (spare.IsEmpty() || !KeepUnderSpareName(target, spare))
        {
            const DWORD error = GetLastError();
            RemoveOwnFile(copy);
            if (!spare.IsEmpty())
                RemoveSpareName(spare, target);
            return error;
        }
    }
    // Within the target's volume the copy takes the target's name in one step.
    if (!MoveFileExW(copy, target, replace ? MOVEFILE_REPLACE_EXISTING : 0))
    {
        const DWORD error = GetLastError();
        RemoveOwnFile(copy);
        if (!spare.IsEmpty())
            RemoveSpareName(spare, target);
        return error;
    }
    if (!DeleteFileW(source))
    {
        // The source stays (read-only, say, or open elsewhere): the target goes back to what it was.
        const DWORD error = GetLastError();
        if (spare.IsEmpty())
            RemoveOwnFile(target);
        else
        {
            SetFileAttributesW(target, FILE_ATTRIBUTE_NORMAL);
            MoveFileExW(spare, target, MOVEFILE_REPLACE_EXISTING);
        }
        return error;
    }
    if (!spare.IsEmpty())
        RemoveOwnFile(spare);
    return 0;
}

// Renames or moves one file, replacing an existing target only when told to; 0 or the system error.
// Within a volume this is a single rename; across volumes it either completes or changes nothing.
DWORD MoveOneFile(const CString& source, const CString& target, bool replace)
{
    if (MoveFileExW(source, target, replace ? MOVEFILE_REPLACE_EXISTING : 0))
        return 0;
    const DWORD error = GetLastError();
    return error == ERROR_NOT_SAME_DEVICE ? MoveAcrossVolumes(source, target, replace) : error;
}

} // namespace

namespace KqMfc::Fun
{

int CheckFile(const CString& path)
{
    CFileStatus status;
    if (!CFile::GetStatus(path, status))
        return FALSE;
    return (status.m_attribute & CFile::directory) ? FALSE : TRUE;
}

int ScanFolder_HasExtendName(const CString& pattern, CStringArray& names)
{
    return ScanNames(pattern, names, false);
}

int ScanFolder_NoExtendName(const CString& pattern, CStringArray& names)
{
    return ScanNames(pattern, names, true);
}

int ScanFolder_HasExtendName(const CString& pattern, CStringArray& paths, int recurse)
{
    bool matched = false;
    ScanPaths(pattern, paths, recurse != 0, matched);
    return matched ? TRUE : FALSE;
}

int CreateFolder(const CString& path)
{
    CString folder = path;
    folder.Replace(L'/', L'\\');
    if (IsFolder(folder))
        return TRUE;
    CStringArray pieces;
    SplitCString(folder, pieces, CString(L"\\"));
    CString prefix;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
    {
        prefix += pieces[i] + L"\\";
        if (!IsFolder(prefix))
            CreateDirectoryW(prefix, nullptr);
    }
    return IsFolder(folder) ? TRUE : FALSE;
}

int DeleteFolder(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    const DWORD attributes = AttributesOf(path);
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (folder && IsLink(attributes))
    {
        SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
        RemoveDirectoryW(path);
        return Exists(path) ? FALSE : TRUE;
    }
    const CString directory = folder ? path : SplitFileDir(path);
    const CString prefix = directory.IsEmpty() ? CString() : directory + L"\\";
    std::vector<CString> matches;
    ForEachMatch(folder ? path + kAllEntries : path,
                 [&](const WIN32_FIND_DATAW& record)
                 {
                     if (!IsDots(record.cFileName))
                         matches.push_back(prefix + record.cFileName);
                 });
    bool complete = true;
    for (const CString& match : matches)
    {
        const DWORD matchAttributes = AttributesOf(match);
        SetFileAttributesW(match, FILE_ATTRIBUTE_NORMAL);
        if (matchAttributes != INVALID_FILE_ATTRIBUTES && (matchAttributes & FILE_ATTRIBUTE_DIRECTORY))
        {
            if (!IsLink(matchAttributes))
                DeleteFolder(match);
            RemoveDirectoryW(match);
        }
        else
            DeleteFileW(match);
        if (Exists(match))
            complete = false;
    }
    if (folder)
    {
        RemoveDirectoryW(path);
        if (Exists(path))
            complete = false;
    }
    return complete ? TRUE : FALSE;
}

int CopyFolder(const CString& source, const CString& target, int mode)
{
    struct Entry
    {
        CString path;
        CString name;
        bool folder;
        bool link;
    };
    const CString directory = SplitFileDir(source);
    const CString prefix = directory.IsEmpty() ? CString() : directory + L"\\";
    std::vector<Entry> entries;
    const bool matched =
        ForEachMatch(source,
                     [&](const WIN32_FIND_DATAW& record)
                     {
                         if (!IsDots(record.cFileName))
                             entries.push_back({prefix + record.cFileName, record.cFileName,
                                                (record.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                                                IsLink(record.dwFileAttributes)});
                     });
    if (!matched)
    {
        AfxMessageBox(L"源文件夹不存在", MB_OK);
        return FALSE;
    }
    CreateDirectoryW(target, nullptr);
    bool complete = true;
    for (const Entry& entry : entries)
    {
        CString destination = target + L"\\" + entry.name;
        if (entry.folder)
        {
            if (entry.link)
                continue;
            if (!CopyFolder(entry.path + kAllFiles, destination, mode))
            {
                if (mode != kCopyModeKeep)
                    return FALSE;
                complete = false;
            }
        }
        else if (!CopySimFile(entry.path, destination, mode) && mode != kCopyModeKeep)
            return FALSE;
    }
    return complete ? TRUE : FALSE;
}

int CopySimFile(const CString& source, CString& target, int mode)
{
    if (!ResolveTarget(source, target, mode, L"文件夹内的文件过多,复制文件出错!"))
        return FALSE;
    return CopyFileW(source, target, FALSE) ? TRUE : FALSE;
}

int RenameFile(const CString& source, CString& target, int mode)
{
    try
    {
        if (!ResolveTarget(source, target, mode, L"文件夹内的文件过多,重命名文件出错!"))
            return FALSE;
        // Modes 1 and 2 never replace a file; the overwriting modes replace it with no moment between
        // removing the old file and moving the source in.
        const bool replace = mode != kCopyModeKeep && mode != kCopyModeNewName;
        if (const DWORD error = MoveOneFile(source, target, replace))
            CFileException::ThrowOsError(static_cast<LONG>(error), target);
        return TRUE;
    }
    catch (CException* error)
    {
        error->Delete();
    }
    catch (...)
    {
    }
    AfxMessageBox(L"未知情况，重命名文件出错! " + source + L" " + target, MB_OK);
    return FALSE;
}

} // namespace KqMfc::Fun
