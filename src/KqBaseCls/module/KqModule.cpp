// The library's entry point: it registers the library with the framework as an extension module, so
// that its classes and resources join the client's resource chain, keeps its own module handle, and
// owns the calculator lock. Nothing else runs at load.
#include "KqBaseCls/module/KqGdiplusSession.h"
#include "KqBaseCls/module/KqModuleInternal.h"

#include <afxdllx.h>

#include <gdiplus.h>

#include <mutex>

HINSTANCE g_hThisModule = nullptr;
CRITICAL_SECTION g_csCalcLock;

namespace
{

AFX_EXTENSION_MODULE g_extensionModule = {};

// GDI+ version 1 with its background thread and external codecs.
Gdiplus::GdiplusStartupInput g_gdiplusStartupInput(nullptr, FALSE, FALSE);
ULONG_PTR g_gdiplusToken = 0;
std::mutex g_gdiplusMutex;
bool g_gdiplusStarted = false;

// Which attach steps completed, so that detach undoes only those.
bool g_extensionRegistered = false;
bool g_calcLockReady = false;

BOOL Attach(HINSTANCE module)
{
    g_hThisModule = module;
    if (!AfxInitExtensionModule(g_extensionModule, module))
        return FALSE;
    g_extensionRegistered = true;
    // Belongs to the framework's library list from here on; ending the extension module deletes it.
    new CDynLinkLibrary(g_extensionModule, FALSE);
    InitializeCriticalSection(&g_csCalcLock);
    g_calcLockReady = true;
    return TRUE;
}

void Detach()
{
    if (g_extensionRegistered)
    {
        AfxTermExtensionModule(g_extensionModule, FALSE);
        g_extensionRegistered = false;
    }
    if (g_calcLockReady)
    {
        DeleteCriticalSection(&g_csCalcLock);
        g_calcLockReady = false;
    }
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    switch (reason)
    {
    case DLL_PROCESS_ATTACH:
        return Attach(module);
    case DLL_PROCESS_DETACH:
        Detach();
        return TRUE;
    default:
        return TRUE;
    }
}

bool CKqGdiplusSession::Start()
{
    std::lock_guard<std::mutex> lock(g_gdiplusMutex);
    if (g_gdiplusStarted)
        return true;
    if (Gdiplus::GdiplusStartup(&g_gdiplusToken, &g_gdiplusStartupInput, nullptr) != Gdiplus::Ok)
        return false;
    // GDI+ runs a thread of its own; keep its module loaded for as long as the process lives, in case
    // this library is unloaded before a client shuts GDI+ down.
    HMODULE gdiplus = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"gdiplus.dll", &gdiplus);
    g_gdiplusStarted = true;
    return true;
}

void CKqGdiplusSession::Shutdown()
{
    std::lock_guard<std::mutex> lock(g_gdiplusMutex);
    if (!g_gdiplusStarted)
        return;
    Gdiplus::GdiplusShutdown(g_gdiplusToken);
    g_gdiplusToken = 0;
    g_gdiplusStarted = false;
}

bool CKqGdiplusSession::IsStarted()
{
    std::lock_guard<std::mutex> lock(g_gdiplusMutex);
    return g_gdiplusStarted;
}
