// A small extension DLL for the framework's tests: classes with run-time class information that the
// test program uses and derives from, and resources that join the resource chain.
#pragma once
#include <afx.h>
#include "resource.h"

/// A creatable shape with a name.
class AFX_EXT_CLASS CExtShape : public CObject
{
    DECLARE_DYNCREATE(CExtShape)
public:
    virtual CString Name() const;
};

class AFX_EXT_CLASS CExtCircle : public CExtShape
{
    DECLARE_DYNCREATE(CExtCircle)
public:
    CString Name() const override;
};

/// Whether the object is a shape, as the DLL itself sees it.
AFX_EXT_API BOOL ExtIsShape(const CObject* object);
/// Throws a file exception made inside the DLL.
[[noreturn]] AFX_EXT_API void ExtThrowFileException(LPCTSTR fileName);
