#include "DemoScreenshot.h"

#include <cstdio>
#include <vector>

namespace
{
const WORD kBitmapMagic = 0x4D42; // "BM"
const WORD kBitsPerPixel = 24;
/// A message that nobody sends: looking for it finds nothing.
const UINT kUnusedMessage = WM_APP + 0x3FF0;

/// Bytes of one row of a 24-bit bitmap, padded to four bytes as the format requires.
LONG RowBytes(LONG width)
{
    return (width * 3 + 3) & ~3;
}
} // namespace

bool SaveWindowShot(HWND wnd, const wchar_t* path)
{
    // The client area: on a display without a window manager nobody draws the frame.
    RECT rect{};
    if (!GetClientRect(wnd, &rect))
        return false;
    MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return false;

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height; // bottom-up, as the file stores it
    info.biPlanes = 1;
    info.biBitCount = kBitsPerPixel;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(RowBytes(width) * height);

    // What the windows drew may still be on its way to the screen. Looking at the queue and finding
    // nothing lets the system bring it out, so the pixels read below are the ones just drawn.
    MSG none;
    PeekMessageW(&none, nullptr, kUnusedMessage, kUnusedMessage, PM_NOREMOVE);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    if (bitmap != nullptr)
    {
        HGDIOBJ old = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY) != FALSE;
        GdiFlush();
        SelectObject(memory, old);
    }
    std::vector<unsigned char> pixels;
    if (copied)
        pixels.assign(static_cast<unsigned char*>(bits),
                      static_cast<unsigned char*>(bits) + info.biSizeImage);
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!copied)
        return false;

    BITMAPFILEHEADER file{};
    file.bfType = kBitmapMagic;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    FILE* out = _wfopen(path, L"wb");
    if (out == nullptr)
        return false;
    const bool written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info, sizeof info, 1, out) == 1 &&
                         fwrite(pixels.data(), pixels.size(), 1, out) == 1;
    return fclose(out) == 0 && written;
}
