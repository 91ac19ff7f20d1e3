// Timing scopes: an object that measures the time between its construction and its destruction and adds
// it to the process-wide totals of its group and name. Timing is off until Enable(true); while it is off
// a scope costs one atomic read.
#pragma once

#include "KQBaseOpr18Api.h"

#include <string>
#include <vector>

struct KQTimingSlot;

/// The totals of one named scope.
struct KQTimingTotal
{
    std::wstring group;
    std::wstring name;
    unsigned long long calls;
    double seconds;
};

class KQBASEOPR_API CTiming
{
public:
    /// Opens a scope. accumulate adds its time to the totals of (group, name); trace writes one line with
    /// its time to the debugger output when it ends. The names are copied, so temporaries may be passed.
    CTiming(const wchar_t* name, bool accumulate, const wchar_t* group, bool trace);
    virtual ~CTiming();

    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    /// Switches timing on or off for scopes opened afterwards.
    static void Enable(bool on);
    static bool IsEnabled();
    /// The totals measured so far, ordered by group and name.
    static std::vector<KQTimingTotal> GetTotals();
    /// Sets every total back to zero.
    static void ResetTotals();

private:
    KQTimingSlot* m_slot;
    long long m_start;
    bool m_accumulate;
    bool m_trace;
};
