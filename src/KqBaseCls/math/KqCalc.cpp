#include "KqCalc.h"
#include "KqCommonNumber.h"
#include "LuaMathEngineInternal.h"

#include <KqBaseCls/memory/KqRegisteredInternal.h>
#include <KqBaseCls/module/KqModuleInternal.h>
#include <KqBaseCls/text/KqMfcFunText.h>
#include <KqBaseCls/threads/KQSessionLock.h>
#include <KqError.h>

#include <cwchar>

namespace
{
const char kTag[] = ".\\KqBaseCls\\KqCommonFun";
const unsigned kFindErrorCode = 10;

/// Runs one evaluation of the narrow form of expr under the calculator lock. Any exception is reported
/// under `errorName` and counts as a failure.
bool Evaluate(const wchar_t* expr, double& out, const wchar_t* errorName)
{
    // Converted before the lock is taken, freed before it is left.
    char* converted = KqMfc::Fun::KQ_T2A(expr);
    kqcommon::CKQSession_Lock lock(&g_csCalcLock);
    KqRegistered::CArrayGuard<char> narrow(converted, kTag);
    try
    {
        return LuaCalcString(narrow.Get(), out);
    }
    catch (...)
    {
        KQERROR::PrintInfo(errorName, kFindErrorCode);
        return false;
    }
}
} // namespace

namespace kqcommon
{
double Calc(const wchar_t* expr)
{
    if (!expr)
        return 0.0;
    if (IsNumeric(expr))
        return std::wcstod(expr, nullptr);
    double value = 0.0;
    return Evaluate(expr, value, L"KqCalc::FindError") ? value : 0.0;
}

bool CalcString(const wchar_t* expr, double& out)
{
    if (!expr)
        return false;
    out = 0.0;
    double value = 0.0;
    if (!Evaluate(expr, value, L"CalcString::FindError"))
        return false;
    out = value;
    return true;
}

int CalcAsInt(const wchar_t* expr)
{
    return GetNear(Calc(expr));
}
} // namespace kqcommon
