// Growth of text replacement: whole-word replacement in formula text and replace-all on wide strings, ten
// times the text against the base length.
#include "KqBench.h"

#include <KqBaseCls/text/KqCommonText.h>

#include <string>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kBaseTerms = 20000;

std::wstring Formula(int terms)
{
    std::wstring formula;
    for (int i = 0; i < terms; ++i)
        formula += L"H*2+H1+sqrt(H)-B.H+";
    return formula;
}

void ReplaceIn(const std::wstring& formula)
{
    CString text(formula.c_str());
    kqcommon::Replace(text, L"H", L"(Height+1)");
    std::wstring wide = formula;
    kqcommon::replace(wide, std::wstring(L"H"), std::wstring(L"Hh"));
    KqBench::Keep(static_cast<unsigned long long>(text.GetLength()) + wide.size());
}
} // namespace

KQ_BENCH_MEASURE(replace_growth)
{
    const std::wstring base = Formula(kBaseTerms), grown = Formula(kBaseTerms * 10);
    return KqBench::TakingTurns(
        kRepetitions, [&] { ReplaceIn(grown); }, [&] { ReplaceIn(base); });
}
