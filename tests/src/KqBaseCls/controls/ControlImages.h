// Small image files made by the tests: solid or two-coloured pictures saved as PNG, GIF or BMP.
#pragma once

#include "../UiTestHelpers.h"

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

} // namespace kqtest
