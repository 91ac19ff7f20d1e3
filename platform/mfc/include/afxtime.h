// Points in time (CTime, seconds since 1970-01-01 UTC), as the file system reports them.
#pragma once
#include "afxstr.h"

/// A point in time.
class AFX_CORE_API CTime
{
public:
    CTime() noexcept : m_time(0) {}
    CTime(__time64_t time) noexcept : m_time(time) {}
    /// A UTC FILETIME, as the file system reports it; the zero FILETIME gives CTime(0). dst is accepted
    /// for compatibility.
    CTime(const FILETIME& fileTime, int dst = -1);

    __time64_t GetTime() const noexcept { return m_time; }
    auto operator<=>(const CTime&) const = default;

private:
    __time64_t m_time;
};
