// Run-time class information of the ready-made collections.
#include "afxcoll.h"

// Each collection's direct base is a template instantiation without run-time class information, so
// its run-time class names CObject as the base.
#define AFX_IMPLEMENT_COLLECTION(class_name, base)                                                           \
    IMPLEMENT_DYNAMIC(class_name, CObject)                                                                   \
    class_name::~class_name() = default;

AFX_IMPLEMENT_COLLECTION(CStringArray, AfxStringArrayBase)
AFX_IMPLEMENT_COLLECTION(CPtrArray, AfxPtrArrayBase)
AFX_IMPLEMENT_COLLECTION(CUIntArray, AfxUIntArrayBase)
AFX_IMPLEMENT_COLLECTION(CMapStringToPtr, AfxMapStringToPtrBase)
