#include "ZipArchiveManager.h"

#include "TextCodec.h"

#include <windows.h>

#include <zip.h>
// After zip.h, which brings the declarations that this header uses.
#include <iowin32.h>

#include <string>
#include <vector>

namespace
{
constexpr DWORD kChunkSize = 64 * 1024;
// General purpose bit 11: the entry's name and comment are UTF-8.
constexpr uLong kUtf8NameFlag = 1 << 11;
// "Version made by": host system 10 (Windows NTFS, whose attributes are the DOS ones) in the high byte,
// and in the low byte version 6.3 of the format, the first to define the UTF-8 flag. With host 0 (FAT)
// readers such as Info-ZIP's unzip take the name for OEM code page text and ignore the UTF-8 flag.
constexpr uLong kHostWindowsNtfs = 10;
constexpr uLong kVersionMadeBy = (kHostWindowsNtfs << 8) | 63;
constexpr uLong kZip64Threshold = 0xFFFFFFFFul;

class CFileHandle
{
public:
    explicit CFileHandle(HANDLE handle) : m_handle(handle) {}
    ~CFileHandle()
    {
        if (IsOpen())
            CloseHandle(m_handle);
    }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// The open zip; closing it writes the central directory.
class CZipWriter
{
public:
    CZipWriter(const wchar_t* path, int mode)
    {
        zlib_filefunc64_def io;
        fill_win32_filefunc64W(&io);
        m_zip = zipOpen2_64(path, mode, nullptr, &io);
    }
    ~CZipWriter() { Close(); }
    CZipWriter(const CZipWriter&) = delete;
    CZipWriter& operator=(const CZipWriter&) = delete;

    zipFile Get() const { return m_zip; }
    bool Close()
    {
        if (!m_zip)
            return true;
        const int status = zipClose(m_zip, nullptr);
        m_zip = nullptr;
        return status == ZIP_OK;
    }

private:
    zipFile m_zip;
};

std::string EntryNameUtf8(const wchar_t* entryName)
{
    std::wstring name(entryName);
    for (wchar_t& c : name)
        if (c == L'\\')
            c = L'/';
    return TextCodec::Narrow(name, CP_UTF8);
}

zip_fileinfo EntryInfo(const BY_HANDLE_FILE_INFORMATION& file)
{
    zip_fileinfo info{};
    FILETIME local;
    WORD dosDate = 0, dosTime = 0;
    if (FileTimeToLocalFileTime(&file.ftLastWriteTime, &local) &&
        FileTimeToDosDateTime(&local, &dosDate, &dosTime))
        info.dosDate = (static_cast<uLong>(dosDate) << 16) | dosTime;
    info.external_fa = file.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                                FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
    return info;
}

bool CopyInto(zipFile zip, HANDLE source)
{
    std::vector<char> buffer(kChunkSize);
    for (;;)
    {
        DWORD read = 0;
        if (!ReadFile(source, buffer.data(), kChunkSize, &read, nullptr))
            return false;
        if (read == 0)
            return true;
        if (zipWriteInFileInZip(zip, buffer.data(), read) != ZIP_OK)
            return false;
    }
}

bool WriteEntry(zipFile zip, HANDLE source, const std::string& name, const BY_HANDLE_FILE_INFORMATION& file)
{
    const zip_fileinfo info = EntryInfo(file);
    const unsigned long long size =
        (static_cast<unsigned long long>(file.nFileSizeHigh) << 32) | file.nFileSizeLow;
    const int zip64 = size >= kZip64Threshold ? 1 : 0;
    if (zipOpenNewFileInZip4_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                nullptr, 0, kVersionMadeBy, kUtf8NameFlag, zip64) != ZIP_OK)
        return false;
    const bool copied = CopyInto(zip, source);
    const bool closed = zipCloseFileInZip(zip) == ZIP_OK;
    return copied && closed;
}
} // namespace

int CZipArchiveManager::ZipFile(const wchar_t* zipPath, const wchar_t* filePath, const wchar_t* entryName,
                                int append)
{
    if (!zipPath || !*zipPath || !filePath || !entryName || !*entryName)
        return 0;
    CFileHandle source(CreateFileW(filePath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    BY_HANDLE_FILE_INFORMATION file;
    if (!source.IsOpen() || !GetFileInformationByHandle(source.Get(), &file) ||
        (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;

    const bool adding = append != 0 && GetFileAttributesW(zipPath) != INVALID_FILE_ATTRIBUTES;
    CZipWriter zip(zipPath, adding ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE);
    if (!zip.Get())
        return 0;
    const bool written = WriteEntry(zip.Get(), source.Get(), EntryNameUtf8(entryName), file);
    const bool closed = zip.Close();
    if (written && closed)
        return 1;
    if (!adding)
        DeleteFileW(zipPath);
    return 0;
}
