#include "KQMemoryWatch.h"

#include "Dialog_MemoryWatch.h"

#include <KqBaseCls/module/MfcResourceOverride.h>
#include <KqBaseCls/module/KqModuleInternal.h>
#include <KqError.h>

#include <psapi.h>

namespace
{

constexpr double kBytesPerKB = 1024.0;
constexpr UINT kReportCode = 1;
constexpr int kBriefReport = 1;

struct MemoryReading
{
    double physicalKB;
    double virtualKB;
};

/// The working set and page-file usage in KB, each rounded to single precision; false when the query fails.
bool ReadMemory(MemoryReading& reading)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return false;
    reading.physicalKB = static_cast<float>(static_cast<double>(counters.WorkingSetSize) / kBytesPerKB);
    reading.virtualKB = static_cast<float>(static_cast<double>(counters.PagefileUsage) / kBytesPerKB);
    return true;
}

void Report(const CString& line)
{
    KQERROR::PrintInfo(line, kReportCode);
}

} // namespace

namespace kqcommon
{

CKQMemoryWatch::CKQMemoryWatch(const CString& tag, int brief, int noDialog)
    : m_dPhysicalKB(0), m_dVirtualKB(0), m_bNoDialog(1), m_bBrief(0), m_bMeasured(false)
{
    MemoryReading reading{};
    if (!ReadMemory(reading))
        return;
    m_dPhysicalKB = reading.physicalKB;
    m_dVirtualKB = reading.virtualKB;
    m_bNoDialog = noDialog;
    m_strTag = tag;
    m_bBrief = brief;
    m_bMeasured = true;
}

CKQMemoryWatch::~CKQMemoryWatch()
{
    MemoryReading now{};
    if (!m_bMeasured || !ReadMemory(now))
        return;
    const LPCWSTR tag = m_strTag;
    CString line;
    if (m_bBrief == kBriefReport)
    {
        line.Format(L"%s:内存增长:%.fKB", tag,
                    (now.physicalKB - m_dPhysicalKB) + (now.virtualKB - m_dVirtualKB));
        Report(line);
    }
    else
    {
        line.Format(L"%s:历史物理内存：%.0fKB,虚拟内存：%.0fKB", tag, m_dPhysicalKB, m_dVirtualKB);
        Report(line);
        line.Format(L"%s:当前物理内存：%.0fKB,虚拟内存：%.0fKB", tag, now.physicalKB, now.virtualKB);
        Report(line);
        line.Format(L"%s:增量物理内存：%.0fKB,虚拟内存：%.0fKB", tag, now.physicalKB - m_dPhysicalKB,
                    now.virtualKB - m_dVirtualKB);
        Report(line);
    }
    if (m_bNoDialog == 0)
    {
        KqMfc::Fun::Mfc_ResourceOverride ownResources(g_hThisModule);
        CDialog_MemoryWatch dialog(nullptr);
        dialog.SetMemoryInfo(m_dPhysicalKB, m_dVirtualKB, now.physicalKB, now.virtualKB);
        dialog.DoModal();
    }
}

CModuleTracker::CModuleTracker(HINSTANCE, int) : m_nValue(0) {}

} // namespace kqcommon
