// Points in time (CTime, seconds since 1970-01-01 UTC) and spans between them (CTimeSpan). The calendar
// parts of a CTime are read and built in the user's local time zone.
#pragma once
#include "afxstr.h"

/// A span of time in seconds; negative spans are allowed.
class AFX_CORE_API CTimeSpan
{
public:
    CTimeSpan() noexcept : m_timeSpan(0) {}
    CTimeSpan(__time64_t seconds) noexcept : m_timeSpan(seconds) {}
    CTimeSpan(LONG days, int hours, int minutes, int seconds) noexcept;

    LONGLONG GetDays() const noexcept { return m_timeSpan / kSecondsPerDay; }
    LONGLONG GetTotalHours() const noexcept { return m_timeSpan / kSecondsPerHour; }
    LONG GetHours() const noexcept { return static_cast<LONG>(GetTotalHours() % 24); }
    LONGLONG GetTotalMinutes() const noexcept { return m_timeSpan / 60; }
    LONG GetMinutes() const noexcept { return static_cast<LONG>(GetTotalMinutes() % 60); }
    LONGLONG GetTotalSeconds() const noexcept { return m_timeSpan; }
    LONG GetSeconds() const noexcept { return static_cast<LONG>(m_timeSpan % 60); }
    __time64_t GetTimeSpan() const noexcept { return m_timeSpan; }

    CTimeSpan operator+(CTimeSpan other) const noexcept { return m_timeSpan + other.m_timeSpan; }
    CTimeSpan operator-(CTimeSpan other) const noexcept { return m_timeSpan - other.m_timeSpan; }
    CTimeSpan& operator+=(CTimeSpan other) noexcept
    {
        m_timeSpan += other.m_timeSpan;
        return *this;
    }
    CTimeSpan& operator-=(CTimeSpan other) noexcept
    {
        m_timeSpan -= other.m_timeSpan;
        return *this;
    }
    auto operator<=>(const CTimeSpan&) const = default;

private:
    static constexpr LONGLONG kSecondsPerHour = 3600;
    static constexpr LONGLONG kSecondsPerDay = 24 * kSecondsPerHour;
    __time64_t m_timeSpan;
};

/// A point in time. Building one from calendar parts that do not form a valid local time throws
/// CInvalidArgException*.
class AFX_CORE_API CTime
{
public:
    CTime() noexcept : m_time(0) {}
    CTime(__time64_t time) noexcept : m_time(time) {}
    /// Local calendar time; dst is accepted for compatibility (the time zone rules decide).
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    /// A local SYSTEMTIME.
    CTime(const SYSTEMTIME& localTime, int dst = -1);
    /// A UTC FILETIME, as the file system reports it; the zero FILETIME gives CTime(0).
    CTime(const FILETIME& fileTime, int dst = -1);

    static CTime WINAPI GetCurrentTime();

    __time64_t GetTime() const noexcept { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    /// 1 for Sunday to 7 for Saturday.
    int GetDayOfWeek() const;
    /// The local calendar time; FALSE when the time cannot be shown as one.
    BOOL GetAsSystemTime(SYSTEMTIME& localTime) const;
    /// The time as the C library's wcsftime formats it (local time).
    CString Format(LPCTSTR format) const;

    CTime operator+(CTimeSpan span) const noexcept { return m_time + span.GetTimeSpan(); }
    CTime operator-(CTimeSpan span) const noexcept { return m_time - span.GetTimeSpan(); }
    CTimeSpan operator-(CTime other) const noexcept { return m_time - other.m_time; }
    CTime& operator+=(CTimeSpan span) noexcept
    {
        m_time += span.GetTimeSpan();
        return *this;
    }
    CTime& operator-=(CTimeSpan span) noexcept
    {
        m_time -= span.GetTimeSpan();
        return *this;
    }
    auto operator<=>(const CTime&) const = default;

private:
    SYSTEMTIME Local() const;
    __time64_t m_time;
};
