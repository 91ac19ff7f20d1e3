// The core services as a client outside the library sees them: each check calls exported classes and
// functions through the staged headers and import libraries, so a missing export fails the link and a
// wrong one fails the check.
#include "CoreServices.h"

#include <KqBase.h>
#include <KqBaseCls/diagnostics/SeTranslatorHook.h>

#include <iterator>

namespace
{
/// How long the timer check waits for its worker's first calls.
constexpr ULONGLONG kTimerWaitMs = 10000;

void CountTick(void* counter)
{
    ++*static_cast<volatile long*>(counter);
}

bool Calculator()
{
    double value = 0;
    return kqcommon::CalcString(L"2*sqrt(16)+max(1,2)", value) && value == 10 &&
           kqcommon::CalcAsInt(L"2.5*1") == 3;
}

bool ParameterList()
{
    CParms parms;
    parms.Add(L"H", 3000, L"height", CParm::PT_Number);
    parms.Add(L"T", L"a", L"", CParm::PT_Hidden);
    return parms.GetParmMacro() == L"var H = 3000;\t\t//height\r\n" && parms.GetValueAsInt(L"H") == 3000;
}

bool Builders()
{
    CStringBuilder plain;
    plain.AppendLine(L"x", 4096);
    CLarge_StringBuilder_Bak chunks(4);
    chunks.Append(L"0123456789");
    CString text;
    chunks.GetString(text);
    CLarge_StringBuilder wide;
    wide.Append(L"ab");
    return plain.GetLength() == 3 && text == L"0123456789" && chunks.GetStringNode()->m_nCharCount == 4 &&
           wide.GetLength() == 2;
}

bool IniDocument()
{
    KqFile::CIniFileEx ini;
    ini.SetValue(CString(L"S"), CString(L"b"), CString(L"2"), true);
    ini.SetValue(CString(L"s"), CString(L"a"), CString(L"1"), true);
    CParms parms;
    ini.GetKeyValue(L"s", parms);
    CStringArray names;
    return ini.GetSegName(names) == 1 && parms.GetCount() == 2 && ini.GetValueT(L"S", L"a") == L"1";
}

bool TextsAndNumbers()
{
    CStringArray keys;
    CStringArray values;
    CArray<double, double> roots;
    CMyChiToLetter letters;
    letters.m_bFirstOnly = 1;
    return kqcommon::Split(L"a=1;b=2;", L";", L"=", keys, values) == 1 && values.GetSize() == 2 &&
           kqcommon::GetEquationResult(1, -3, 2, roots) == 1 && roots[0] == 2 &&
           Trigon::GetArea(3, 4, 5) == 6 && letters.GetLetter(L"中国") == L"ZG";
}

bool SettingsConstants()
{
    return CDaduVezorodo::KN_DialogAutoWall_JiaYe == L"DialogAutoWallJiaYe" &&
           CDaduVezorodo::KN_DialogAutoJD_HighTQD == L"DialogAutoJD_HighTQD";
}

bool LocksAndTimer()
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    {
        CKQ_RITICAL_SECTION outer(&section);
        kqcommon::CKQSession_Lock inner(&section);
        outer.KQEnterCriticalSection();
        outer.KQLeaveCriticalSection();
    }
    const bool free = TryEnterCriticalSection(&section) != FALSE;
    if (free)
        LeaveCriticalSection(&section);
    DeleteCriticalSection(&section);

    volatile long ticks = 0;
    {
        CKQTickCount timer(CountTick, 0, const_cast<long*>(&ticks));
        const ULONGLONG deadline = GetTickCount64() + kTimerWaitMs;
        while (ticks < 3 && GetTickCount64() < deadline)
            SwitchToThread();
    }
    return free && ticks >= 3;
}

bool SafeFileWithoutOpen()
{
    CKQSafeFileCtrl control;
    return control.SaveSafeFile() == CKQSafeFileCtrl::KQ_RecordFailed;
}

bool ExceptionsAreCaught()
{
    // Hardware faults reach this catch only when the client was built with the flag that the library's
    // package passes on.
    _set_se_translator(SeTranslator);
    UINT code = 0;
    try
    {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    catch (CSeException* error)
    {
        code = error->GetSeCode();
        error->Delete();
    }
    _set_se_translator(nullptr);

    CString message;
    try
    {
        throw new CPropException(L"消息", 7);
    }
    catch (CPropException* error)
    {
        error->GetErrorMessage(message);
        error->Delete();
    }
    return code == EXCEPTION_ACCESS_VIOLATION && message == L"消息" && CKQTryCatch::Instance()->HasRun() == 0;
}

struct Check
{
    const char* name;
    bool (*run)();
};

const Check kChecks[] = {
    {"calculator", Calculator},
    {"parameters", ParameterList},
    {"builders", Builders},
    {"ini", IniDocument},
    {"texts and numbers", TextsAndNumbers},
    {"settings constants", SettingsConstants},
    {"locks and timer", LocksAndTimer},
    {"safe file", SafeFileWithoutOpen},
    {"exceptions", ExceptionsAreCaught},
};
} // namespace

const char* FirstFailingCoreService()
{
    for (const Check& check : kChecks)
    {
        if (!check.run())
            return check.name;
    }
    CKQTryCatch::Release();
    return nullptr;
}
