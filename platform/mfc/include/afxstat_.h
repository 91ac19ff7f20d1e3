// The process's framework state: the application's instance and resource handles, the current
// application object, and the chain of extension modules whose resources join the application's.
// Every module of the process shares this one state, made on first use (so an extension module's
// entry point may call in before anything else has run).
#pragma once
#include "afxobject.h"

class CWinApp;
class CDynLinkLibrary;

/// The state shared by every module of the process.
struct AFX_CORE_API AFX_MODULE_STATE
{
    /// The application object, once the application half has made one.
    CWinApp* m_pCurrentWinApp;
    /// The executable's instance, unless the application set another.
    HINSTANCE m_hCurrentInstanceHandle;
    /// Where resources are looked up first; AfxSetResourceHandle changes it.
    HINSTANCE m_hCurrentResourceHandle;
    LPCTSTR m_lpszCurrentAppName;
    /// TRUE when the state serves a DLL's own resources rather than the application's.
    BOOL m_bDLL;
    /// TRUE for a system module, whose resources come after every other extension's.
    BOOL m_bSystem;

private:
    void Register();
};

/// The process's state; never null.
AFX_CORE_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
AFX_CORE_API HINSTANCE AFXAPI AfxGetInstanceHandle();
AFX_CORE_API HINSTANCE AFXAPI AfxGetResourceHandle();
AFX_CORE_API void AFXAPI AfxSetResourceHandle(HINSTANCE resource);
/// The module that holds the resource: the current resource handle first, then the extension modules
/// (the most recently registered first, system modules last). The current resource handle when none
/// holds it.
AFX_CORE_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
/// The same search for string resource id (string tables are found by block).
AFX_CORE_API HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT id);
/// Copies string resource id, cut to fit, into buffer; the number of characters copied (0 when absent).
AFX_CORE_API int AFXAPI AfxLoadString(UINT id, LPTSTR buffer, UINT maxChars = 256);

/// An extension DLL's record, kept in a static of that DLL and filled by AfxInitExtensionModule.
struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
    void* pFirstSharedFactory;
};

/// Fills the record for the DLL's module handle. TRUE on success; a second call changes nothing.
/// FALSE for a null module handle.
AFX_CORE_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
/// Deletes the registrations (CDynLinkLibrary objects) of this module, or with bAll those of every
/// extension module of the process.
AFX_CORE_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

/// Joins an extension module's resources to the process's resource chain for as long as it exists.
/// Made with new in the DLL's entry point; from then on the chain owns it and AfxTermExtensionModule
/// deletes it.
class AFX_CORE_API CDynLinkLibrary : public CObject
{
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    /// A registration for a module given by handles alone.
    CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;

private:
    void Register();
};
