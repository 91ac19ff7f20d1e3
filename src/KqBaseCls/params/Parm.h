// One named, typed parameter of a client's calculation, rendered as a line of script text for the host
// application's script interpreter.
#pragma once

#include <afx.h>

#include <string>

/// A parameter: name, value as text, description, type, three texts for an input form (insert value list
/// "caption$value;value;...", insert expression with placeholders, insert label), an invalid-value message
/// and a sort index that the owning list assigns. Copies never carry the sort index.
class AFX_EXT_CLASS CParm
{
public:
    /// How the value is rendered by Combine_String.
    enum ParmType
    {
        PT_Text = 1,       ///< var N = "V";		//D
        PT_Number = 2,     ///< var N = V;		//D (0 for an empty value)
        PT_TextOwn = 3,    ///< as text; its stored value is not put into its own insert expression
        PT_Expression = 4, ///< var N = eval('V');		//D
        PT_Hidden = 5,     ///< nothing
    };

    CParm();
    /// Copies everything but the sort index, which becomes 0.
    CParm(const CParm& other);
    CParm(const CString& name, const CString& value, const CString& description);
    CParm(const CString& name, const CString& value, const CString& description, ParmType type);
    /// The value text has 4 decimals at most, rounded half up, trailing zeros trimmed.
    CParm(const CString& name, double value, const CString& description, ParmType type);
    CParm(const CString& name, float value, const CString& description, ParmType type);
    CParm(const CString& name, int value, const CString& description, ParmType type);
    virtual ~CParm();
    /// Copies everything but the sort index, which the target keeps.
    CParm& operator=(const CParm& other);

    const CString& GetParmName() const;
    void SetParmName(const CString& name);
    CString GetParmValue() const;
    void SetParmValue(const CString& value);
    void SetParmValue(int value);
    /// 9 decimals at most, rounded half up, trailing zeros trimmed.
    void SetParmValue(double value);
    CString GetDes() const;
    void SetDes(const CString& description);
    CString GetInvalidMsg() const;
    void SetInvalidMsg(const CString& message);
    ParmType GetType() const;
    void SetType(ParmType type);
    int GetSortIndex() const;
    void SetSortIndex(int index);
    CString GetInsertValue() const;
    void SetInsertValue(const CString& value);
    CString GetInsertExpress() const;
    void SetInsertExpress(const CString& expression);
    CString GetInsertLabel() const;
    void SetInsertLabel(const CString& label);

    /// Sets name, value text (as the matching constructor), description and type; sort index and insert
    /// texts stay.
    void SetParm(const CString& name, const CString& value, const CString& description, ParmType type);
    void SetParm(const CString& name, int value, const CString& description, ParmType type);
    void SetParm(const CString& name, double value, const CString& description, ParmType type);
    void SetParm(const CString& name, float value, const CString& description, ParmType type);

    /// Appends this parameter's script line to out (no line end). A hidden parameter or an empty name adds
    /// nothing; an unknown type adds N(D):parms type error. Inside the quotes of the text and expression
    /// forms a backslash, the quote and line breaks are escaped; line breaks in a number value and in the
    /// description become blanks, so that nothing leaves the line. Returns 1.
    int Combine_String(std::wstring& out);
    /// The line of Combine_String; empty when nothing is rendered.
    CString combine();
    /// The text with the function names and engineering symbols of the host's script environment:
    /// Max( Min( Sqrt( max( min( sqrt( become Math.max( Math.min( Math.sqrt( unless the text already holds
    /// "Math."; Lab LabE LabE(Lab) become MGZB; La LaE LaE(La) become MGZ; Ll LlE LlE(Ll) become
    /// eval(get_dj()); % becomes /100.00. Symbols match as plain substrings, case-sensitively.
    CString Replace(CString text);
    /// The insert expression with $parm = the name, $c<k> and $value<k> = caption and value of item k of
    /// the insert value list, and any other $value = the stored value (not for type 3), then Replace.
    CString GetExpression();

private:
    CString m_strName;
    CString m_strValue;
    CString m_strDes;
    CString m_strInvalidMsg;
    ParmType m_nType;
    CString m_strInsertValue;
    CString m_strInsertExpress;
    CString m_strInsertLabel;
    int m_nSortIndex;
};
