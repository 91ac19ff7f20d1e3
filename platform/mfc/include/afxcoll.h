// The framework's ready-made collections of strings, pointers, objects and numbers. They are the
// collection templates of afxtempl.h with fixed element types and run-time class information.
#pragma once
#include "afxtempl.h"

typedef CArray<CString, const CString&> AfxStringArrayBase;
typedef CArray<void*, void*> AfxPtrArrayBase;
typedef CArray<CObject*, CObject*> AfxObArrayBase;
typedef CArray<UINT, UINT> AfxUIntArrayBase;
typedef CArray<DWORD, DWORD> AfxDWordArrayBase;
typedef CArray<WORD, WORD> AfxWordArrayBase;
typedef CArray<BYTE, BYTE> AfxByteArrayBase;
typedef CList<CString, const CString&> AfxStringListBase;
typedef CList<void*, void*> AfxPtrListBase;
typedef CList<CObject*, CObject*> AfxObListBase;
typedef CMap<CString, LPCTSTR, void*, void*> AfxMapStringToPtrBase;
typedef CMap<CString, LPCTSTR, CString, LPCTSTR> AfxMapStringToStringBase;
typedef CMap<CString, LPCTSTR, CObject*, CObject*> AfxMapStringToObBase;
typedef CMap<void*, void*, void*, void*> AfxMapPtrToPtrBase;
typedef CMap<WORD, WORD, void*, void*> AfxMapWordToPtrBase;
typedef CMap<WORD, WORD, CObject*, CObject*> AfxMapWordToObBase;

// One ready-made collection class: the template instantiation under its own name and run-time class.
#define AFX_DECLARE_COLLECTION(class_name, base)                                                             \
    class AFX_CORE_API class_name : public base                                                              \
    {                                                                                                        \
        DECLARE_DYNAMIC(class_name)                                                                          \
    public:                                                                                                  \
        using base::base;                                                                                    \
        ~class_name() override;                                                                              \
    };

AFX_DECLARE_COLLECTION(CStringArray, AfxStringArrayBase)
AFX_DECLARE_COLLECTION(CPtrArray, AfxPtrArrayBase)
AFX_DECLARE_COLLECTION(CObArray, AfxObArrayBase)
AFX_DECLARE_COLLECTION(CUIntArray, AfxUIntArrayBase)
AFX_DECLARE_COLLECTION(CDWordArray, AfxDWordArrayBase)
AFX_DECLARE_COLLECTION(CWordArray, AfxWordArrayBase)
AFX_DECLARE_COLLECTION(CByteArray, AfxByteArrayBase)
AFX_DECLARE_COLLECTION(CStringList, AfxStringListBase)
AFX_DECLARE_COLLECTION(CPtrList, AfxPtrListBase)
AFX_DECLARE_COLLECTION(CObList, AfxObListBase)
AFX_DECLARE_COLLECTION(CMapStringToPtr, AfxMapStringToPtrBase)
AFX_DECLARE_COLLECTION(CMapStringToString, AfxMapStringToStringBase)
AFX_DECLARE_COLLECTION(CMapStringToOb, AfxMapStringToObBase)
AFX_DECLARE_COLLECTION(CMapPtrToPtr, AfxMapPtrToPtrBase)
AFX_DECLARE_COLLECTION(CMapWordToPtr, AfxMapWordToPtrBase)
AFX_DECLARE_COLLECTION(CMapWordToOb, AfxMapWordToObBase)

#undef AFX_DECLARE_COLLECTION
