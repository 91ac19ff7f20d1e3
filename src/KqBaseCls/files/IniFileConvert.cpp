// Conversions between CString and the narrow and wide standard strings of the INI classes.
#include "IniFile.h"

#include <KqBaseCls/memory/KqRegisteredInternal.h>
#include <KqKernelConvert.h>

namespace KqFile
{
namespace
{
const char kTag[] = ".\\KqBaseCls\\iniFile";
}

int CString2StdString(const CString& text, std::string& out)
{
    // The assignment copies the characters while narrow is still in scope; it stops at the first
    // zero character.
    KqRegistered::CArrayGuard<char> narrow(KqKernel::Fun::KQ_T2A(text), kTag);
    out = narrow.Get();
    return 1;
}

int StdString2CString(const std::string& text, CString& out)
{
    KqRegistered::CArrayGuard<wchar_t> wide(KqKernel::Fun::KQ_A2T(text.c_str()), kTag);
    out = wide.Get();
    return 1;
}

int CString2StdwString(const CString& text, std::wstring& out)
{
    // The explicit length carries zero characters inside the text across, unlike the narrow
    // conversions, which work on terminated strings.
    out.assign(static_cast<const wchar_t*>(text), static_cast<size_t>(text.GetLength()));
    return 1;
}

int StdwString2CString(const std::wstring& text, CString& out)
{
    out = CString(text.c_str(), static_cast<int>(text.size()));
    return 1;
}

std::string ToStdString(CString text)
{
    // The status is dropped because CString2StdString has no other result than 1.
    std::string out;
    CString2StdString(text, out);
    return out;
}

CString ToCString(std::string text)
{
    CString out;
    StdString2CString(text, out);
    return out;
}
} // namespace KqFile
