// Whole-file text reading and writing, single values of INI files through the Windows profile functions, a
// registered copy of a memory block, and the process's memory use with a coarse fill level.
#pragma once

#include <afx.h>

namespace kqcommon
{
/// Deletes the file; 1 on success, 0 when it cannot be deleted.
AFX_EXT_API int RemoveFile(const CString& path);
/// The whole text file: UTF-16LE when it starts with FF FE, else the ANSI code page. 1, or 0 on failure.
AFX_EXT_API int GetFileContent(const CString& path, CString& out);
/// The text in the ANSI code page, no byte-order mark; the file is created or truncated. 1, or 0.
AFX_EXT_API int SaveFileContent(const CString& path, const CString& text);
/// The text in the ANSI code page appended at the end; the file is created when missing. 1, or 0.
AFX_EXT_API int AppendFileContent(const CString& path, const CString& text);

/// The value of key in section of the INI file, read into a buffer of `size` characters (so at most
/// size - 2 of them arrive); def when size < 2 or the value read is empty.
AFX_EXT_API CString ReadIniInfo(const CString& section, const CString& key, const CString& file,
                                const CString& def, int size);
/// As ReadIniInfo with the default "error" into value: 0 when value is then "error" (missing key or file,
/// or that very word stored), else 1. Size < 2 returns 0 and leaves value alone.
AFX_EXT_API int ReadIniFileInfo(const CString& section, const CString& key, CString& value,
                                const CString& file, int size);
/// Writes the value, creating the file when missing; 1 on success, else 0.
AFX_EXT_API int WriteIniFileInfo(const CString& section, const CString& key, const CString& value,
                                 const CString& file);

/// A registered copy of n bytes (new[], recorded in the memory register); null for a null source or n <= 0.
/// The caller unregisters it and frees it with delete[].
AFX_EXT_API void* MemoryCopy(const void* src, long n);
/// Working set plus page-file use of the process in megabytes; 0 when the query fails.
AFX_EXT_API float GetCurMemorySize();
/// The memory use in mb and a fill level: 0 below 1024 MB, 1 below 1536, 2 below 2024, 3 below 3038, else 4.
/// 0 with mb untouched when the query fails.
AFX_EXT_API int CheckMemoryFull(float& mb);
} // namespace kqcommon
