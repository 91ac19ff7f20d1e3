// Bitmap files laid out byte by byte, for the tests of the bitmap reader and of the control's
// AddBitmap.
#pragma once

#include <windows.h>

#include <cstring>
#include <vector>

namespace bitmapfile
{
template <class T> void Put(std::vector<BYTE>& out, size_t at, T value)
{
    std::memcpy(out.data() + at, &value, sizeof value);
}

// A bottom-up bitmap file laid out by hand: 14-byte file header, 40-byte info header, `colours`
// table entries (stated in biClrUsed unless they are the full table of the depth), then rows padded
// to four bytes, each pixel byte set to `fill`.
inline std::vector<BYTE> MakeFile(int width, int height, int bits, int colours, BYTE fill = 0x5A)
{
    const size_t stride = (width * bits + 31) / 32 * 4;
    const size_t offBits = 14 + 40 + colours * 4;
    std::vector<BYTE> file(offBits + stride * height, fill);
    file[0] = 'B';
    file[1] = 'M';
    Put<DWORD>(file, 2, static_cast<DWORD>(file.size()));
    Put<DWORD>(file, 6, 0);
    Put<DWORD>(file, 10, static_cast<DWORD>(offBits));
    Put<DWORD>(file, 14, 40);
    Put<LONG>(file, 18, width);
    Put<LONG>(file, 22, height);
    Put<WORD>(file, 26, 1);
    Put<WORD>(file, 28, static_cast<WORD>(bits));
    Put<DWORD>(file, 30, BI_RGB);
    Put<DWORD>(file, 34, 0);
    Put<LONG>(file, 38, 2835);
    Put<LONG>(file, 42, 2835);
    Put<DWORD>(file, 46, bits >= 16 || colours < (1 << bits) ? colours : 0);
    Put<DWORD>(file, 50, 0);
    for (int i = 0; i < colours; ++i)
        Put<DWORD>(file, 54 + i * 4, 0x00102030u + i);
    return file;
}

// The colour masks of 16-bit RGB565, red, green and blue.
constexpr DWORD kMasks565[3] = {0xF800, 0x07E0, 0x001F};

// A bottom-up 16-bit BI_BITFIELDS file with an info header of `headerSize` bytes and the RGB565
// masks: after a 40-byte header they follow it, the V2 (52), V3 (56), V4 (108) and V5 (124) headers
// hold them at their offset 40. Row r, column c holds pixels[(r * width + c) % pixels.size()].
inline std::vector<BYTE> MakeBitFieldFile(int width, int height, DWORD headerSize,
                                          const std::vector<WORD>& pixels)
{
    const size_t stride = (width * 16 + 31) / 32 * 4;
    const size_t masksAt = 14 + 40;
    const size_t offBits = 14 + (headerSize == 40 ? 40 + sizeof kMasks565 : headerSize);
    std::vector<BYTE> file(offBits + stride * height, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put<DWORD>(file, 2, static_cast<DWORD>(file.size()));
    Put<DWORD>(file, 10, static_cast<DWORD>(offBits));
    Put<DWORD>(file, 14, headerSize);
    Put<LONG>(file, 18, width);
    Put<LONG>(file, 22, height);
    Put<WORD>(file, 26, 1);
    Put<WORD>(file, 28, 16);
    Put<DWORD>(file, 30, BI_BITFIELDS);
    Put<DWORD>(file, 34, static_cast<DWORD>(stride * height));
    for (int i = 0; i < 3; ++i)
        Put<DWORD>(file, masksAt + i * 4, kMasks565[i]);
    if (headerSize >= 108)
        Put<DWORD>(file, 14 + 56, 0x73524742); // bV4CSType: LCS_sRGB, 'sRGB'
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            Put<WORD>(file, offBits + r * stride + c * 2, pixels[(r * width + c) % pixels.size()]);
    return file;
}

// The bytes that the system reads as the BITMAPINFO block for this header: the header, the colour
// masks of a bit-field bitmap, then biClrUsed entries, or with none stated the full table of a depth
// up to 8 bits.
inline size_t InfoBytesRead(const BITMAPINFOHEADER& h)
{
    const size_t masks = h.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    const size_t colours = h.biClrUsed ? h.biClrUsed : (h.biBitCount <= 8 ? size_t{1} << h.biBitCount : 0);
    return sizeof(BITMAPINFOHEADER) + masks + colours * sizeof(RGBQUAD);
}
} // namespace bitmapfile
