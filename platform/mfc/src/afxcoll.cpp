// Run-time class information of the ready-made collections.
#include "afxcoll.h"

#define AFX_IMPLEMENT_COLLECTION(class_name, base)                                                           \
    CRuntimeClass* PASCAL class_name::_GetBaseClass()                                                        \
    {                                                                                                        \
        return RUNTIME_CLASS(CObject);                                                                       \
    }                                                                                                        \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), 0xFFFF, nullptr,   \
                                                         &class_name::_GetBaseClass};                        \
    CRuntimeClass* PASCAL class_name::GetThisClass()                                                         \
    {                                                                                                        \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name);                                   \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name);                                   \
    }                                                                                                        \
    class_name::~class_name() = default;

AFX_IMPLEMENT_COLLECTION(CStringArray, AfxStringArrayBase)
AFX_IMPLEMENT_COLLECTION(CPtrArray, AfxPtrArrayBase)
AFX_IMPLEMENT_COLLECTION(CObArray, AfxObArrayBase)
AFX_IMPLEMENT_COLLECTION(CUIntArray, AfxUIntArrayBase)
AFX_IMPLEMENT_COLLECTION(CDWordArray, AfxDWordArrayBase)
AFX_IMPLEMENT_COLLECTION(CWordArray, AfxWordArrayBase)
AFX_IMPLEMENT_COLLECTION(CByteArray, AfxByteArrayBase)
AFX_IMPLEMENT_COLLECTION(CStringList, AfxStringListBase)
AFX_IMPLEMENT_COLLECTION(CPtrList, AfxPtrListBase)
AFX_IMPLEMENT_COLLECTION(CObList, AfxObListBase)
AFX_IMPLEMENT_COLLECTION(CMapStringToPtr, AfxMapStringToPtrBase)
AFX_IMPLEMENT_COLLECTION(CMapStringToString, AfxMapStringToStringBase)
AFX_IMPLEMENT_COLLECTION(CMapStringToOb, AfxMapStringToObBase)
AFX_IMPLEMENT_COLLECTION(CMapPtrToPtr, AfxMapPtrToPtrBase)
AFX_IMPLEMENT_COLLECTION(CMapWordToPtr, AfxMapWordToPtrBase)
AFX_IMPLEMENT_COLLECTION(CMapWordToOb, AfxMapWordToObBase)
