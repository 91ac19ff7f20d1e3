// Run-time class information of the ready-made collections.
#include "afxcoll.h"

// Each collection's direct base is a template instantiation without run-time class information, so
// its run-time class names CObject as the base.
#define AFX_IMPLEMENT_COLLECTION(class_name, base)                                                           \
    IMPLEMENT_DYNAMIC(class_name, CObject)                                                                   \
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
