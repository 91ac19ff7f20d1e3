#include "UGBitmapFile.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{
constexpr WORD kSignature = 0x4D42; // "BM"
constexpr size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
constexpr size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr size_t kMaskBytes = 3 * sizeof(DWORD);
constexpr LONG kMaxSide = 1 << 15;
constexpr DWORD kReadChunk = 1u << 26;
constexpr int kAllowedDepths[] = {1, 4, 8, 16, 24, 32};

bool DepthAllowed(int bits)
{
    for (int allowed : kAllowedDepths)
        if (bits == allowed)
            return true;
    return false;
}

// Where the parts of a bitmap file lie, from its two headers alone.
struct Layout
{
    BITMAPINFOHEADER header;
    size_t tableAt = 0;
    size_t tableBytes = 0;
    size_t bitsAt = 0;
    unsigned long long pixelBytes = 0;
    /// The bytes of the file that the blocks are made from: everything up to the last pixel row.
    unsigned long long End() const { return bitsAt + pixelBytes; }
};

// FALSE for headers that no block can be made from; the sizes are not yet checked against the file.
bool ReadLayout(const BYTE* data, size_t size, Layout* layout)
{
    if (!data || size < kFileHeaderSize + kInfoHeaderSize)
        return false;
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER& header = layout->header;
    std::memcpy(&file, data, kFileHeaderSize);
    std::memcpy(&header, data + kFileHeaderSize, kInfoHeaderSize);
    if (file.bfType != kSignature || header.biSize < kInfoHeaderSize || header.biPlanes != 1 ||
        !DepthAllowed(header.biBitCount) || header.biWidth <= 0 || header.biWidth > kMaxSide ||
        header.biHeight == 0 || header.biHeight > kMaxSide || header.biHeight < -kMaxSide)
        return false;
    const bool masks = header.biCompression == BI_BITFIELDS;
    if (header.biCompression != BI_RGB && !(masks && header.biBitCount >= 16))
        return false;

    // The colour table follows the info header, whatever its size. From 16 bits on, a table that
    // biClrUsed announces only helps palette devices and is not read. The three colour masks follow
    // a 40-byte header; the larger headers (V2 and on) hold them themselves, right after its fields.
    const size_t headerEnd = kFileHeaderSize + header.biSize;
    layout->tableAt = headerEnd;
    if (header.biBitCount < 16)
    {
        const DWORD most = 1u << header.biBitCount;
        if (header.biClrUsed > most)
            return false;
        layout->tableBytes = (header.biClrUsed ? header.biClrUsed : most) * sizeof(RGBQUAD);
    }
    else if (masks)
    {
        if (header.biSize >= kInfoHeaderSize + kMaskBytes)
            layout->tableAt = kFileHeaderSize + kInfoHeaderSize;
        layout->tableBytes = kMaskBytes;
    }
    const unsigned long long stride =
        (static_cast<unsigned long long>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    const unsigned long long height =
        header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    layout->pixelBytes = stride * height;
    layout->bitsAt = file.bfOffBits;
    // The pixels start after the whole header and after the table or masks.
    return file.bfOffBits >= std::max(headerEnd, layout->tableAt + layout->tableBytes);
}

bool ReadAt(HANDLE file, unsigned long long at, BYTE* into, unsigned long long count)
{
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(at);
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN))
        return false;
    while (count)
    {
        const DWORD chunk = static_cast<DWORD>(std::min<unsigned long long>(count, kReadChunk));
        DWORD got = 0;
        if (!ReadFile(file, into, chunk, &got, nullptr) || got != chunk)
            return false;
        into += chunk;
        count -= chunk;
    }
    return true;
}
} // namespace

BOOL UGBitmapFile::Parse(const BYTE* data, size_t size)
{
    info.clear();
    bits.clear();
    Layout layout;
    if (!ReadLayout(data, size, &layout) || layout.End() > size)
        return FALSE;
    // The block holds exactly the table that the header now states: the system reads a full table for
    // the depth unless biClrUsed says otherwise, and from 16 bits on any count makes it read a table.
    BITMAPINFOHEADER header = layout.header;
    header.biSize = kInfoHeaderSize;
    header.biSizeImage = static_cast<DWORD>(layout.pixelBytes);
    header.biClrUsed = header.biBitCount < 16 ? static_cast<DWORD>(layout.tableBytes / sizeof(RGBQUAD)) : 0;
    info.resize(kInfoHeaderSize + std::max(layout.tableBytes, sizeof(RGBQUAD)));
    std::memcpy(info.data(), &header, kInfoHeaderSize);
    std::memcpy(info.data() + kInfoHeaderSize, data + layout.tableAt, layout.tableBytes);
    bits.assign(data + layout.bitsAt, data + layout.End());
    return TRUE;
}

BOOL UGBitmapFile::Load(LPCWSTR fileName)
{
    info.clear();
    bits.clear();
    if (!fileName)
        return FALSE;
    // Read with every kind of sharing, so that a file another program holds open can still be shown.
    HANDLE file = CreateFileW(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    // The headers first; then no more of the file than they state, and only when the file holds it.
    BOOL loaded = FALSE;
    LARGE_INTEGER size{};
    std::vector<BYTE> content(kFileHeaderSize + kInfoHeaderSize);
    Layout layout;
    if (GetFileSizeEx(file, &size) && static_cast<unsigned long long>(size.QuadPart) >= content.size() &&
        ReadAt(file, 0, content.data(), content.size()) &&
        ReadLayout(content.data(), content.size(), &layout) &&
        layout.End() <= static_cast<unsigned long long>(size.QuadPart))
    {
        try
        {
            const size_t head = content.size();
            content.resize(static_cast<size_t>(layout.End()));
            loaded = ReadAt(file, head, content.data() + head, content.size() - head) &&
                     Parse(content.data(), content.size());
        }
        catch (const std::bad_alloc&)
        {
            loaded = FALSE;
        }
    }
    CloseHandle(file);
    return loaded;
}
