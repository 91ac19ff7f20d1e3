// Reads the file version from the version resource of an executable file or DLL.
#pragma once

#include "Tarnwick18Api.h"

#include <windows.h>

class TARNWICK_API CModuleVersion
{
public:
    CModuleVersion();

    /// Reads the fixed version record of the file at path. Returns 1 when it was read, 0 when the file
    /// has no valid version resource or cannot be opened (the version is then 0.0.0.0).
    BOOL GetFileVersionInfoW(const wchar_t* path);

    /// The file version read last, most significant part first: major, minor, build, revision.
    void GetVersion(int& major, int& minor, int& build, int& revision) const;

private:
    DWORD m_versionMS;
    DWORD m_versionLS;
};
