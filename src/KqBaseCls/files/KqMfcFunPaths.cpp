// The path getters of KqMfc::Fun: where the application family keeps its data.
#include "KqBaseCls/files/KqMfcFunFiles.h"

#include "KqBaseCls/module/KqModuleInternal.h"

#include <afxwin.h>

namespace
{

constexpr int kModuleNameCapacity = MAX_PATH;
constexpr const wchar_t* kSysFolder = L"\\sys";

// The text before the last backslash; empty when there is none.
CString CutLastComponent(const CString& path)
{
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? CString() : path.Left(slash);
}

// Runs a path computation and shows the library's message when it throws.
template <class Work> CString Guarded(Work work)
{
    try
    {
        return work();
    }
    catch (CException* error)
    {
        error->Delete();
    }
    catch (...)
    {
    }
    AfxMessageBox(L"文件路径获取出错", MB_OK);
    return CString();
}

} // namespace

namespace KqMfc::Fun
{

CString GetFilePath(HINSTANCE module)
{
    return Guarded(
        [module]
        {
            wchar_t name[kModuleNameCapacity + 1] = {};
            const DWORD length = GetModuleFileNameW(module, name, kModuleNameCapacity);
            if (length == 0 || length >= static_cast<DWORD>(kModuleNameCapacity))
                return CString();
            return CString(name, static_cast<int>(length));
        });
}

CString GetAppPath(HINSTANCE module)
{
    return Guarded([module] { return CutLastComponent(GetFilePath(module)); });
}

CString GetSysDataPath(HINSTANCE module)
{
    return CutLastComponent(GetAppPath(module));
}

CString GetFilePath()
{
    return GetFilePath(g_hThisModule);
}

CString GetAppPath()
{
    return GetAppPath(g_hThisModule);
}

CString GetSysDataPath()
{
    return GetSysDataPath(g_hThisModule);
}

CString GetAppPath_v2()
{
    CString path = GetAppPath();
    path.TrimLeft(L'\\');
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? path : path.Left(slash);
}

CString GetSoft_SysDataPath()
{
    CString path = GetSysDataPath();
    const int slash = path.ReverseFind(L'\\');
    if (slash >= 0 && path.Mid(slash).CompareNoCase(kSysFolder) == 0)
        return path.Left(slash);
    return path;
}

CString SplitFileName(const CString& path)
{
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? path : path.Mid(slash + 1);
}

CString SplitFileDir(const CString& path)
{
    return CutLastComponent(path);
}

} // namespace KqMfc::Fun
