// The application profile: an INI file by default, the registry after SetRegistryKey.
#include "afxwinstate.h"
#include <algorithm>

// Settings are read and written through one set of calls backed by either an INI file or the
// current user's registry. A null m_pszRegistryKey selects the INI file named by m_pszProfileName;
// SetRegistryKey switches to the registry and turns that name into a key name. It therefore has to
// run before the first setting is used, or earlier values stay behind in the file. In the registry
// branch, GetSectionKey opens the section's key and each caller closes it.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    // Under the registry key the settings are grouped by the application's name.
    m_strProfileName = m_strAppName;
    m_pszProfileName = m_strProfileName;
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection, BOOL bCreate) const
{
    CString path;
    // Section Window of application App under key K becomes Software\K\App\Window.
    path.Format(L"Software\\%s\\%s\\%s", m_pszRegistryKey, m_pszProfileName, lpszSection);
    HKEY key = nullptr;
    // Writers pass TRUE so that missing keys along the path are created. Readers pass FALSE, so
    // that asking for a setting leaves no empty keys behind.
    const LONG status = bCreate
                            ? ::RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                            : ::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ | KEY_WRITE, &key);
    // The caller owns the returned key and must close it; null stands for any failure.
    return status == ERROR_SUCCESS ? key : nullptr;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (m_pszRegistryKey == nullptr)
        return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY key = GetSectionKey(lpszSection, FALSE);
    if (key == nullptr)
        return static_cast<UINT>(nDefault);
    DWORD value = 0;
    DWORD type = 0;
    // A value longer than four bytes makes the query fail, which leads to the default.
    DWORD size = sizeof(value);
    const LONG status =
        ::RegQueryValueExW(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    // A value of another type counts as missing. Negative numbers survive the round trip: -1 is
    // stored as 0xFFFFFFFF and becomes -1 again when the caller converts the result to int.
    return status == ERROR_SUCCESS && type == REG_DWORD ? value : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (m_pszRegistryKey == nullptr)
    {
        CString text;
        text.Format(L"%d", nValue);
        // The file holds text, so the number is written in decimal, which GetPrivateProfileIntW
        // parses back.
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, text, m_pszProfileName);
    }
    HKEY key = GetSectionKey(lpszSection, TRUE);
    if (key == nullptr)
        return FALSE;
    const DWORD value = static_cast<DWORD>(nValue);
    const LONG status =
        ::RegSetValueExW(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    // Not const, so that returning it moves rather than copies.
    CString fallback = lpszDefault != nullptr ? CString(lpszDefault) : CString();
    if (m_pszRegistryKey == nullptr)
    {
        // Grow the buffer until the value fits (the system cuts it silently).
        for (DWORD size = 256;; size *= 2)
        {
            CString value;
            const DWORD copied = ::GetPrivateProfileStringW(lpszSection, lpszEntry, fallback,
                                                            value.GetBuffer(size), size, m_pszProfileName);
            value.ReleaseBuffer(static_cast<int>(copied));
            // A cut value reports size - 1 characters, so with 256 a result of 254 or more is
            // tried again with 512. At 0x100000 characters the loop gives up and returns what it
            // has.
            if (copied < size - 2 || size >= 0x100000)
                return value;
        }
    }
    HKEY key = GetSectionKey(lpszSection, FALSE);
    if (key == nullptr)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    CString value = fallback;
    // The first query only measures: size receives the bytes of the value. Types other than REG_SZ
    // yield the default.
    if (::RegQueryValueExW(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ)
    {
        const int chars = static_cast<int>(size / sizeof(wchar_t));
        CString read;
        // One character more than the value needs, for the terminator written below.
        wchar_t* buffer = read.GetBuffer(chars + 1);
        const LONG status =
            ::RegQueryValueExW(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        // The stored value need not end with a zero.
        buffer[status == ERROR_SUCCESS ? std::min(chars, static_cast<int>(size / sizeof(wchar_t))) : 0] = 0;
        read.ReleaseBuffer();
        if (status == ERROR_SUCCESS)
            value = read;
    }
    ::RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (m_pszRegistryKey == nullptr)
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    // As with the INI call, a null entry removes the whole section. The parent key is opened
    // because RegDeleteKeyW takes the name of the subkey to delete.
    if (lpszEntry == nullptr)
    {
        CString path;
        path.Format(L"Software\\%s\\%s", m_pszRegistryKey, m_pszProfileName);
        HKEY parent = nullptr;
        // If the application has no key yet, there is no section to delete and the result is
        // FALSE.
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_WRITE, &parent) != ERROR_SUCCESS)
            return FALSE;
        const LONG status = ::RegDeleteKeyW(parent, lpszSection);
        ::RegCloseKey(parent);
        return status == ERROR_SUCCESS;
    }
    HKEY key = GetSectionKey(lpszSection, TRUE);
    if (key == nullptr)
        return FALSE;
    // A null value deletes the entry; deleting one that does not exist returns FALSE. Otherwise
    // the stored size counts the terminator, so "abc" takes 8 bytes.
    LONG status = ERROR_SUCCESS;
    if (lpszValue == nullptr)
        status = ::RegDeleteValueW(key, lpszEntry);
    else
        status = ::RegSetValueExW(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                  static_cast<DWORD>((lstrlenW(lpszValue) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
