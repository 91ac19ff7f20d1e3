#include "UGBitmapFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
constexpr WORD kSignature = 0x4D42; // "BM"
constexpr size_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
constexpr size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr size_t kMaskBytes = 3 * sizeof(DWORD);
constexpr LONG kMaxSide = 1 << 15;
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
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return FALSE;
    const std::vector<BYTE> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return FALSE;
    return Parse(content.data(), content.size());
}
