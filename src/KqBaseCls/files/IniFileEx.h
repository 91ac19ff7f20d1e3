// The INI document for MFC code: CString names and paths, missing values as empty texts, reading without
// refusing lines, and a section exported as a parameter list.
#pragma once

#include "IniFile.h"

#include <afxcoll.h>

class CParms;

namespace KqFile
{
class AFX_EXT_CLASS CIniFileEx : public CIniFile
{
public:
    CIniFileEx();
    ~CIniFileEx() override;

    void SetTPath(CString path);
    long FindKeyT(CString name) const;
    long FindValueT(unsigned keyID, CString name) const;
    /// The value of the first matching entry of the first matching section, or an empty text.
    CString GetValueT(const CString& key, const CString& name) const;
    /// Reads the file as ReadFile does, but refuses no line: a line whose first byte is not printable is
    /// read like any other.
    bool ReadFileNoCheck();
    int HasInvalidLine();
    /// Appends the refused lines, in file order; lines is not emptied first.
    void GetInvalidLine(CStringArray& lines);
    /// Empties names, then fills it with the section names in order; returns their number.
    unsigned GetSegName(CStringArray& names) const;
    /// Empties parms and adds one text parameter per entry of the first matching section, in entry order,
    /// with an empty description. A missing section leaves parms as it was.
    void GetKeyValue(CString key, CParms& parms) const;
};
} // namespace KqFile
