// Files, folders, whole text files, INI values, the library's path getters, the clipboard, the
// operating-system version text and the gzip forwarders of KqMfc::Fun. The functions hold no state;
// paths use backslashes, and `int` results are TRUE or FALSE. Failures that a user must see are shown in
// message boxes with an OK button.
//
// Path model, with the library at D:\App\sys\bin\KqBase.dll:
//   GetFilePath        D:\App\sys\bin\KqBase.dll   the module's file name
//   GetAppPath         D:\App\sys\bin              its folder
//   GetSysDataPath     D:\App\sys                  the system-data folder, the parent of that
//   GetSoft_SysDataPath D:\App                     that folder less a last component "\sys" (any case)
// The forms without a module handle apply to this library's own module, not to the executable. No folder
// ends with a backslash; when the module's file name cannot be read the results are empty.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <windows.h>

namespace KqMfc::Fun
{

// ---- files and folders ------------------------------------------------------------------------------

/// TRUE when the path names an existing file (not a folder).
AFX_EXT_API int CheckFile(const CString& path);
/// Appends to `names` (not emptied) the name of every entry that the pattern matches, in the file
/// system's order, "." and ".." included when matched. Always TRUE.
AFX_EXT_API int ScanFolder_HasExtendName(const CString& pattern, CStringArray& names);
/// As above, each name cut before its last '.'; a name without '.' is kept whole.
AFX_EXT_API int ScanFolder_NoExtendName(const CString& pattern, CStringArray& names);
/// Appends the full path of every match other than "." and ".."; with `recurse` non-zero a folder is
/// searched (its path followed by "\*.*") instead of being listed. Links and junctions to folders are
/// listed, not entered. FALSE when the pattern matches nothing; the "." and ".." of an existing empty
/// folder's "\*.*" count as matches, so that folder gives TRUE with nothing listed.
AFX_EXT_API int ScanFolder_HasExtendName(const CString& pattern, CStringArray& paths, int recurse);
/// Creates a folder and its missing parents ('/' counts as '\'). TRUE when the folder exists afterwards.
AFX_EXT_API int CreateFolder(const CString& path);
/// Deletes a folder with everything in it (read-only entries included), or the files that a path or
/// pattern names. A link or junction is removed itself; its target is left alone. FALSE for an empty
/// path or when something that was to go is still there.
AFX_EXT_API int DeleteFolder(const CString& path);
/// Copies the matches of a pattern (usually a folder followed by "\*.*") into a folder, recursively;
/// files go by CopySimFile with `mode`. In mode 1 a file that cannot be copied is skipped; in the other
/// modes it ends the copy with FALSE. A subfolder that cannot be copied makes the result FALSE. Shows
/// "源文件夹不存在" and gives FALSE when nothing matches. Links and junctions to folders are not entered.
AFX_EXT_API int CopyFolder(const CString& source, const CString& target, int mode);
/// Copies one file. Mode 1: FALSE when the target exists. Mode 2: the first free name of target,
/// name[1].ext, name[1][1].ext, ... (29 tries; the last '.' of the whole path splits name and extension;
/// a target without '.' throws CInvalidArgException*). Other modes overwrite. `target` receives the name
/// used. FALSE when the source is no existing file or the copy fails.
AFX_EXT_API int CopySimFile(const CString& source, CString& target, int mode);
/// Renames (moves) one file with the modes of CopySimFile; in the overwriting modes an existing target is
/// replaced in one step. A move to another volume either completes or leaves the source and the target
/// as they were. Every failure of the move itself, including a target without '.' in mode 2, is shown in
/// a message box and gives FALSE.
AFX_EXT_API int RenameFile(const CString& source, CString& target, int mode);

// ---- whole text files -------------------------------------------------------------------------------

/// Creates or truncates the file and writes the text in the ANSI code page, without mark or terminator.
/// FALSE when it cannot be opened; a write error throws CFileException*.
AFX_EXT_API int SaveFileContent(const CString& path, const CString& content);
/// Appends the text in the ANSI code page, creating the file when missing. FALSE when it cannot be opened.
AFX_EXT_API int AppendCString2File(const CString& path, const CString& text);
/// Reads a whole file: UTF-16LE after a mark FF FE, else ANSI text. FALSE when it is no readable file.
AFX_EXT_API int File2CString(const CString& path, CString& text);
/// Reads a whole file: UTF-8 after EF BB BF, UTF-16LE after FF FE, UTF-16BE after FE FF, UTF-32BE after
/// 00 00 FE FF, else UTF-8 when the bytes are valid UTF-8 of up to three bytes a character, else ANSI.
/// FALSE when it is no readable file.
AFX_EXT_API int File2CStringMore(const CString& path, CString& text);

// ---- INI values -------------------------------------------------------------------------------------

/// FALSE when the file does not exist or the key is missing; a stored value "error" also reads as
/// missing. Values are cut to 999 characters.
AFX_EXT_API int ReadIniFileInfo(const CString& section, const CString& key, CString& value,
                                const CString& file);
/// FALSE when the file does not exist (it is never created here) or the write fails.
AFX_EXT_API int WriteIniFileInfo(const CString& section, const CString& key, const CString& value,
                                 const CString& file);

// ---- paths ------------------------------------------------------------------------------------------

AFX_EXT_API CString GetFilePath(HINSTANCE module);
AFX_EXT_API CString GetAppPath(HINSTANCE module);
AFX_EXT_API CString GetSysDataPath(HINSTANCE module);
AFX_EXT_API CString GetFilePath();
AFX_EXT_API CString GetAppPath();
AFX_EXT_API CString GetSysDataPath();
/// GetAppPath() without leading backslashes, cut before its last '\' (unchanged when none is left).
AFX_EXT_API CString GetAppPath_v2();
AFX_EXT_API CString GetSoft_SysDataPath();
/// The text after the last '\', or the whole text.
AFX_EXT_API CString SplitFileName(const CString& path);
/// The text before the last '\', or an empty text.
AFX_EXT_API CString SplitFileDir(const CString& path);

// ---- clipboard --------------------------------------------------------------------------------------

/// Replaces the clipboard's content with the text in the ANSI code page (CF_TEXT); nothing happens when
/// the clipboard cannot be opened.
AFX_EXT_API void ClipboardSave(HWND owner, CString& text);
/// The clipboard's CF_TEXT content, empty when there is none.
AFX_EXT_API void ClipboardLoad(HWND owner, CString& text);

// ---- operating system -------------------------------------------------------------------------------

/// TRUE when the version cannot be read or is older than Windows Vista.
AFX_EXT_API int CheckIsOldSystemVersion();
/// A description such as "Microsoft Windows XP Professional Service Pack 2 (Build 2600)"; versions after
/// XP give only the edition and build. FALSE only when the version cannot be read.
AFX_EXT_API int GetWindowsSystemVersion(CString& text);

// ---- gzip -------------------------------------------------------------------------------------------

/// gzip compression; `targetLength` carries the capacity in and the produced size out. 0 on success,
/// non-zero also when the output does not fit.
AFX_EXT_API int gzcompress(unsigned char* source, unsigned long sourceLength, unsigned char* target,
                           unsigned long* targetLength);
/// Reverses gzcompress with the same conventions.
AFX_EXT_API int gzdecompress(unsigned char* source, unsigned long sourceLength, unsigned char* target,
                             unsigned long* targetLength);

} // namespace KqMfc::Fun
