#include "DaduVezorodo.h"

#include <KqBaseCls/files/KqCommonFile.h>
#include <KqBaseCls/files/KqMfcFunFiles.h>
#include <KqBaseCls/module/KqModuleInternal.h>

#include <cstdlib>

namespace
{
constexpr const wchar_t* kStoreFileName = L"\\DaduVezorodo.ini";
constexpr const wchar_t* kDefaultSubfolder = L"\\sysdata";
/// The buffer of the typed getters, in characters.
constexpr int kNumberBufferSize = 1000;
} // namespace

const CString CDaduVezorodo::KN_DialogAutoGzz = L"DialogAutoGzz";
const CString CDaduVezorodo::KN_DialogAutoWall_JiaYe = L"DialogAutoWallJiaYe";
const CString CDaduVezorodo::KN_DialogAutoJD_HighTQD = L"DialogAutoJD_HighTQD";
const CString CDaduVezorodo::KN_DialogAutoQtjjZj = L"DialogAutoQtjjZj";

CDaduVezorodo::CDaduVezorodo(CString section)
    : m_strFolder(KqMfc::Fun::GetSysDataPath(g_hThisModule) + kDefaultSubfolder), m_strSection(section)
{
}

CDaduVezorodo::CDaduVezorodo(CString section, CString folder) : m_strFolder(folder), m_strSection(section) {}

CString CDaduVezorodo::FilePath() const
{
    return m_strFolder + kStoreFileName;
}

int CDaduVezorodo::ReadValue(CString key, CString& value, int size) const
{
    return kqcommon::ReadIniFileInfo(m_strSection, key, value, FilePath(), size);
}

int CDaduVezorodo::WriteValue(CString key, CString value)
{
    return kqcommon::WriteIniFileInfo(m_strSection, key, value, FilePath());
}

CString CDaduVezorodo::GetValue(CString key, CString def, int size) const
{
    CString text;
    return ReadValue(key, text, size) ? text : def;
}

int CDaduVezorodo::GetValueAsInt(CString key, int def) const
{
    CString text;
    return ReadValue(key, text, kNumberBufferSize) ? _wtoi(text) : def;
}

double CDaduVezorodo::GetValueAsDouble(CString key, double def) const
{
    CString text;
    return ReadValue(key, text, kNumberBufferSize) ? _wtof(text) : def;
}

int CDaduVezorodo::GetValueAsBOOL(CString key, int def) const
{
    CString text;
    if (!ReadValue(key, text, kNumberBufferSize))
        return def;
    return _wtoi(text) != 0 ? TRUE : FALSE;
}
