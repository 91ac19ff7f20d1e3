// Small image files made by the tests: solid or two-coloured pictures saved as PNG or as palette BMP.
#pragma once

#include <UiTest.h>

#include <gdiplus.h>

#include <KqBaseCls/module/KqGdiplusSession.h>

#include <string>

namespace kqtest
{

/// The GDI+ encoder of a MIME type such as "image/gif"; false when there is none.
inline bool EncoderOf(const std::wstring& mime, CLSID* clsid)
{
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::string buffer(size, '\0');
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (size == 0 || Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (mime == codecs[i].MimeType)
        {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

/// Saves a width x height picture filled with one colour (0x00BBGGRR) in the given format.
inline bool SaveSolidImage(const std::wstring& path, int width, int height, COLORREF colour,
                           const std::wstring& mime = L"image/png")
{
    CKqGdiplusSession::Start();
    Gdiplus::Bitmap bitmap(width, height, PixelFormat24bppRGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        Gdiplus::SolidBrush brush(Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        graphics.FillRectangle(&brush, 0, 0, width, height);
    }
    CLSID clsid{};
    return EncoderOf(mime, &clsid) && bitmap.Save(path.c_str(), &clsid, nullptr) == Gdiplus::Ok;
}

/// Saves a width x height picture of one colour as an 8-bit palette bitmap (palette entry 0 is it).
inline bool SaveIndexedBmp(const std::wstring& path, int width, int height, COLORREF colour)
{
    const int stride = (width + 3) / 4 * 4;
    BITMAPINFOHEADER info{sizeof(info),           width, height, 1,   8, BI_RGB,
                          DWORD(stride * height), 2835,  2835,   256, 0};
    std::string palette(256 * 4, '\0');
    palette[0] = static_cast<char>(GetBValue(colour));
    palette[1] = static_cast<char>(GetGValue(colour));
    palette[2] = static_cast<char>(GetRValue(colour));
    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof(info) + DWORD(palette.size());
    BITMAPFILEHEADER file{0x4D42, offset + info.biSizeImage, 0, 0, offset};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
    bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
    bytes += palette;
    bytes.append(info.biSizeImage, '\0');
    HANDLE out = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool ok =
        out != INVALID_HANDLE_VALUE && ::WriteFile(out, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    if (out != INVALID_HANDLE_VALUE)
        ::CloseHandle(out);
    return ok && written == bytes.size();
}

} // namespace kqtest
