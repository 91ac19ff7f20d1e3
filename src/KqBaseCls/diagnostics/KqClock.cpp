#include "KqClock.h"

#include <KqBaseCls/files/KqCommonFile.h>

#include <afxtempl.h>

namespace
{

using TickMap = CMap<int, int, DWORD, DWORD>;
/// The maps' block size: clocks come in handfuls.
constexpr int kMapBlockSize = 10;
constexpr int kAllClocks = -1;

TickMap g_clockStarts(kMapBlockSize);
TickMap g_clockTotals(kMapBlockSize);

} // namespace

namespace kqcommon
{

void BeginClock(int id)
{
    g_clockStarts[id] = GetTickCount();
}

void EndClock(int id)
{
    const DWORD now = GetTickCount();
    DWORD start = 0;
    if (!g_clockStarts.Lookup(id, start))
        return;
    const DWORD elapsed = now - start;
    DWORD total = 0;
    g_clockTotals[id] = g_clockTotals.Lookup(id, total) ? total + elapsed : elapsed;
}

void ShowClockInterval(int id)
{
    DWORD total = 0;
    if (!g_clockTotals.Lookup(id, total))
        return;
    CString line;
    line.Format(L"clock%d is (%d) \r\n", id, static_cast<int>(total));
    AppendFileContent(kClockLogPath, line);
}

void ShowAllClock()
{
    POSITION position = g_clockStarts.GetStartPosition();
    while (position)
    {
        int id = 0;
        DWORD start = 0;
        g_clockStarts.GetNextAssoc(position, id, start);
        ShowClockInterval(id);
    }
}

void ReleaseClock(int id)
{
    if (id == kAllClocks)
        ReleaseAllClock();
    else
        g_clockTotals.RemoveKey(id);
}

void ReleaseAllClock()
{
    g_clockStarts.RemoveAll();
    g_clockTotals.RemoveAll();
}

} // namespace kqcommon
