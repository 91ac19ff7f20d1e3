// The parameter record: script lines of each type, the symbol rewriting, copies and the insert expression.
#include <gtest/gtest.h>

#include <KqBaseCls/params/Parm.h>
#include <KqBaseCls/params/Parms.h>

#include <string>

namespace
{
const CString kTab2 = L"\t\t//";
}

// The type is kept as a plain int and cast, so the table can also hold 7, which renders as an
// error text with the name and description instead of a declaration.
TEST(Parm, ScriptLineOfEachType)
{
    // An empty number is written as 0, so the script line stays complete. Type 5 gives no text at
    // all, and type 4 first rewrites max( to Math.max( and then wraps the result in eval.
    const struct
    {
        const wchar_t* value;
        int type;
        const wchar_t* line;
    } cases[] = {
        {L"abc", 1, L"var H = \"abc\";\t\t//height"},
        {L"3000", 2, L"var H = 3000;\t\t//height"},
        {L"", 2, L"var H = 0;\t\t//height"},
        {L"abc", 3, L"var H = \"abc\";\t\t//height"},
        {L"max(a,b)*2", 4, L"var H = eval('Math.max(a,b)*2');\t\t//height"},
        {L"x", 5, L""},
        {L"x", 7, L"H(height):parms type error"},
    };
    for (const auto& c : cases)
    {
        CParm parm(L"H", c.value, L"height", static_cast<CParm::ParmType>(c.type));
        EXPECT_EQ(CString(c.line), parm.combine()) << c.type;
        // The text put in beforehand shows that Combine_String appends to its argument. For type 5
        // it adds nothing, yet still returns 1.
        std::wstring out = L"kept|";
        EXPECT_EQ(1, parm.Combine_String(out));
        EXPECT_EQ(std::wstring(L"kept|") + c.line, out) << c.type;
    }
    // A record without a name has no variable to declare, so its line is empty even though its
    // value is valid.
    EXPECT_EQ(CString(), CParm(L"", L"1", L"d", CParm::PT_Number).combine());
}

TEST(Parm, ValuesCannotBreakOutOfTheirLine)
{
    const struct
    {
        const wchar_t* value;
        int type;
        const wchar_t* description;
        const wchar_t* line;
    } cases[] = {
        {L"a\"; evil(); \"", 1, L"d", L"var P = \"a\\\"; evil(); \\\"\";\t\t//d"},
        {L"c:\\dir\\", 3, L"d", L"var P = \"c:\\\\dir\\\\\";\t\t//d"},
        {L"1')+evil('", 4, L"d", L"var P = eval('1\\')+evil(\\'');\t\t//d"},
        {L"a\r\nb", 1, L"two\r\nlines", L"var P = \"a\\r\\nb\";\t\t//two  lines"},
        {L"1\nevil()", 2, L"d", L"var P = 1 evil();\t\t//d"},
        {L"x", 7, L"a\nb", L"P(a b):parms type error"},
        // The script language also ends a line at the line and paragraph separators.
        {L"1", 2, L"x\u2028y()", L"var P = 1;\t\t//x y()"},
        {L"1", 1, L"x\u2029y()", L"var P = \"1\";\t\t//x y()"},
        {L"a\u2028b\u2029c", 1, L"d", L"var P = \"a\\u2028b\\u2029c\";\t\t//d"},
        {L"1\u2029+y()", 4, L"d", L"var P = eval('1\\u2029+y()');\t\t//d"},
        {L"1\u2028y()", 2, L"d", L"var P = 1 y();\t\t//d"},
        {L"x", 7, L"a\u2029b", L"P(a b):parms type error"},
    };
    for (const auto& c : cases)
    {
        CParm parm(L"P", c.value, c.description, static_cast<CParm::ParmType>(c.type));
        const CString line = parm.combine();
        EXPECT_STREQ(c.line, line) << c.value;
        // Checked apart from the table, so a wrongly written expected line could not hide a raw
        // line end.
        EXPECT_EQ(-1, line.FindOneOf(L"\r\n\u2028\u2029")) << c.value;
        // The list renders the one record as the same single line.
        CParms parms;
        parms.Add(parm);
        // For a single record the list text equals the record's line, with no line end after it.
        EXPECT_STREQ(c.line, parms.GetParmMacro()) << c.value;
    }
}

TEST(Parm, ReplaceRewritesNamesAndSymbols)
{
    CParm parm;
    // A text that already contains Math.min keeps its Max as written. The form with an argument
    // collapses to one symbol, LaE(La) giving MGZ. The longer symbol has to win over the shorter:
    // replacing La first would turn Lab into MGZb instead of MGZB.
    const struct
    {
        const wchar_t* text;
        const wchar_t* result;
    } cases[] = {
        {L"Max(a,b)", L"Math.max(a,b)"},
        {L"sqrt(x)+Min(1,2)", L"Math.sqrt(x)+Math.min(1,2)"},
        {L"Max(a,b)+Math.min(c)", L"Max(a,b)+Math.min(c)"},
        {L"5%", L"5/100.00"},
        {L"LaE(La)*2", L"MGZ*2"},
        {L"LaE+La", L"MGZ+MGZ"},
        {L"LabE(Lab)+Lab", L"MGZB+MGZB"},
        {L"Ll+1", L"eval(get_dj())+1"},
        {L"LlE(Ll)", L"eval(get_dj())"},
        {L"Label", L"MGZBel"}, // symbols match inside longer names too
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.result), parm.Replace(c.text)) << c.text;
}

TEST(Parm, NumbersCopiesAndSetters)
{
    // The constructor and the setter format doubles differently: 0.12345 passed to the constructor
    // is stored as 0.1235, while SetParmValue below keeps 1.23456789. Trailing zeros are dropped
    // in both the 2.5 and the 1.0 case.
    EXPECT_EQ(CString(L"2.5"), CParm(L"a", 2.5, L"", CParm::PT_Number).GetParmValue());
    EXPECT_EQ(CString(L"1"), CParm(L"a", 1.0, L"", CParm::PT_Number).GetParmValue());
    EXPECT_EQ(CString(L"0.1235"), CParm(L"a", 0.12345, L"", CParm::PT_Number).GetParmValue());
    EXPECT_EQ(CString(L"1.5"), CParm(L"a", 1.5f, L"", CParm::PT_Number).GetParmValue());
    EXPECT_EQ(CString(L"-7"), CParm(L"a", -7, L"", CParm::PT_Number).GetParmValue());
    CParm parm;
    EXPECT_EQ(CParm::PT_Text, parm.GetType());
    parm.SetParmValue(1.23456789012);
    EXPECT_EQ(CString(L"1.23456789"), parm.GetParmValue());
    parm.SetParmValue(12);
    EXPECT_EQ(CString(L"12"), parm.GetParmValue());

    CParm source(L"n", L"v", L"d", CParm::PT_Expression);
    source.SetSortIndex(5);
    source.SetInsertValue(L"iv");
    source.SetInsertExpress(L"ie");
    source.SetInsertLabel(L"il");
    source.SetInvalidMsg(L"bad");
    // The sort index is a record's place in its list and not part of its content. The copy
    // constructor therefore starts at 0 instead of taking the 5, and the assignment below leaves
    // the target's own 3 alone, while the insert fields and the message are carried over.
    CParm copy(source);
    EXPECT_EQ(0, copy.GetSortIndex());
    EXPECT_EQ(CString(L"il"), copy.GetInsertLabel());
    CParm target;
    target.SetSortIndex(3);
    target = source;
    EXPECT_EQ(3, target.GetSortIndex());
    EXPECT_EQ(CString(L"bad"), target.GetInvalidMsg());
    EXPECT_EQ(CString(L"ie"), target.GetInsertExpress());
    EXPECT_EQ(CParm::PT_Expression, target.GetType());

    // SetParm replaces the name and value but touches neither the sort index nor the insert value,
    // so 3 and iv are still there from before.
    target.SetParm(L"m", 0.5, L"half", CParm::PT_Number);
    EXPECT_EQ(CString(L"m"), target.GetParmName());
    EXPECT_EQ(CString(L"0.5"), target.GetParmValue());
    EXPECT_EQ(3, target.GetSortIndex());
    EXPECT_EQ(CString(L"iv"), target.GetInsertValue());
}

TEST(Parm, InsertExpressionPlaceholders)
{
    CParm parm(L"H", L"300", L"", CParm::PT_Text);
    // Items are separated by semicolons, and a dollar sign splits an item into label and value:
    // wide$600 fills $c1 with wide and $value1 with 600. The third item has no label, so $value3
    // is the whole item, 150. A bare $value stands for the record's own value, 300.
    parm.SetInsertValue(L"wide$600;narrow$200;150");
    parm.SetInsertExpress(L"$parm=$c1:$value1|$c2:$value2|$value3|$value");
    EXPECT_EQ(CString(L"H=wide:600|narrow:200|150|300"), parm.GetExpression());
    // For this type the bare $value is left in the text, while the numbered placeholders are still
    // filled.
    parm.SetType(CParm::PT_TextOwn);
    EXPECT_EQ(CString(L"H=wide:600|narrow:200|150|$value"), parm.GetExpression());

    // With ten items or more each placeholder takes its own item.
    CString items;
    for (int k = 1; k <= 12; ++k)
    {
        CString item;
        item.Format(L"v%d;", k);
        items += item;
    }
    parm.SetInsertValue(items);
    // Max( comes out as Math.max(, so the finished expression also goes through the symbol
    // rewriting.
    parm.SetInsertExpress(L"$value1,$value10,$value12,Max($value2,1)");
    EXPECT_EQ(CString(L"v1,v10,v12,Math.max(v2,1)"), parm.GetExpression());
    // With no items there is nothing to fill in, and the placeholder stays as written.
    parm.SetInsertValue(L"");
    parm.SetInsertExpress(L"$value1");
    EXPECT_EQ(CString(L"$value1"), parm.GetExpression());
}
