/*
 * Turns a named parameter into script text, either as a full declaration line or as an expression
 * made from a template with placeholders. Values are held as text whatever type they arrive in, so
 * numbers are formatted when they are set. Both outputs pass through Replace, which rewrites
 * function names, symbols and percent signs for the script. In a declaration, quoted parts are
 * then escaped and the value or description outside quotes is flattened, so that a line break in
 * them cannot split the line.
 */
#include "Parm.h"

#include <KqBaseCls/math/KqCommonNumber.h>
#include <KqBaseCls/text/KqCommonText.h>
#include <KqBaseCls/text/KqMfcFunText.h>
#include <Timing.h>

namespace
{
const wchar_t kCategory[] = L"CParm";
const int kConstructorDigits = 4;
// Differs from the digits used by the constructors and SetParm, so one double may be stored as
// different text depending on its route.
const int kSetValueDigits = 9;
const wchar_t kCommentLead[] = L";\t\t//";
const wchar_t kTypeError[] = L":parms type error";

struct Rewrite
{
    const wchar_t* from;
    const wchar_t* to;
};

// The first three rows feed the last three: Max(1,2) becomes max(1,2) and then Math.max(1,2).
const Rewrite kMathNames[] = {{L"Max(", L"max("},      {L"Min(", L"min("},      {L"Sqrt(", L"sqrt("},
                              {L"max(", L"Math.max("}, {L"min(", L"Math.min("}, {L"sqrt(", L"Math.sqrt("}};
// Longer forms come first: if Lab went before LabE, LabE would end as MGZBE.
const Rewrite kBeamSymbols[] = {{L"LabE(Lab)", L"MGZB"}, {L"LabE", L"MGZB"}, {L"Lab", L"MGZB"}};
const Rewrite kWallSymbols[] = {{L"LaE", L"MGZ"}, {L"La", L"MGZ"}};
const Rewrite kGradeSymbols[] = {{L"LlE", L"eval(get_dj())"}, {L"Ll", L"eval(get_dj())"}};

template <size_t N> void ApplyAll(CString& text, const Rewrite (&rewrites)[N])
{
    for (const Rewrite& rewrite : rewrites)
        text.Replace(rewrite.from, rewrite.to);
}

/// A character at which the script language ends a line, and how it is written inside a literal.
struct LineBreak
{
    wchar_t c;
    const wchar_t* escape;
};

const LineBreak kLineBreaks[] = {
    {L'\r', L"\\r"}, {L'\n', L"\\n"}, {L'\u2028', L"\\u2028"}, {L'\u2029', L"\\u2029"}};

const LineBreak* FindLineBreak(wchar_t c)
{
    for (const LineBreak& lineBreak : kLineBreaks)
    {
        if (lineBreak.c == c)
            return &lineBreak;
    }
    return nullptr;
}

/// The text as it may stand inside a script literal enclosed by `quote`.
CString Escaped(const CString& text, wchar_t quote)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t c = text[i];
        // An unescaped backslash at the end of a value would swallow the closing quote. The other
        // kind of quote passes unchanged.
        if (c == L'\\' || c == quote)
        {
            out += L'\\';
            out += c;
        }
        else if (const LineBreak* lineBreak = FindLineBreak(c))
            out += lineBreak->escape;
        else
            out += c;
    }
    return out;
}

/// The text with every line break as a blank, for the parts of a line that no quote encloses.
CString OnOneLine(CString text)
{
    for (const LineBreak& lineBreak : kLineBreaks)
        text.Replace(lineBreak.c, L' ');
    return text;
}

CString IntText(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}
} // namespace

CParm::CParm() : m_nType(PT_Text), m_nSortIndex(0) {}

CParm::CParm(const CParm& other) : m_nType(PT_Text), m_nSortIndex(0)
{
    CTiming timing(L"CParm::CParm", true, kCategory, false);
    *this = other;
}

CParm::CParm(const CString& name, const CString& value, const CString& description)
    : CParm(name, value, description, PT_Text)
{
}

CParm::CParm(const CString& name, const CString& value, const CString& description, ParmType type)
    : m_strName(name), m_strValue(value), m_strDes(description), m_nType(type), m_nSortIndex(0)
{
}

CParm::CParm(const CString& name, double value, const CString& description, ParmType type)
    : CParm(name, kqcommon::SimpleStr(value, kConstructorDigits), description, type)
{
}

// Widening comes before formatting, so 0.1f is formatted as about 0.1000000015.
CParm::CParm(const CString& name, float value, const CString& description, ParmType type)
    : CParm(name, static_cast<double>(value), description, type)
{
}

CParm::CParm(const CString& name, int value, const CString& description, ParmType type)
    : CParm(name, IntText(value), description, type)
{
}

CParm::~CParm() = default;

// The sort index is not carried over: an assigned object keeps its own, and a copy-constructed one
// starts at 0.
CParm& CParm::operator=(const CParm& other)
{
    m_strName = other.m_strName;
    m_strValue = other.m_strValue;
    m_strDes = other.m_strDes;
    m_nType = other.m_nType;
    m_strInsertExpress = other.m_strInsertExpress;
    m_strInsertLabel = other.m_strInsertLabel;
    m_strInsertValue = other.m_strInsertValue;
    m_strInvalidMsg = other.m_strInvalidMsg;
    return *this;
}

// Returns a reference, unlike the other text getters: it shows later SetParmName calls and must
// not outlive the object.
const CString& CParm::GetParmName() const
{
    return m_strName;
}

void CParm::SetParmName(const CString& name)
{
    m_strName = name;
}

CString CParm::GetParmValue() const
{
    return m_strValue;
}

void CParm::SetParmValue(const CString& value)
{
    m_strValue = value;
}

void CParm::SetParmValue(int value)
{
    m_strValue = IntText(value);
}

void CParm::SetParmValue(double value)
{
    m_strValue = KqMfc::Fun::DoubleToString(value, kSetValueDigits);
}

CString CParm::GetDes() const
{
    return m_strDes;
}

void CParm::SetDes(const CString& description)
{
    m_strDes = description;
}

CString CParm::GetInvalidMsg() const
{
    return m_strInvalidMsg;
}

void CParm::SetInvalidMsg(const CString& message)
{
    m_strInvalidMsg = message;
}

CParm::ParmType CParm::GetType() const
{
    return m_nType;
}

void CParm::SetType(ParmType type)
{
    m_nType = type;
}

int CParm::GetSortIndex() const
{
    return m_nSortIndex;
}

void CParm::SetSortIndex(int index)
{
    m_nSortIndex = index;
}

CString CParm::GetInsertValue() const
{
    return m_strInsertValue;
}

void CParm::SetInsertValue(const CString& value)
{
    m_strInsertValue = value;
}

CString CParm::GetInsertExpress() const
{
    return m_strInsertExpress;
}

void CParm::SetInsertExpress(const CString& expression)
{
    m_strInsertExpress = expression;
}

CString CParm::GetInsertLabel() const
{
    return m_strInsertLabel;
}

void CParm::SetInsertLabel(const CString& label)
{
    m_strInsertLabel = label;
}

// The insert texts, the invalid message and the sort index keep their earlier values.
void CParm::SetParm(const CString& name, const CString& value, const CString& description, ParmType type)
{
    m_strName = name;
    m_strValue = value;
    m_strDes = description;
    m_nType = type;
}

void CParm::SetParm(const CString& name, int value, const CString& description, ParmType type)
{
    SetParm(name, IntText(value), description, type);
}

void CParm::SetParm(const CString& name, double value, const CString& description, ParmType type)
{
    SetParm(name, kqcommon::SimpleStr(value, kConstructorDigits), description, type);
}

void CParm::SetParm(const CString& name, float value, const CString& description, ParmType type)
{
    SetParm(name, static_cast<double>(value), description, type);
}

// Appends to out without clearing it or adding a line end. A hidden or unnamed parameter adds
// nothing and still returns 1.
int CParm::Combine_String(std::wstring& out)
{
    CTiming timing(L"CParm::Combine_String", true, kCategory, false);
    if (m_nType == PT_Hidden || m_strName.IsEmpty())
        return 1;
    const CString value = Replace(m_strValue);
    // The semicolon in the lead ends the statement; a line break left in the description would
    // turn the rest of it into script.
    const CString comment = kCommentLead + OnOneLine(m_strDes);
    CString line;
    switch (m_nType)
    {
    case PT_Text:
    case PT_TextOwn:
        line = L"var " + m_strName + L" = \"" + Escaped(value, L'"') + L"\"" + comment;
        break;
    case PT_Number:
        // An empty value is written as 0, because a declaration with nothing after the equals sign
        // would not parse.
        line = L"var " + m_strName + L" = " + (m_strValue.IsEmpty() ? CString(L"0") : OnOneLine(value)) +
               comment;
        break;
    case PT_Expression:
        line = L"var " + m_strName + L" = eval('" + Escaped(value, L'\'') + L"')" + comment;
        break;
    default:
        // Reached by a type without a case above; the line has no var and declares nothing.
        line = m_strName + L"(" + OnOneLine(m_strDes) + L")" + kTypeError;
        break;
    }
    out.append(static_cast<const wchar_t*>(line), static_cast<size_t>(line.GetLength()));
    return 1;
}

CString CParm::combine()
{
    CTiming timing(L"CParm::combine", true, kCategory, false);
    std::wstring line;
    Combine_String(line);
    return CString(line.c_str(), static_cast<int>(line.size()));
}

CString CParm::Replace(CString text)
{
    CTiming timing(L"CParm::Replace", true, kCategory, false);
    // Skipped once the text holds Math. anywhere, since another pass would turn Math.max( into
    // Math.Math.max(.
    if (text.Find(L"Math.") < 0)
        ApplyAll(text, kMathNames);
    // Must precede the wall symbols, because La is the front of Lab: the other order would turn
    // Lab into MGZb.
    if (text.Find(L"Lab") >= 0)
        ApplyAll(text, kBeamSymbols);
    // The combined form counts as one symbol; the separate rows would make it MGZ(MGZ).
    if (text.Find(L"LaE(La)") >= 0)
        text.Replace(L"LaE(La)", L"MGZ");
    else
        ApplyAll(text, kWallSymbols);
    if (text.Find(L"LlE(Ll)") >= 0)
        text.Replace(L"LlE(Ll)", L"eval(get_dj())");
    else
        ApplyAll(text, kGradeSymbols);
    // 50% becomes 50/100.00; left alone, the script would read the sign as its remainder operator.
    text.Replace(L"%", L"/100.00");
    return text;
}

CString CParm::GetExpression()
{
    CString expression = m_strInsertExpress;
    expression.Replace(L"$parm", m_strName);
    CStringArray items;
    kqcommon::Split(m_strInsertValue, L";", items);
    // Highest item first, so that the placeholder of item 1 cannot take the front of that of item 10.
    for (INT_PTR k = items.GetSize(); k >= 1; --k)
    {
        CStringArray pieces;
        kqcommon::Split(items[k - 1], L"$", pieces);
        CString caption;
        CString value;
        caption.Format(L"$c%d", static_cast<int>(k));
        value.Format(L"$value%d", static_cast<int>(k));
        // For k = 1, the pieces Width and 200 replace $c1 and $value1. A single piece fills only
        // $value1 and leaves $c1 standing; other counts fill nothing.
        if (pieces.GetSize() == 2)
        {
            expression.Replace(caption, pieces[0]);
            expression.Replace(value, pieces[1]);
        }
        else if (pieces.GetSize() == 1)
        {
            expression.Replace(value, pieces[0]);
        }
    }
    // Must follow the loop, because $value is the front of $value1: done earlier, a value of 5
    // would turn $value1 into 51. For PT_TextOwn the placeholder stays.
    if (m_nType != PT_TextOwn)
        expression.Replace(L"$value", m_strValue);
    // Runs last, so that symbols brought in by the name, value or items are rewritten too.
    return Replace(expression);
}
