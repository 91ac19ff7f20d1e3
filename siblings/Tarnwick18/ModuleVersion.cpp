#include "ModuleVersion.h"

#include <vector>

namespace
{
constexpr DWORD kFixedInfoSignature = 0xFEEF04BD;
} // namespace

CModuleVersion::CModuleVersion() : m_versionMS(0), m_versionLS(0) {}

BOOL CModuleVersion::GetFileVersionInfoW(const wchar_t* path)
{
    m_versionMS = m_versionLS = 0;
    if (!path)
        return FALSE;
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0)
        return FALSE;
    std::vector<unsigned char> block(size);
    if (!::GetFileVersionInfoW(path, 0, size, block.data()))
        return FALSE;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return FALSE;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    if (fixed->dwSignature != kFixedInfoSignature)
        return FALSE;
    m_versionMS = fixed->dwFileVersionMS;
    m_versionLS = fixed->dwFileVersionLS;
    return TRUE;
}

void CModuleVersion::GetVersion(int& major, int& minor, int& build, int& revision) const
{
    major = HIWORD(m_versionMS);
    minor = LOWORD(m_versionMS);
    build = HIWORD(m_versionLS);
    revision = LOWORD(m_versionLS);
}
