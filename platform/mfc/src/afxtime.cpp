// Times from the file system's FILETIME.
#include "afx.h"
#include "afxtime.h"

namespace
{
// FILETIME counts 100-nanosecond intervals from 1601-01-01; CTime counts seconds from 1970-01-01.
constexpr LONGLONG kTicksPerSecond = 10000000;
constexpr LONGLONG kEpochTicks = 116444736000000000LL;

__time64_t FromFileTime(const FILETIME& ft)
{
    ULARGE_INTEGER ticks;
    ticks.LowPart = ft.dwLowDateTime;
    ticks.HighPart = ft.dwHighDateTime;
    return (static_cast<LONGLONG>(ticks.QuadPart) - kEpochTicks) / kTicksPerSecond;
}
} // namespace

CTime::CTime(const FILETIME& fileTime, int)
    : m_time(fileTime.dwLowDateTime == 0 && fileTime.dwHighDateTime == 0 ? 0 : FromFileTime(fileTime))
{
}
