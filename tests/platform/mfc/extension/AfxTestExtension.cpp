// The test extension DLL: its entry point registers it with the framework.
#include "AfxTestExtension.h"
#include <afxdllx.h>

static AFX_EXTENSION_MODULE extensionModule = {};

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(extensionModule, instance))
            return FALSE;
        // The object is not kept because its constructor links it into the framework's chain of
        // extension modules, where resource and run-time class lookups find it.
        // AfxTermExtensionModule deletes it on detach.
        new CDynLinkLibrary(extensionModule);
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        AfxTermExtensionModule(extensionModule);
    }
    return TRUE;
}

#ifndef AFX_TEST_RESOURCES_ONLY
IMPLEMENT_DYNCREATE(CExtShape, CObject)
IMPLEMENT_DYNCREATE(CExtCircle, CExtShape)

CString CExtShape::Name() const
{
    return L"shape";
}

CString CExtCircle::Name() const
{
    return L"\u5706";
}

BOOL ExtIsShape(const CObject* object)
{
    // The null test comes first, so a null object answers FALSE. IsKindOf walks the base classes,
    // so a CExtCircle counts as well.
    return object != nullptr && object->IsKindOf(RUNTIME_CLASS(CExtShape));
}

void ExtThrowFileException(LPCTSTR fileName)
{
    AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, fileName);
}
#endif
