// Numbered stopwatches for finding where time goes: a clock is started and stopped by number any number of
// times, its elapsed milliseconds add up, and the totals are written to the clock log on demand.
#pragma once

#include <afx.h>

/// The clocks are process-wide and have no lock: use them from one thread at a time. Ticks come from
/// GetTickCount, so a measure is as fine as the tick resolution, and a wrap of the counter is absorbed.
namespace kqcommon
{

/// The log that ShowClockInterval appends to, in the ANSI code page.
inline constexpr const wchar_t* kClockLogPath = L"c:\\Clock.log";

/// Records now as the clock's latest start.
AFX_EXT_API void BeginClock(int id);
/// Adds the time since the clock's latest start to its total. The start stays, so a second EndClock
/// measures again from the same start. Does nothing for a clock never started.
AFX_EXT_API void EndClock(int id);
/// Appends "clock<id> is (<total>) " and CRLF to the log when the clock has a total; nothing otherwise.
AFX_EXT_API void ShowClockInterval(int id);
/// ShowClockInterval for every started clock.
AFX_EXT_API void ShowAllClock();
/// Forgets the clock's total (its start stays); −1 forgets all clocks, starts included.
AFX_EXT_API void ReleaseClock(int id);
/// Forgets every clock's start and total.
AFX_EXT_API void ReleaseAllClock();

} // namespace kqcommon
