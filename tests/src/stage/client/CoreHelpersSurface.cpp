// The string builders, parameter records and lists, calculator, file, profile and memory helpers, text
// helpers, clocks, equation solvers and triangle geometry as a client outside the library sees them:
// every operation is called through the staged headers and import libraries, so a missing export fails
// the link, and the values that the operations are documented to give are checked.
#include <KqBase.h>
#include <KQMemoryManager.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace
{

const char kClientTag[] = ".\\Client";
const int kStep = 4096;

bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

CString ScratchFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return CString(folder) + name;
}

bool Builders()
{
    CStringBuilder plain;
    plain.SetAutoIncrease(0);
    plain.Append(L"ab", kStep);
    plain.Append(L'c');
    plain.AppendLine(L"x", kStep);
    CString text;
    plain.GetString(text);
    const bool plainOk = text == L"abcx\r\n" && plain.GetLength() == 6 && plain.GetString() != nullptr;
    plain.Empty(0);
    const bool kept = plain.GetLength() == 0 && plain.GetString() != nullptr;
    plain.Empty(1);
    const bool freed = plain.GetString() == nullptr;

    CLarge_StringBuilder wide;
    wide.Append(L"a");
    wide.AppendLine(L"b");
    wide.GetString(text);
    const bool wideOk = text == L"ab\r\n" && wide.GetLength() == 4;
    const CString ansiFile = ScratchFile(L"KqStageClientAnsi.txt");
    const bool ansiSaved = wide.Print2File(ansiFile) == 1;
    CString saved;
    const bool ansiRead = kqcommon::GetFileContent(ansiFile, saved) == 1 && saved == L"ab\r\n";
    kqcommon::RemoveFile(ansiFile);
    wide.Empty();

    CLarge_StringBuilder_Bak standard;
    CLarge_StringBuilder_Bak chunks(4);
    CLarge_StringBuilder_Bak other(4);
    other.Append(L"cd");
    const wchar_t more[] = L"ef";
    chunks.Append(L"ab");
    chunks.Append(reinterpret_cast<unsigned char*>(const_cast<wchar_t*>(more)), 2);
    chunks.Append(&other);
    chunks.AppendLine(L"g");
    chunks.GetString(text);
    const bool chunksOk = standard.GetNodeSize() == 4096 && chunks.GetNodeSize() == 4 &&
                          text == L"abefcdg\r\n" && chunks.GetLength() == 9 &&
                          chunks.GetStringNode()->m_nCharCount == 4;
    chunks.Empty();
    chunks.Append(L"ab");
    const CString wideFile = ScratchFile(L"KqStageClientWide.txt");
    const bool wideSaved = chunks.Print2File(wideFile) == 1;
    CString marked;
    const bool wideRead = kqcommon::GetFileContent(wideFile, marked) == 1 && marked == L"ab";
    kqcommon::RemoveFile(wideFile);
    return plainOk && kept && freed && wideOk && ansiSaved && ansiRead && chunksOk && wideSaved && wideRead;
}

bool Record()
{
    CParm blank;
    CParm text(L"N", L"v", L"d");
    CParm typed(L"N", L"v", L"d", CParm::PT_Text);
    CParm fromDouble(L"H", 2.5, L"h", CParm::PT_Number);
    CParm fromFloat(L"F", 1.0f, L"f", CParm::PT_Number);
    CParm fromInt(L"I", 3000, L"i", CParm::PT_Number);
    fromInt.SetSortIndex(5);
    CParm copy(fromInt);
    blank.SetSortIndex(3);
    blank = fromInt;
    const bool copies =
        copy.GetSortIndex() == 0 && blank.GetSortIndex() == 3 && blank.GetParmValue() == L"3000";

    CParm parm;
    parm.SetParmName(L"H");
    parm.SetParmValue(CString(L"1"));
    parm.SetParmValue(2);
    parm.SetParmValue(1.23456789012);
    const bool value = parm.GetParmValue() == L"1.23456789";
    parm.SetDes(L"height");
    parm.SetInvalidMsg(L"bad");
    parm.SetType(CParm::PT_Number);
    parm.SetInsertValue(L"a$1;2");
    parm.SetInsertExpress(L"$parm+$value1+$value2");
    parm.SetInsertLabel(L"label");
    const bool fields = parm.GetParmName() == L"H" && parm.GetDes() == L"height" &&
                        parm.GetInvalidMsg() == L"bad" && parm.GetType() == CParm::PT_Number &&
                        parm.GetInsertValue() == L"a$1;2" &&
                        parm.GetInsertExpress() == L"$parm+$value1+$value2" &&
                        parm.GetInsertLabel() == L"label" && parm.GetExpression() == L"H+1+2";
    parm.SetParm(L"H", CString(L"3000"), L"height", CParm::PT_Number);
    std::wstring line;
    const bool rendered = parm.Combine_String(line) == 1 && line == L"var H = 3000;\t\t//height" &&
                          parm.combine() == L"var H = 3000;\t\t//height";
    parm.SetParm(L"H", 1, L"height", CParm::PT_Number);
    parm.SetParm(L"H", 1.5, L"height", CParm::PT_Number);
    parm.SetParm(L"H", 1.25f, L"height", CParm::PT_Number);
    return copies && value && fields && rendered && parm.GetParmValue() == L"1.25" &&
           fromDouble.GetParmValue() == L"2.5" && fromFloat.GetParmValue() == L"1" &&
           text.GetType() == CParm::PT_Text && typed.GetParmValue() == L"v" &&
           parm.Replace(L"Max(a,b)+5%") == L"Math.max(a,b)+5/100.00";
}

bool List()
{
    CParms parms;
    parms.Add(CParm(L"A", L"1", L""));
    parms.Add(L"B", CString(L"b"), L"bee", CParm::PT_Text);
    parms.Add(L"C", 3, L"", CParm::PT_Number);
    parms.Add(L"D", 1.5, L"", CParm::PT_Number);
    parms.Add(L"E", 2.5f, L"", CParm::PT_Hidden);
    parms.Append(CParm(L"F", L"6", L""));
    const bool indexes = parms.GetParm(L"A")->GetSortIndex() == 2 && parms.GetParm(L"F")->GetSortIndex() == 7;
    CParms more;
    more.Add(L"G", 7, L"", CParm::PT_Number);
    more.Add(L"A", 9, L"", CParm::PT_Number);
    CParms others;
    others.Append(more);
    parms.AppendNotReplace(others);
    const CParms& constant = parms;
    CParm out;
    double number = 0;
    int integer = 0;
    const bool lookups =
        constant.GetParm(L"G") != nullptr && parms.GetParm(L"A", out) == 1 && parms.GetParm(0, out) == 1 &&
        parms.GetCount() == 7 && parms.GetValue(L"A") == L"1" && parms.GetValueAsDouble(L"D", number) == 1 &&
        number == 1.5 && parms.GetValueAsDouble(L"D") == 1.5 && parms.GetValueAsInt(L"D", integer) == 1 &&
        integer == 2 && parms.GetValueAsInt(L"C") == 3;
    const bool values = parms.SetValue(L"A", CString(L"x")) == 1 && parms.SetValue(L"C", 4) == 1 &&
                        parms.SetValue(L"D", 2.5) == 1 && parms.SetValue(L"none", 1) == 0;
    CParms same;
    same.Append(parms);
    CArray<CParm*, CParm*&> unordered;
    CArray<CParm*, CParm*&> ordered;
    parms.GetParmsArray(unordered);
    parms.GetParmsSorted(ordered);
    std::wstring script;
    std::vector<CParm*> records;
    parms.TraceParm(records);
    const bool listings =
        parms.IsSame(same) == 1 && unordered.GetSize() == 7 && ordered[0]->GetParmName() == L"A" &&
        parms.GetParmMacro(L"C") == L"var C = 4;\t\t//" && parms.GetParmMacro_String(script) == 1 &&
        CString(script.c_str()) == parms.GetParmMacro() && !parms.GetParmsInfo(1).IsEmpty() &&
        !parms.TraceParm().IsEmpty();
    parms.MoveParmToLast(L"A");
    parms.MoveParmToBegin(L"G", CString());
    const bool moved = parms.GetParm(L"A")->GetSortIndex() == 8 && parms.GetParm(L"G")->GetSortIndex() == 1;
    parms.Add(L"B1", 1, L"", CParm::PT_Number);
    parms.Add(L"S", CString(L"2*B"), L"", CParm::PT_Expression);
    const bool split = parms.SplitParm(L"S", L"B", L"part", CParm::PT_Expression, 1) == 1 &&
                       parms.GetValue(L"S1") == L"2*B1";
    parms.Remove(L"S1");
    const bool removed = parms.GetParm(L"S1") == nullptr;
    parms.RemoveAll();
    parms.Add(L"A", 1, L"", CParm::PT_Number);
    return indexes && lookups && values && listings && moved && split && removed &&
           parms.GetParm(L"A")->GetSortIndex() == 2;
}

bool FilesProfileMemory()
{
    const CString file = ScratchFile(L"KqStageClientProfile.ini");
    kqcommon::SaveFileContent(file, L"");
    kqcommon::AppendFileContent(file, L"[s]\r\nk=12345678\r\n");
    CString value;
    const bool profile = kqcommon::WriteIniFileInfo(L"s", L"e", L"", file) == 1 &&
                         kqcommon::ReadIniInfo(L"s", L"e", file, L"def", 100) == L"def" &&
                         kqcommon::ReadIniFileInfo(L"s", L"k", value, file, 8) == 1 && value == L"123456" &&
                         kqcommon::ReadIniFileInfo(L"s", L"none", value, file, 100) == 0 && value == L"error";
    const bool removed = kqcommon::RemoveFile(file) == 1 && kqcommon::RemoveFile(file) == 0;
    const char source[] = "abc";
    void* copy = kqcommon::MemoryCopy(source, 3);
    const bool copied = copy && std::memcmp(copy, source, 3) == 0 && !kqcommon::MemoryCopy(source, 0);
    CKQMemoryManager::Instance()->RemoveMemoryInfo(copy, kClientTag, __LINE__);
    delete[] static_cast<unsigned char*>(copy);
    float mb = -1;
    const int level = kqcommon::CheckMemoryFull(mb);
    return profile && removed && copied && kqcommon::GetCurMemorySize() > 0 && mb > 0 && level >= 0 &&
           level <= 4;
}

bool Texts()
{
    CStringArray pieces;
    CStringArray keys;
    CStringArray values;
    kqcommon::Split(L"a;b;", L";", pieces);
    kqcommon::SplitRegularFormat(L"a;b;", L";", pieces);
    kqcommon::SplitByBlank(L"  x   y", pieces);
    kqcommon::Split(L"a=1;b=2;", L";", L"=", keys, values);
    const bool split = pieces.GetSize() == 7 && pieces[2] == L"" && pieces[6] == L"y" &&
                       kqcommon::Combine(L";", L"=", keys, values, 1) == L"a=1;b=2;";
    CUIntArray numbers;
    numbers.Add(1);
    numbers.Add(2);
    kqcommon::Reverse(numbers);
    kqcommon::Reverse(keys);
    kqcommon::TraceStringArray(keys);
    const bool arrays = kqcommon::LookUpStringArray(keys, L"a") == 1 && kqcommon::Find(numbers, 1) == 1;
    CString formula = L"a+ab+b.a+_a+a";
    kqcommon::Replace(formula, L"a", L"1");
    const bool words = formula == L"1+ab+b.a+_a+1" && kqcommon::Find(CString(L"x+ab"), CString(L"ab")) == 1;
    const bool roots = kqcommon::ChangeSqrtSym(L"sqrt(a+b)").Find(L"\u221A(a+b)") >= 0 &&
                       kqcommon::AllocStr(3, L"_") == L"___" &&
                       kqcommon::ReplaceStrTo(L"abc", 0, 1, L'_') == L"__c" &&
                       kqcommon::GetMatchBlankPos(L"(a(b)c)", 0) == 6;
    std::wstring s = L"aaa";
    kqcommon::replace(s, std::wstring(L"a"), std::wstring(L"aa"));
    kqcommon::replace(s, CString(L"aaaaaa"), CString(L"b"));
    std::wstring formatted;
    std::string narrow;
    kqcommon::format(formatted, L"%d-%s", 7, L"工程");
    kqcommon::format_A(narrow, "%d", 7);
    return split && arrays && words && roots && s == L"b" && kqcommon::find(s, std::wstring(L"b"), 0) == 0 &&
           kqcommon::find(s, CString(L"c"), 0) == -1 && formatted == L"7-工程" && narrow == "7";
}

bool CalculatorAndClocks()
{
    kqcommon::BeginClock(1);
    kqcommon::EndClock(1);
    kqcommon::ShowClockInterval(2);
    kqcommon::ReleaseClock(1);
    kqcommon::ReleaseClock(-1);
    kqcommon::ReleaseAllClock();
    kqcommon::ShowAllClock();
    // A failing expression would print the interpreter's error on standard output, which the run compares.
    return Near(kqcommon::Calc(L"12.5"), 12.5) && Near(kqcommon::Calc(L"atan(1)*4"), std::numbers::pi);
}

bool SolversAndTriangles()
{
    CArray<double, double> roots;
    CArray<double, double> system;
    for (double v : {1.0, 1.0, 3.0, 1.0, -1.0, 1.0})
        system.Add(v);
    CArray<double, double> solution;
    const bool solved = kqcommon::GetEquationResult(1, -3, 2, roots) == 1 && roots[0] == 2 && roots[1] == 1 &&
                        kqcommon::GetEquationResult(system, 2, solution) == 1 && Near(solution[0], 2) &&
                        Near(solution[1], 1);
    const double half = std::numbers::pi / 2;
    double da = 0;
    double db = 0;
    double ang1 = 0;
    double ang2 = 0;
    const bool triangles = Trigon::IsLegal(1, 2, 3) == 0 && Near(Trigon::GetArea(3, 4, 5), 6) &&
                           Near(Trigon::GetC(3, 4, half), 5) && Near(Trigon::GetAng(3, 4, 5), half) &&
                           Near(Trigon::GetChord(3, 4), 5) && Near(Trigon::GetB(5, 3), 4) &&
                           Near(Trigon::GetOuterCircleRadius(5, half), 2.5) &&
                           Near(Trigon::GetInnerCircleRadius(3, 4, 5), 1) &&
                           Trigon::GetDistToAngPt(half, 1, 2, da, db) == 1 && Near(da, 2) && Near(db, 1) &&
                           Trigon::GetPyramidAng(half, half / 2, half / 2, ang1, ang2) == 1 &&
                           Near(ang1, std::acos(1 / std::sqrt(3.0)));
    return solved && triangles;
}

} // namespace

const char* FirstFailingCoreHelper()
{
    struct Check
    {
        const char* name;
        bool (*run)();
    };
    static const Check kChecks[] = {
        {"string builders", Builders},
        {"parameter record", Record},
        {"parameter list", List},
        {"files, profile and memory", FilesProfileMemory},
        {"text helpers", Texts},
        {"calculator and clocks", CalculatorAndClocks},
        {"solvers and triangles", SolversAndTriangles},
    };
    for (const Check& check : kChecks)
    {
        if (!check.run())
            return check.name;
    }
    return nullptr;
}
