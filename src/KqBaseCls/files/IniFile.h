// An INI text file held whole in memory: the comments before the first section, every section with its
// entries and comments in file order, and the lines the reader refused.
//
// The text format: lines of narrow text in the Chinese code page (936), ending in CR LF (a bare LF is read
// too). "[name]" starts a section, "name=value" is an entry, a line whose first of the bytes ; # [ = is
// ";" or "#" is a comment. Nothing is trimmed: blanks belong to the names and values. Names need not be
// unique; every lookup takes the first match, comparing names without regard to the case of A-Z unless
// CaseSensitive() was called. Both bytes of a double-byte character are taken as they are: a second byte is
// never seen as a letter, a bracket or a separator.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

namespace KqFile
{
/// The text in the ANSI code page. Returns 1.
AFX_EXT_API int CString2StdString(const CString& text, std::string& out);
/// The narrow text (ANSI code page) as UTF-16. Returns 1.
AFX_EXT_API int StdString2CString(const std::string& text, CString& out);
/// A copy of the wide text. Returns 1.
AFX_EXT_API int CString2StdwString(const CString& text, std::wstring& out);
/// A copy of the wide text. Returns 1.
AFX_EXT_API int StdwString2CString(const std::wstring& text, CString& out);
AFX_EXT_API std::string ToStdString(CString text);
AFX_EXT_API CString ToCString(std::string text);

class AFX_EXT_CLASS CIniFile
{
public:
    /// One section: its entries and comments, and the order of its body lines.
    struct key
    {
        std::vector<std::string> names;
        std::vector<std::string> values;
        std::vector<std::string> comments;
        /// One element per body line in output order: 1 the next entry, 0 the next comment.
        std::vector<int> lineOrder;
    };

    CIniFile(std::string path = "");
    virtual ~CIniFile();

    void Path(std::string path);
    void SetPath(std::string path);
    std::string Path() const;
    void CaseSensitive();
    void CaseInsensitive();
    /// s with A-Z lowered while names compare without regard to case, else s unchanged.
    std::string CheckCase(std::string s) const;

    /// Adds the file's contents to the document (nothing is emptied first); lines whose first byte is not
    /// printable (C library isprint, current locale) are kept aside as invalid lines. True when the document
    /// then holds at least one section; false, unchanged, when the file cannot be opened.
    virtual bool ReadFile();
    /// Writes the whole document over the file. False when the file cannot be opened or written.
    virtual bool WriteFile();
    /// Empties sections and header comments; path, case and invalid lines stay.
    void Erase();
    void Clear();
    void Reset();

    /// Index of the first section of that name, or -1.
    long FindKey(std::string name) const;
    /// Appends a section (also when one of that name exists) and returns its index.
    unsigned AddKeyName(std::string name);
    std::string KeyName(unsigned id) const;
    std::string GetKeyName(unsigned id) const;
    unsigned NumKeys() const;
    unsigned GetNumKeys() const;
    bool DeleteKey(std::string name);

    /// Index of the first entry of that name in section keyID, or -1.
    long FindValue(unsigned keyID, std::string name) const;
    unsigned NumValues(unsigned keyID);
    unsigned GetNumValues(unsigned keyID);
    unsigned NumValues(std::string key);
    unsigned GetNumValues(std::string key);
    std::string ValueName(unsigned keyID, unsigned valueID) const;
    std::string GetValueName(unsigned keyID, unsigned valueID) const;
    std::string ValueName(std::string key, unsigned valueID) const;
    std::string GetValueName(std::string key, unsigned valueID) const;
    bool DeleteValue(std::string key, std::string name);

    std::string GetValue(unsigned keyID, unsigned valueID, std::string def = "") const;
    std::string GetValueFun(std::string key, std::string name, std::string def = "") const;
    /// atoi of the value; def passes through "%d" as the default.
    int GetValueI(std::string key, std::string name, int def = 0) const;
    /// atof of the value; def passes through "%f" (six decimals) as the default.
    double GetValueF(std::string key, std::string name, double def = 0.0) const;
    bool GetValueB(std::string key, std::string name, bool def = false) const;
    /// sscanf of the value into up to sixteen targets; 0 without scanning when the value is empty or missing.
    unsigned GetValueV(std::string key, std::string name, char* format, void* v1 = nullptr,
                       void* v2 = nullptr, void* v3 = nullptr, void* v4 = nullptr, void* v5 = nullptr,
                       void* v6 = nullptr, void* v7 = nullptr, void* v8 = nullptr, void* v9 = nullptr,
                       void* v10 = nullptr, void* v11 = nullptr, void* v12 = nullptr, void* v13 = nullptr,
                       void* v14 = nullptr, void* v15 = nullptr, void* v16 = nullptr);
    CString GetValue(const CString& key, const CString& name, const CString& def) const;
    CString GetValueStr(const CString& key, const CString& name, const CString& def) const;
    int GetValueI(const CString& key, const CString& name, int def) const;
    bool GetValueB(const CString& key, const CString& name, bool def) const;
    double GetValueF(const CString& key, const CString& name, double def) const;

    /// Replaces the value at these indexes; false, unchanged, when either is out of range.
    bool SetValue(unsigned keyID, unsigned valueID, std::string value);
    /// Formats the arguments printf-style and stores the text, creating section and entry when missing.
    /// False, with nothing stored, when the text would be longer than 2047 bytes or cannot be formatted.
    bool SetValueV(std::string key, std::string name, char* format, ...);
    /// Stores the value in the first matching entry, keeping its place. A missing section or entry is
    /// appended when create is true; otherwise the result is false and nothing changes.
    bool SetValue(const CString& key, const CString& name, const CString& value, bool create = true);
    bool SetValueI(const CString& key, const CString& name, int value, bool create = true);
    bool SetValueF(const CString& key, const CString& name, double value, bool create = true);
    bool SetValueB(const CString& key, const CString& name, bool value, bool create = true);

    void HeaderComment(std::string text);
    std::string HeaderComment(unsigned index) const;
    unsigned NumHeaderComments();
    bool DeleteHeaderComment(unsigned index);
    void DeleteHeaderComments();
    bool KeyComment(unsigned keyID, std::string text);
    bool KeyComment(std::string key, std::string text);
    std::string KeyComment(unsigned keyID, unsigned index) const;
    std::string KeyComment(std::string key, unsigned index) const;
    unsigned NumKeyComments(unsigned keyID) const;
    unsigned NumKeyComments(std::string key) const;
    bool DeleteKeyComment(unsigned keyID, unsigned index);
    bool DeleteKeyComment(std::string key, unsigned index);
    bool DeleteKeyComments(unsigned keyID);
    bool DeleteKeyComments(std::string key);

protected:
    bool SetValue(std::string key, std::string name, std::string value, bool create);
    bool SetValueI(std::string key, std::string name, int value, bool create);
    /// The value as "%f" (six decimals).
    bool SetValueF(std::string key, std::string name, double value, bool create);
    bool SetValueB(std::string key, std::string name, bool value, bool create);

    /// Reads the file as ReadFile does; with checkFirstByte false no line is refused.
    bool ReadLines(bool checkFirstByte);

    bool m_bCaseInsensitive;
    std::string m_strPath;
    std::vector<key> m_vKeys;
    std::vector<std::string> m_vNames;
    std::vector<std::string> m_vComments;
    std::vector<std::string> m_vInvalidLines;

private:
    bool SameName(const std::string& a, const std::string& b) const;
    const key* Section(unsigned keyID) const;
    key* Section(unsigned keyID);
};
} // namespace KqFile
