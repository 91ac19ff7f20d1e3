// Writes files into zip archives, one entry a call. Entry names are stored in UTF-8 with the zip
// format's UTF-8 flag (general purpose bit 11), so Chinese names read back alike on every system.
#pragma once

#include "Tarnwick18Api.h"

class TARNWICK_API CZipArchiveManager
{
public:
    /// Adds the file at filePath to the zip at zipPath as entryName, compressed with deflate. append 0
    /// creates the zip anew (replacing any file there); 1 adds to an existing zip, or creates it when
    /// there is none. Backslashes in entryName become the zip format's forward slashes. Returns 1, or 0
    /// when the file cannot be read, the entry name is empty or the zip cannot be written; the source
    /// file is checked before the zip is touched, and a zip created by a failed call is removed.
    int ZipFile(const wchar_t* zipPath, const wchar_t* filePath, const wchar_t* entryName, int append);
};
