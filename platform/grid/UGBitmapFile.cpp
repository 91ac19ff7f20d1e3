#include "UGBitmapFile.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr WORD kSignature = 0x4D42; // "BM"
constexpr size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
constexpr size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr size_t kMaskBytes = 3 * sizeof(DWORD);
constexpr LONG kMaxSide = 1 << 15;
// Larger files than the biggest bitmap the side limit allows (32768 x 32768 x 4 bytes) are refused.
constexpr long long kMaxFileBytes = 1LL << 32;
constexpr int kAllowedDepths[] = {1, 4, 8, 16, 24, 32};

bool DepthAllowed(int bits)
{
    for (int allowed : kAllowedDepths)
        if (bits == allowed)
            return true;
    return false;
}
} // namespace

BOOL UGBitmapFile::Parse(const BYTE* data, size_t size)
{
    info.clear();
    bits.clear();
    if (!data || size < kFileHeaderSize + kInfoHeaderSize)
        return FALSE;
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER header;
    std::memcpy(&file, data, kFileHeaderSize);
    std::memcpy(&header, data + kFileHeaderSize, kInfoHeaderSize);
    if (file.bfType != kSignature || header.biSize < kInfoHeaderSize || header.biPlanes != 1 ||
        !DepthAllowed(header.biBitCount) || header.biWidth <= 0 || header.biWidth > kMaxSide ||
        header.biHeight == 0 || header.biHeight > kMaxSide || header.biHeight < -kMaxSide)
        return FALSE;
    const bool masks = header.biCompression == BI_BITFIELDS;
    if (header.biCompression != BI_RGB && !(masks && header.biBitCount >= 16))
        return FALSE;

    // The colour table (or the three colour masks) follows the info header, whatever its size.
    const size_t tableAt = kFileHeaderSize + header.biSize;
    size_t tableBytes = 0;
    if (header.biBitCount < 16)
    {
        const DWORD most = 1u << header.biBitCount;
        if (header.biClrUsed > most)
            return FALSE;
        tableBytes = (header.biClrUsed ? header.biClrUsed : most) * sizeof(RGBQUAD);
    }
    else if (masks)
        tableBytes = kMaskBytes;
    if (tableAt > size || tableBytes > size - tableAt)
        return FALSE;

    const unsigned long long stride =
        (static_cast<unsigned long long>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    const unsigned long long height =
        header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    const unsigned long long pixelBytes = stride * height;
    if (file.bfOffBits < tableAt + tableBytes || file.bfOffBits > size || pixelBytes > size - file.bfOffBits)
        return FALSE;

    // The system reads a full table for the depth unless biClrUsed says otherwise, so it is stated.
    header.biSize = kInfoHeaderSize;
    header.biSizeImage = static_cast<DWORD>(pixelBytes);
    if (header.biBitCount < 16)
        header.biClrUsed = static_cast<DWORD>(tableBytes / sizeof(RGBQUAD));
    info.resize(kInfoHeaderSize + std::max(tableBytes, sizeof(RGBQUAD)));
    std::memcpy(info.data(), &header, kInfoHeaderSize);
    std::memcpy(info.data() + kInfoHeaderSize, data + tableAt, tableBytes);
    bits.assign(data + file.bfOffBits, data + file.bfOffBits + pixelBytes);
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
    LARGE_INTEGER size{};
    std::vector<BYTE> content;
    bool read = GetFileSizeEx(file, &size) && size.QuadPart <= kMaxFileBytes;
    if (read)
    {
        content.resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        read = content.empty() ||
               (ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &got, nullptr) &&
                got == content.size());
    }
    CloseHandle(file);
    return read && Parse(content.data(), content.size());
}
