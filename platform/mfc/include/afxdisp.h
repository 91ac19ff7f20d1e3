// Automation clients: variants that own their contents, the OLE exceptions and the dispatch driver
// that calls an automation object's members through IDispatch.
#pragma once
#include "afx.h"
#include <oaidl.h>
#include <ole2.h>

/// A pointer to a variant that is read, not changed.
typedef const VARIANT* LPCVARIANT;

/// A VARIANT that owns what it holds: the destructor and every assignment clear the old contents. A
/// copy of a string that cannot be allocated throws the framework's memory exception.
class AFX_CORE_API COleVariant : public tagVARIANT
{
public:
    COleVariant();
    COleVariant(const COleVariant& varSrc);
    /// vtSrc is VT_I2 or VT_BOOL (any non-zero value becomes VARIANT_TRUE).
    COleVariant(short nSrc, VARTYPE vtSrc = VT_I2);
    /// vtSrc is VT_I4, VT_ERROR or VT_BOOL (any non-zero value becomes VARIANT_TRUE).
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
    ~COleVariant();

    COleVariant& operator=(const COleVariant& varSrc);

    /// Frees the contents; the variant is then VT_EMPTY.
    void Clear();
    /// Takes over the contents of varSrc, which is left VT_EMPTY; the old contents are cleared.
    void Attach(VARIANT& varSrc);

    operator LPVARIANT() { return this; }
    operator LPCVARIANT() const { return this; }
};

/// An OLE call failed with the status code m_sc.
class AFX_CORE_API COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    COleException();
    explicit COleException(SCODE sc);
    ~COleException() override;

    /// The system's text for the status code (or the code in hexadecimal when it has none).
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) override;
    using CException::GetErrorMessage;

    SCODE m_sc;
};

/// An automation object failed a call and described why (the EXCEPINFO of DISP_E_EXCEPTION).
class AFX_CORE_API COleDispatchException : public CException
{
    DECLARE_DYNAMIC(COleDispatchException)
public:
    COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode);
    ~COleDispatchException() override;

    /// The description that the object gave; FALSE when it gave none.
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) override;
    using CException::GetErrorMessage;

    WORD m_wCode;             ///< the object's own error code (0 when it gave a status code instead)
    SCODE m_scError;          ///< the status code that the object gave (0 when it gave m_wCode)
    CString m_strSource;      ///< who raised it, as the object names itself
    CString m_strDescription; ///< the object's text for people
    CString m_strHelpFile;    ///< the object's help file
    DWORD m_dwHelpContext;    ///< the help topic in that file
};

[[noreturn]] AFX_CORE_API void AFXAPI AfxThrowOleException(SCODE sc);

// Argument-type strings for InvokeHelper: one byte an argument, each a VARTYPE (0x40 marks a pointer
// to one). The matching C++ argument of each is named beside it.
#define VTS_I2 "\x02"        // short
#define VTS_I4 "\x03"        // long
#define VTS_R4 "\x04"        // float
#define VTS_R8 "\x05"        // double
#define VTS_CY "\x06"        // const CY*
#define VTS_DATE "\x07"      // DATE
#define VTS_WBSTR "\x08"     // LPCOLESTR
#define VTS_BSTR VTS_WBSTR   // LPCTSTR (the build is Unicode)
#define VTS_DISPATCH "\x09"  // LPDISPATCH
#define VTS_SCODE "\x0A"     // SCODE
#define VTS_BOOL "\x0B"      // BOOL
#define VTS_VARIANT "\x0C"   // const VARIANT*
#define VTS_UNKNOWN "\x0D"   // LPUNKNOWN
#define VTS_I1 "\x10"        // char
#define VTS_UI1 "\x11"       // BYTE
#define VTS_UI2 "\x12"       // unsigned short
#define VTS_UI4 "\x13"       // unsigned long
#define VTS_PI2 "\x42"       // short*
#define VTS_PI4 "\x43"       // long*
#define VTS_PR8 "\x45"       // double*
#define VTS_PBSTR "\x48"     // BSTR*
#define VTS_PDISPATCH "\x49" // LPDISPATCH*
#define VTS_PBOOL "\x4B"     // VARIANT_BOOL*
#define VTS_PVARIANT "\x4C"  // VARIANT*
#define VTS_NONE nullptr     // no arguments

/// Drives one automation object through its IDispatch. The driver holds one reference, which
/// ReleaseDispatch (or the destructor, while m_bAutoRelease is set) gives back. Failed calls throw
/// COleDispatchException when the object described the failure and COleException otherwise.
class AFX_CORE_API COleDispatchDriver
{
public:
    COleDispatchDriver();
    /// Takes over the caller's reference to lpDispatch.
    explicit COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    /// Holds a reference of its own to the same object.
    COleDispatchDriver(const COleDispatchDriver& dispatchSrc);
    virtual ~COleDispatchDriver();
    /// Releases the old object and holds a reference of its own to the source's.
    const COleDispatchDriver& operator=(const COleDispatchDriver& dispatchSrc);

    /// Creates the object of the class named by its ProgID (or CLSID) and asks it for IDispatch.
    /// FALSE on failure, with the status code in *pError when given; the driver then holds nothing.
    BOOL CreateDispatch(LPCTSTR lpszProgID, COleException* pError = nullptr);
    BOOL CreateDispatch(REFCLSID clsid, COleException* pError = nullptr);
    /// Releases the old object and takes over the caller's reference to lpDispatch.
    void AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    /// Gives back the reference (when auto-release is set) and forgets the object. Safe when empty.
    void ReleaseDispatch();

    /// Calls member dwDispID: wFlags is DISPATCH_METHOD, DISPATCH_PROPERTYGET or DISPATCH_PROPERTYPUT
    /// (the last argument is then the value put). The result, converted to vtRet, is stored in pvRet:
    /// a CString* for VT_BSTR, VARIANT* for VT_VARIANT, LPDISPATCH* (a reference the caller owns) for
    /// VT_DISPATCH, otherwise a pointer to the C++ type of the VARTYPE. pbParamInfo lists the argument
    /// types with the VTS_ strings; the arguments follow in the object's order. An empty driver throws
    /// COleException(E_UNEXPECTED) without calling anything.
    void AFX_CDECL InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                const BYTE* pbParamInfo, ...);
    void InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                       va_list argList);
    /// Property put of one value; the value's type is vtProp (see InvokeHelper).
    void AFX_CDECL SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);

    operator LPDISPATCH() { return m_lpDispatch; }

    LPDISPATCH m_lpDispatch;
    BOOL m_bAutoRelease;
};
