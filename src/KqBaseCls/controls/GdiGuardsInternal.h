// Scope guards for device-context state, shared by the library's owner-drawn controls: whatever a
// painting routine selects or changes in a device context is put back when the routine leaves, on every
// way out, so that no object of ours stays selected and none outlives its painting.
#pragma once

#include <windows.h>

#include <utility>

namespace KqGdi
{

/// Selects an object into a device context and selects the previous one back at the end of the scope.
/// The object stays the caller's; a null object or device context makes the guard do nothing.
class CSelectGuard
{
public:
    CSelectGuard(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_previous(dc && object ? ::SelectObject(dc, object) : nullptr)
    {
    }
    ~CSelectGuard()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }
    CSelectGuard(const CSelectGuard&) = delete;
    CSelectGuard& operator=(const CSelectGuard&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// A GDI object that this scope made and deletes (after any CSelectGuard declared later has put it out).
template <class Handle> class COwnedObject
{
public:
    explicit COwnedObject(Handle handle = nullptr) : m_handle(handle) {}
    ~COwnedObject() { Reset(); }
    COwnedObject(const COwnedObject&) = delete;
    COwnedObject& operator=(const COwnedObject&) = delete;

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void Reset(Handle handle = nullptr)
    {
        if (m_handle)
            ::DeleteObject(m_handle);
        m_handle = handle;
    }
    Handle Release() { return std::exchange(m_handle, nullptr); }

private:
    Handle m_handle;
};

/// Saves the whole state of a device context and restores it at the end of the scope.
class CSavedDC
{
public:
    explicit CSavedDC(HDC dc) : m_dc(dc), m_saved(dc ? ::SaveDC(dc) : 0) {}
    ~CSavedDC()
    {
        if (m_saved)
            ::RestoreDC(m_dc, m_saved);
    }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;

private:
    HDC m_dc;
    int m_saved;
};

/// Sets a text colour and a background mode for the scope and puts the previous ones back.
class CTextLook
{
public:
    CTextLook(HDC dc, COLORREF text, int backgroundMode)
        : m_dc(dc), m_text(::SetTextColor(dc, text)), m_mode(::SetBkMode(dc, backgroundMode))
    {
    }
    ~CTextLook()
    {
        ::SetTextColor(m_dc, m_text);
        ::SetBkMode(m_dc, m_mode);
    }
    CTextLook(const CTextLook&) = delete;
    CTextLook& operator=(const CTextLook&) = delete;

private:
    HDC m_dc;
    COLORREF m_text;
    int m_mode;
};

/// A solid pen of one pixel's width in the given colour.
inline HPEN SolidPen(COLORREF color)
{
    return ::CreatePen(PS_SOLID, 1, color);
}

} // namespace KqGdi
