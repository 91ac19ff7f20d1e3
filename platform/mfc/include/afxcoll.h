// The framework's ready-made collections of strings, pointers and numbers. They are the
// collection templates of afxtempl.h with fixed element types and run-time class information.
#pragma once
#include "afxtempl.h"

typedef CArray<CString, const CString&> AfxStringArrayBase;
typedef CArray<void*, void*> AfxPtrArrayBase;
typedef CArray<UINT, UINT> AfxUIntArrayBase;
typedef CMap<CString, LPCTSTR, void*, void*> AfxMapStringToPtrBase;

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
AFX_DECLARE_COLLECTION(CUIntArray, AfxUIntArrayBase)
AFX_DECLARE_COLLECTION(CMapStringToPtr, AfxMapStringToPtrBase)

#undef AFX_DECLARE_COLLECTION
