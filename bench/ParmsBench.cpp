// Growth of the parameter list: ten times the records against the base count, filled and rendered as
// script text.
#include "KqBench.h"

#include <KqBaseCls/params/Parms.h>

#include <string>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kBaseRecords = 5000;

void FillAndRender(int records)
{
    CParms parms;
    for (int i = 0; i < records; ++i)
    {
        CString name;
        name.Format(L"B%d", i);
        parms.Add(name, i * 0.5, L"beam width", CParm::PT_Number);
    }
    for (int i = 0; i < records; i += 7)
    {
        CString name;
        name.Format(L"B%d", i);
        parms.SetValue(name, i);
    }
    std::wstring text;
    parms.GetParmMacro_String(text);
    KqBench::Keep(text.size());
}
} // namespace

KQ_BENCH_MEASURE(parms_growth)
{
    return KqBench::TakingTurns(
        kRepetitions, [] { FillAndRender(kBaseRecords * 10); }, [] { FillAndRender(kBaseRecords); });
}
