// Drawing helpers of the library's owner-drawn controls over the shared guards: a memory canvas that
// paints off screen and copies at once, and GDI+ images loaded from files. Each resource is released by
// its guard on every way out of a painting routine.
#pragma once

#include "KqBaseCls/controls/GdiGuardsInternal.h"

#include <afxwin.h>

#include <gdiplus.h>

namespace KqControls
{

/// The shared device-context guards, under the names these controls use.
using CSelectedGdi = KqGdi::CSelectGuard;
using COwnedGdi = KqGdi::COwnedObject<HGDIOBJ>;

/// An off-screen bitmap of a given size compatible with a target device context. Draw on Dc(), then
/// CopyTo the target; everything is released when the canvas goes.
class CMemoryCanvas
{
public:
    CMemoryCanvas(HDC target, int width, int height)
        : m_dc(::CreateCompatibleDC(target)), m_bitmap(::CreateCompatibleBitmap(target, width, height)),
          m_previous(m_dc && m_bitmap ? ::SelectObject(m_dc, m_bitmap) : nullptr), m_width(width),
          m_height(height)
    {
    }
    ~CMemoryCanvas()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
        if (m_bitmap)
            ::DeleteObject(m_bitmap);
        if (m_dc)
            ::DeleteDC(m_dc);
    }
    CMemoryCanvas(const CMemoryCanvas&) = delete;
    CMemoryCanvas& operator=(const CMemoryCanvas&) = delete;

    bool IsReady() const { return m_previous != nullptr; }
    HDC Dc() const { return m_dc; }
    void Fill(COLORREF colour) const
    {
        const RECT all{0, 0, m_width, m_height};
        COwnedGdi brush(::CreateSolidBrush(colour));
        ::FillRect(m_dc, &all, static_cast<HBRUSH>(brush.Get()));
    }
    void CopyTo(HDC target) const { ::BitBlt(target, 0, 0, m_width, m_height, m_dc, 0, 0, SRCCOPY); }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
    int m_width;
    int m_height;
};

/// Fills a rectangle with a solid colour through a brush of its own.
inline void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
    COwnedGdi brush(::CreateSolidBrush(colour));
    ::FillRect(dc, &rect, static_cast<HBRUSH>(brush.Get()));
}

/// A new GDI+ image of the file, read without its embedded colour management, recorded in the memory
/// register under tag and line. A file that cannot be read still gives an object, which draws nothing.
/// Starts GDI+ first.
Gdiplus::Image* NewRegisteredImage(const CString& path, const char* tag, int line);
/// Forgets and deletes an image made by NewRegisteredImage; null is ignored.
void DeleteRegisteredImage(Gdiplus::Image* image, const char* tag, int line);

} // namespace KqControls
