// Growth of text replacement: whole-word replacement in formula text and replace-all on wide strings, ten
// times the text against the base length.
#include "KqBench.h"

#include <KqBaseCls/text/KqCommonText.h>

#include <string>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kBaseTerms = 20000;

double ReplaceIn(int terms)
{
    std::wstring formula;
    for (int i = 0; i < terms; ++i)
        formula += L"H*2+H1+sqrt(H)-B.H+";
    unsigned long long sum = 0;
    const double ms = KqBench::BestOf(kRepetitions,
                                      [&]
                                      {
                                          CString text(formula.c_str());
                                          kqcommon::Replace(text, L"H", L"(Height+1)");
                                          std::wstring wide = formula;
                                          kqcommon::replace(wide, std::wstring(L"H"), std::wstring(L"Hh"));
                                          sum +=
                                              static_cast<unsigned long long>(text.GetLength()) + wide.size();
                                      });
    KqBench::Keep(sum);
    return ms;
}
} // namespace

KQ_BENCH_MEASURE(replace_growth)
{
    const double base = ReplaceIn(kBaseTerms);
    return {ReplaceIn(kBaseTerms * 10), base};
}
