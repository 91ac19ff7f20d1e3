// Times and spans. Conversions go through FILETIME and the system's time zone functions, so that the
// local calendar follows the system's rules.
#include "afx.h"
#include "afxtime.h"
#include <cwchar>
#include <climits>
#include <ctime>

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

bool ToFileTime(__time64_t time, FILETIME& ft)
{
    if (time < -kEpochTicks / kTicksPerSecond || time > (LLONG_MAX - kEpochTicks) / kTicksPerSecond)
        return false;
    ULARGE_INTEGER ticks;
    ticks.QuadPart = static_cast<ULONGLONG>(time * kTicksPerSecond + kEpochTicks);
    ft.dwLowDateTime = ticks.LowPart;
    ft.dwHighDateTime = ticks.HighPart;
    return true;
}

__time64_t FromLocal(const SYSTEMTIME& local)
{
    SYSTEMTIME utc;
    FILETIME ft;
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !SystemTimeToFileTime(&utc, &ft))
        AfxThrowInvalidArgException();
    return FromFileTime(ft);
}
} // namespace

CTimeSpan::CTimeSpan(LONG days, int hours, int minutes, int seconds) noexcept
    : m_timeSpan(((static_cast<LONGLONG>(days) * 24 + hours) * 60 + minutes) * 60 + seconds)
{
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int)
{
    SYSTEMTIME local{};
    if (year < 1601 || year > 30827 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        AfxThrowInvalidArgException();
    local.wYear = static_cast<WORD>(year);
    local.wMonth = static_cast<WORD>(month);
    local.wDay = static_cast<WORD>(day);
    local.wHour = static_cast<WORD>(hour);
    local.wMinute = static_cast<WORD>(minute);
    local.wSecond = static_cast<WORD>(second);
    m_time = FromLocal(local);
}

CTime::CTime(const SYSTEMTIME& localTime, int) : m_time(FromLocal(localTime)) {}

CTime::CTime(const FILETIME& fileTime, int)
    : m_time(fileTime.dwLowDateTime == 0 && fileTime.dwHighDateTime == 0 ? 0 : FromFileTime(fileTime))
{
}

CTime WINAPI CTime::GetCurrentTime()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return CTime(FromFileTime(now));
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& localTime) const
{
    FILETIME ft;
    SYSTEMTIME utc;
    return ToFileTime(m_time, ft) && FileTimeToSystemTime(&ft, &utc) &&
           SystemTimeToTzSpecificLocalTime(nullptr, &utc, &localTime);
}

SYSTEMTIME CTime::Local() const
{
    SYSTEMTIME local{};
    if (!GetAsSystemTime(local))
        AfxThrowInvalidArgException();
    return local;
}

int CTime::GetYear() const
{
    return Local().wYear;
}
int CTime::GetMonth() const
{
    return Local().wMonth;
}
int CTime::GetDay() const
{
    return Local().wDay;
}
int CTime::GetHour() const
{
    return Local().wHour;
}
int CTime::GetMinute() const
{
    return Local().wMinute;
}
int CTime::GetSecond() const
{
    return Local().wSecond;
}
int CTime::GetDayOfWeek() const
{
    return Local().wDayOfWeek + 1;
}

CString CTime::Format(LPCTSTR format) const
{
    if (format == nullptr)
        AfxThrowInvalidArgException();
    const SYSTEMTIME local = Local();
    std::tm parts{};
    parts.tm_year = local.wYear - 1900;
    parts.tm_mon = local.wMonth - 1;
    parts.tm_mday = local.wDay;
    parts.tm_hour = local.wHour;
    parts.tm_min = local.wMinute;
    parts.tm_sec = local.wSecond;
    parts.tm_wday = local.wDayOfWeek;
    parts.tm_isdst = -1;
    // The day of the year, counted from the first of January of the same year.
    static const int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int year = local.wYear;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    parts.tm_yday = kDaysBefore[local.wMonth - 1] + local.wDay - 1 + (leap && local.wMonth > 2 ? 1 : 0);

    // Grow the buffer until the text fits; an empty result of a non-empty format means it did not.
    for (size_t size = 128; size <= 65536; size *= 4)
    {
        CString text;
        const size_t n = wcsftime(text.GetBuffer(static_cast<int>(size)), size, format, &parts);
        text.ReleaseBuffer(static_cast<int>(n));
        if (n > 0 || *format == L'\0')
            return text;
    }
    return CString();
}
