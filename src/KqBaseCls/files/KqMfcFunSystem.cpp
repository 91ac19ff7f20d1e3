// Clipboard text, the operating-system version text and the gzip forwarders of KqMfc::Fun.
#include "KqBaseCls/files/KqMfcFunFiles.h"

#include "KqBaseCls/memory/KqRegisteredInternal.h"
#include "KqBaseCls/text/KqMfcFunText.h"

#include <KqKernelGzip.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace
{

constexpr const char* kTag = ".\\KqBaseCls\\KqMfcFun";

// The clipboard, open for one owner for the length of a scope.
class CClipboardGuard
{
public:
    explicit CClipboardGuard(HWND owner) : m_open(OpenClipboard(owner) != FALSE) {}
    ~CClipboardGuard()
    {
        if (m_open)
            CloseClipboard();
    }
    CClipboardGuard(const CClipboardGuard&) = delete;
    CClipboardGuard& operator=(const CClipboardGuard&) = delete;
    bool IsOpen() const { return m_open; }

private:
    bool m_open;
};

// A locked global block.
class CGlobalLockGuard
{
public:
    explicit CGlobalLockGuard(HGLOBAL block) : m_block(block), m_data(block ? GlobalLock(block) : nullptr) {}
    ~CGlobalLockGuard()
    {
        if (m_data)
            GlobalUnlock(m_block);
    }
    CGlobalLockGuard(const CGlobalLockGuard&) = delete;
    CGlobalLockGuard& operator=(const CGlobalLockGuard&) = delete;
    void* Data() const { return m_data; }

private:
    HGLOBAL m_block;
    void* m_data;
};

// Version record sizes of the extended and the plain query.
static_assert(sizeof(OSVERSIONINFOEXW) == 284 && sizeof(OSVERSIONINFOW) == 276);

constexpr DWORD kVistaMajor = 6;
constexpr DWORD kWindows2000Major = 5;
constexpr DWORD kNt4Major = 4;
constexpr WORD kSuitePersonal = 0x0200;
constexpr WORD kSuiteDatacenter = 0x0080;
constexpr WORD kSuiteEnterprise = 0x0002;
constexpr DWORD kBuildMask = 0xFFFF;
constexpr DWORD kProductTypeCapacity = 80;

struct VersionName
{
    DWORD major;
    DWORD minor;
    const wchar_t* name;
};

// Windows 9x names, and NT names from Windows 2000 on; NT 4 and older are named apart.
constexpr VersionName kWindows9x[] = {
    {4, 0, L"Microsoft Windows 95 "},
    {4, 10, L"Microsoft Windows 98 "},
    {4, 90, L"Microsoft Windows Me "},
};
constexpr VersionName kWindowsNt[] = {
    {5, 0, L"Microsoft Windows 2000 "},
    {5, 1, L"Microsoft Windows XP "},
};

const wchar_t* NameOf(const VersionName* table, std::size_t count, DWORD major, DWORD minor)
{
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].major == major && table[i].minor == minor)
            return table[i].name;
    return nullptr;
}

// The edition of an NT system read from the registry when the extended record is not available.
CString EditionFromRegistry()
{
    struct ProductName
    {
        const wchar_t* type;
        const wchar_t* edition;
    };
    static constexpr ProductName kProducts[] = {
        {L"WINNT", L"Professional "}, {L"LANMANNT", L"Server "}, {L"SERVERNT", L"Advanced Server "}};
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return CString();
    wchar_t type[kProductTypeCapacity] = {};
    DWORD size = sizeof type - sizeof(wchar_t);
    const LONG status =
        RegQueryValueExW(key, L"ProductType", nullptr, nullptr, reinterpret_cast<BYTE*>(type), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return CString();
    for (const ProductName& product : kProducts)
        if (_wcsicmp(type, product.type) == 0)
            return product.edition;
    return CString();
}

CString EditionFromRecord(const OSVERSIONINFOEXW& info)
{
    if (info.wProductType == VER_NT_WORKSTATION)
        return (info.wSuiteMask & kSuitePersonal) ? L"Personal " : L"Professional ";
    if (info.wProductType == VER_NT_SERVER)
    {
        if (info.wSuiteMask & kSuiteDatacenter)
            return L"DataCenter Server ";
        if (info.wSuiteMask & kSuiteEnterprise)
            return L"Advanced Server ";
        return L"Server ";
    }
    return CString();
}

} // namespace

namespace KqMfc::Fun
{

void ClipboardSave(HWND owner, CString& text)
{
    CClipboardGuard clipboard(owner);
    if (!clipboard.IsOpen())
        return;
    EmptyClipboard();
    KqRegistered::CArrayGuard<char> narrow(KQ_T2A(text), kTag);
    // 2n+1 bytes hold any double-byte text; a code page with longer sequences gets what it needs.
    const std::size_t length = std::strlen(narrow.Get());
    const std::size_t size =
        std::max<std::size_t>(2 * static_cast<std::size_t>(text.GetLength()) + 1, length + 1);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!block)
        return;
    {
        CGlobalLockGuard lock(block);
        if (!lock.Data())
        {
            GlobalFree(block);
            return;
        }
        std::memcpy(lock.Data(), narrow.Get(), length + 1);
    }
    if (!SetClipboardData(CF_TEXT, block))
        GlobalFree(block);
}

void ClipboardLoad(HWND owner, CString& text)
{
    CClipboardGuard clipboard(owner);
    if (!clipboard.IsOpen())
        return;
    text.Empty();
    HGLOBAL block = GetClipboardData(CF_TEXT);
    if (!block)
        return;
    CGlobalLockGuard lock(block);
    if (!lock.Data())
        return;
    // The block's size bounds the text, whether or not its owner ended it with a zero.
    const std::size_t size = GlobalSize(block);
    const char* data = static_cast<const char*>(lock.Data());
    std::vector<char> narrow(data, data + strnlen(data, size));
    narrow.push_back(0);
    KqRegistered::CArrayGuard<wchar_t> wide(KQ_A2T(narrow.data()), kTag);
    text = wide.Get();
}

int CheckIsOldSystemVersion()
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExW(&info))
        return TRUE;
    return info.dwMajorVersion < kVistaMajor ? TRUE : FALSE;
}

int GetWindowsSystemVersion(CString& text)
{
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
    bool extended = GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info)) != FALSE;
    if (!extended)
    {
        info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info)))
            return FALSE;
    }
    const CString servicePack = info.szCSDVersion;
    const wchar_t packLetter = servicePack.GetLength() > 1 ? servicePack[1] : 0;
    switch (info.dwPlatformId)
    {
    case VER_PLATFORM_WIN32s:
        text = L"Microsoft Win32s ";
        return TRUE;
    case VER_PLATFORM_WIN32_WINDOWS:
    {
        const wchar_t* name =
            NameOf(kWindows9x, std::size(kWindows9x), info.dwMajorVersion, info.dwMinorVersion);
        if (!name)
            return TRUE;
        text = name;
        if (info.dwMinorVersion == 0 && (packLetter == L'B' || packLetter == L'C'))
            text += L"OSR2 ";
        if (info.dwMinorVersion == 10 && packLetter == L'A')
            text += L"SE ";
        return TRUE;
    }
    case VER_PLATFORM_WIN32_NT:
        break;
    default:
        return TRUE;
    }
    if (info.dwMajorVersion < kWindows2000Major)
        text = L"Microsoft Windows NT ";
    else if (const wchar_t* name =
                 NameOf(kWindowsNt, std::size(kWindowsNt), info.dwMajorVersion, info.dwMinorVersion))
        text = name;
    else
        text.Empty();
    text += extended ? EditionFromRecord(info) : EditionFromRegistry();
    CString build;
    if (info.dwMajorVersion > kNt4Major)
        build.Format(L"%s (Build %d)", static_cast<const wchar_t*>(servicePack),
                     static_cast<int>(info.dwBuildNumber & kBuildMask));
    else
        build.Format(L"version %d.%d %s (Build %d)", static_cast<int>(info.dwMajorVersion),
                     static_cast<int>(info.dwMinorVersion), static_cast<const wchar_t*>(servicePack),
                     static_cast<int>(info.dwBuildNumber & kBuildMask));
    text += build;
    return TRUE;
}

int gzcompress(unsigned char* source, unsigned long sourceLength, unsigned char* target,
               unsigned long* targetLength)
{
    return KqKernel::Fun::gzcompress(source, sourceLength, target, targetLength);
}

int gzdecompress(unsigned char* source, unsigned long sourceLength, unsigned char* target,
                 unsigned long* targetLength)
{
    return KqKernel::Fun::gzdecompress(source, sourceLength, target, targetLength);
}

} // namespace KqMfc::Fun
