/*
 * Wraps the narrow INI document for callers that hold CString: arguments are converted and passed
 * to the base class, and results are converted back. The refused lines it reports are gathered by
 * ReadFile; ReadFileNoCheck adds none.
 */
#include "IniFileEx.h"

#include <KqBaseCls/params/Parms.h>

namespace KqFile
{
CIniFileEx::CIniFileEx() : CIniFile("") {}

CIniFileEx::~CIniFileEx() = default;

void CIniFileEx::SetTPath(CString path)
{
    CString2StdString(path, m_strPath);
}

long CIniFileEx::FindKeyT(CString name) const
{
    return FindKey(ToStdString(name));
}

long CIniFileEx::FindValueT(unsigned keyID, CString name) const
{
    return FindValue(keyID, ToStdString(name));
}

CString CIniFileEx::GetValueT(const CString& key, const CString& name) const
{
    return GetValueStr(key, name, CString());
}

bool CIniFileEx::ReadFileNoCheck()
{
    return ReadLines(false);
}

int CIniFileEx::HasInvalidLine()
{
    return m_vInvalidLines.empty() ? FALSE : TRUE;
}

// Lines from several reads add up, since neither reading nor Erase empties m_vInvalidLines.
void CIniFileEx::GetInvalidLine(CStringArray& lines)
{
    for (const std::string& line : m_vInvalidLines)
        lines.Add(ToCString(line));
}

unsigned CIniFileEx::GetSegName(CStringArray& names) const
{
    names.RemoveAll();
    for (const std::string& name : m_vNames)
        names.Add(ToCString(name));
    return static_cast<unsigned>(m_vNames.size());
}

void CIniFileEx::GetKeyValue(CString key, CParms& parms) const
{
    // The lookup precedes RemoveAll so that a missing section leaves parms untouched. Names and
    // values share the index j.
    const long k = FindKeyT(key);
    if (m_vKeys.empty() || k < 0)
        return;
    parms.RemoveAll();
    const CIniFile::key& body = m_vKeys[k];
    for (size_t j = 0; j < body.names.size(); ++j)
        parms.Add(CParm(ToCString(body.names[j]), ToCString(body.values[j]), CString()));
}
} // namespace KqFile
