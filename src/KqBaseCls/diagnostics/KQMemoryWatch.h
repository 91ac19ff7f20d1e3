// Measures how much memory the process gained over a scope and reports it in the diagnostic log and,
// unless told not to, in a result dialog.
#pragma once

#include <afx.h>

namespace kqcommon
{

/// Reads the process's working set and page-file usage (in KB) at construction and again at destruction,
/// where the whole report happens: log lines, then the modal result dialog, which blocks the destroying
/// thread until the user closes it. The figures are the whole process's, other threads' growth included.
/// When the first reading fails, the destructor reports nothing.
class AFX_EXT_CLASS CKQMemoryWatch
{
public:
    /// tag stands in front of every report line; brief 1 gives one summary line, other values three lines
    /// (before, current, increase); noDialog 0 also shows the result dialog.
    CKQMemoryWatch(const CString& tag, int brief, int noDialog);
    ~CKQMemoryWatch();

private:
    double m_dPhysicalKB;
    double m_dVirtualKB;
    int m_bNoDialog;
    CString m_strTag;
    int m_bBrief;
    /// Whether the construction's reading succeeded.
    bool m_bMeasured;
};

/// Keeps nothing in this build: a placeholder of the exported surface whose arguments are ignored.
class AFX_EXT_CLASS CModuleTracker
{
public:
    CModuleTracker(HINSTANCE module, int value);

private:
    CString m_strName;
    int m_nValue;
};

} // namespace kqcommon
