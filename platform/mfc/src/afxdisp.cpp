// The dispatch driver: calls on an automation object by dispatch identifier.
#include "afxdisp.h"
#include "afxdispimpl.h"
#include <cstdarg>
#include <cstring>
#include <vector>

namespace
{
// The flag of an argument-type byte that marks a pointer to a value of that type.
constexpr BYTE kByRefFlag = 0x40;

// A new BSTR copy of text; null text gives a null BSTR, which stands for the empty string.
BSTR AllocString(LPCOLESTR text)
{
    if (text == nullptr)
        return nullptr;
    BSTR copy = SysAllocString(text);
    if (copy == nullptr)
        AfxThrowMemoryException();
    return copy;
}

// The arguments of one call, in the reversed order that IDispatch::Invoke wants, cleared on exit.
class ArgumentList
{
public:
    ~ArgumentList()
    {
        for (VARIANT& arg : m_args)
            VariantClear(&arg);
    }
    // Reads one argument of each type byte from argList, first argument first.
    void Read(const BYTE* pbParamInfo, va_list& argList)
    {
        const size_t count =
            pbParamInfo != nullptr ? std::strlen(reinterpret_cast<const char*>(pbParamInfo)) : 0;
        m_args.resize(count);
        for (VARIANT& arg : m_args)
            VariantInit(&arg);
        for (size_t i = 0; i < count; ++i)
            ReadOne(pbParamInfo[i], m_args[count - 1 - i], argList);
    }
    VARIANT* Data() { return m_args.empty() ? nullptr : m_args.data(); }
    UINT Count() const { return static_cast<UINT>(m_args.size()); }

private:
    static void ReadOne(BYTE typeByte, VARIANT& arg, va_list& argList)
    {
        if (typeByte & kByRefFlag)
        {
            // The object reads and may write the caller's value in place.
            arg.vt = static_cast<VARTYPE>((typeByte & ~kByRefFlag) | VT_BYREF);
            arg.byref = va_arg(argList, void*);
            return;
        }
        const VARTYPE vt = typeByte;
        switch (vt)
        {
        case VT_I2:
            arg.iVal = static_cast<SHORT>(va_arg(argList, int));
            break;
        case VT_I4:
            arg.lVal = va_arg(argList, long);
            break;
        case VT_R4:
            arg.fltVal = static_cast<float>(va_arg(argList, double));
            break;
        case VT_R8:
            arg.dblVal = va_arg(argList, double);
            break;
        case VT_CY:
            arg.cyVal = *va_arg(argList, const CY*);
            break;
        case VT_DATE:
            arg.date = va_arg(argList, DATE);
            break;
        case VT_BSTR:
            arg.bstrVal = AllocString(va_arg(argList, LPCOLESTR));
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // Held for the call's length, so the list's clearing gives back what it took.
            arg.punkVal = va_arg(argList, IUnknown*);
            if (arg.punkVal != nullptr)
                arg.punkVal->AddRef();
            break;
        case VT_ERROR:
            arg.scode = va_arg(argList, SCODE);
            break;
        case VT_BOOL:
            arg.boolVal = va_arg(argList, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_VARIANT:
            AfxImpl::CopyVariant(arg, *va_arg(argList, const VARIANT*));
            return;
        case VT_I1:
            arg.cVal = static_cast<CHAR>(va_arg(argList, int));
            break;
        case VT_UI1:
            arg.bVal = static_cast<BYTE>(va_arg(argList, int));
            break;
        case VT_UI2:
            arg.uiVal = static_cast<USHORT>(va_arg(argList, int));
            break;
        case VT_UI4:
            arg.ulVal = va_arg(argList, unsigned long);
            break;
        default:
            // A type string that this driver cannot read would misread every later argument.
            AfxThrowInvalidArgException();
        }
        arg.vt = vt;
    }

    std::vector<VARIANT> m_args;
};

// Frees the strings of an EXCEPINFO.
struct ExcepInfoGuard
{
    EXCEPINFO info{};
    ~ExcepInfoGuard()
    {
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrHelpFile);
    }
};

// Turns a failed Invoke into the exception that the caller catches.
[[noreturn]] void ThrowInvokeFailure(HRESULT hr, ExcepInfoGuard& excep)
{
    if (hr != DISP_E_EXCEPTION)
        AfxThrowOleException(hr);
    if (excep.info.pfnDeferredFillIn != nullptr)
        excep.info.pfnDeferredFillIn(&excep.info);
    auto* e =
        new COleDispatchException(excep.info.bstrDescription != nullptr ? excep.info.bstrDescription : L"",
                                  excep.info.dwHelpContext, excep.info.wCode);
    e->m_scError = excep.info.wCode != 0 ? 0 : excep.info.scode;
    e->m_strSource = excep.info.bstrSource != nullptr ? excep.info.bstrSource : L"";
    e->m_strHelpFile = excep.info.bstrHelpFile != nullptr ? excep.info.bstrHelpFile : L"";
    throw e;
}

// Stores a call's result, converted to vtRet, where pvRet points (see InvokeHelper). Ownership of
// an interface or a variant passes to the caller; everything else is cleared here.
void StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet)
{
    if (vtRet == VT_VARIANT)
    {
        *static_cast<VARIANT*>(pvRet) = result;
        VariantInit(&result);
        return;
    }
    const bool wantsInterface = vtRet == VT_DISPATCH || vtRet == VT_UNKNOWN;
    if (wantsInterface && result.vt == VT_EMPTY)
    {
        // The object answered with nothing: the caller gets no object.
        *static_cast<IUnknown**>(pvRet) = nullptr;
        return;
    }
    if (result.vt != vtRet)
    {
        const HRESULT hr = VariantChangeType(&result, &result, 0, vtRet);
        if (FAILED(hr))
        {
            VariantClear(&result);
            AfxThrowOleException(hr);
        }
    }
    switch (vtRet)
    {
    case VT_I2:
        *static_cast<short*>(pvRet) = result.iVal;
        break;
    case VT_I4:
        *static_cast<long*>(pvRet) = result.lVal;
        break;
    case VT_R4:
        *static_cast<float*>(pvRet) = result.fltVal;
        break;
    case VT_R8:
        *static_cast<double*>(pvRet) = result.dblVal;
        break;
    case VT_CY:
        *static_cast<CY*>(pvRet) = result.cyVal;
        break;
    case VT_DATE:
        *static_cast<DATE*>(pvRet) = result.date;
        break;
    case VT_BSTR:
        *static_cast<CString*>(pvRet) = result.bstrVal != nullptr ? result.bstrVal : L"";
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        *static_cast<IUnknown**>(pvRet) = result.punkVal;
        VariantInit(&result);
        return;
    case VT_ERROR:
        *static_cast<SCODE*>(pvRet) = result.scode;
        break;
    case VT_BOOL:
        *static_cast<BOOL*>(pvRet) = result.boolVal != VARIANT_FALSE;
        break;
    case VT_I1:
        *static_cast<char*>(pvRet) = result.cVal;
        break;
    case VT_UI1:
        *static_cast<BYTE*>(pvRet) = result.bVal;
        break;
    case VT_UI2:
        *static_cast<USHORT*>(pvRet) = result.uiVal;
        break;
    case VT_UI4:
        *static_cast<ULONG*>(pvRet) = result.ulVal;
        break;
    default:
        VariantClear(&result);
        AfxThrowInvalidArgException();
    }
    VariantClear(&result);
}
} // namespace

COleDispatchDriver::COleDispatchDriver() : m_lpDispatch(nullptr), m_bAutoRelease(TRUE) {}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease)
{
}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& dispatchSrc)
    : m_lpDispatch(dispatchSrc.m_lpDispatch), m_bAutoRelease(TRUE)
{
    if (m_lpDispatch != nullptr)
        m_lpDispatch->AddRef();
}

COleDispatchDriver::~COleDispatchDriver()
{
    ReleaseDispatch();
}

const COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& dispatchSrc)
{
    if (this != &dispatchSrc)
    {
        // Take the new reference first: the source may be the only other holder of our object.
        LPDISPATCH next = dispatchSrc.m_lpDispatch;
        if (next != nullptr)
            next->AddRef();
        ReleaseDispatch();
        m_lpDispatch = next;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

BOOL COleDispatchDriver::CreateDispatch(LPCTSTR lpszProgID, COleException* pError)
{
    CLSID clsid;
    const HRESULT hr = lpszProgID != nullptr ? CLSIDFromProgID(lpszProgID, &clsid) : E_INVALIDARG;
    if (FAILED(hr))
    {
        ReleaseDispatch();
        if (pError != nullptr)
            pError->m_sc = hr;
        return FALSE;
    }
    return CreateDispatch(clsid, pError);
}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* pError)
{
    ReleaseDispatch();
    IUnknown* unknown = nullptr;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL & ~CLSCTX_REMOTE_SERVER, IID_IUnknown,
                                  reinterpret_cast<void**>(&unknown));
    if (SUCCEEDED(hr))
    {
        // A local server's object may need running before it answers calls.
        hr = OleRun(unknown);
        if (SUCCEEDED(hr))
            hr = unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_lpDispatch));
        unknown->Release();
    }
    if (FAILED(hr))
    {
        m_lpDispatch = nullptr;
        if (pError != nullptr)
            pError->m_sc = hr;
        return FALSE;
    }
    m_bAutoRelease = TRUE;
    return TRUE;
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease)
{
    if (lpDispatch == m_lpDispatch && lpDispatch != nullptr)
    {
        // The caller hands over a second reference to the object already held: keep one.
        if (bAutoRelease)
            lpDispatch->Release();
        return;
    }
    ReleaseDispatch();
    m_lpDispatch = lpDispatch;
    m_bAutoRelease = bAutoRelease;
}

void COleDispatchDriver::ReleaseDispatch()
{
    LPDISPATCH dispatch = m_lpDispatch;
    m_lpDispatch = nullptr;
    if (dispatch != nullptr && m_bAutoRelease)
        dispatch->Release();
}

void AFX_CDECL COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                                const BYTE* pbParamInfo, ...)
{
    va_list argList;
    va_start(argList, pbParamInfo);
    try
    {
        InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    }
    catch (...)
    {
        va_end(argList);
        throw;
    }
    va_end(argList);
}

void COleDispatchDriver::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                       const BYTE* pbParamInfo, va_list argList)
{
    if (m_lpDispatch == nullptr)
        AfxThrowOleException(E_UNEXPECTED);
    ArgumentList args;
    va_list copy;
    va_copy(copy, argList);
    try
    {
        args.Read(pbParamInfo, copy);
    }
    catch (...)
    {
        va_end(copy);
        throw;
    }
    va_end(copy);

    DISPPARAMS params{};
    params.rgvarg = args.Data();
    params.cArgs = args.Count();
    DISPID putId = DISPID_PROPERTYPUT;
    if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
    {
        // A put names its last argument, the value, as the property's new value.
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    ExcepInfoGuard excep;
    UINT argErr = 0;
    const HRESULT hr = m_lpDispatch->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params,
                                            vtRet != VT_EMPTY ? &result : nullptr, &excep.info, &argErr);
    if (FAILED(hr))
    {
        VariantClear(&result);
        ThrowInvokeFailure(hr, excep);
    }
    if (vtRet != VT_EMPTY && pvRet != nullptr)
        StoreResult(result, vtRet, pvRet);
    VariantClear(&result);
}

void AFX_CDECL COleDispatchDriver::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...)
{
    // The value's type byte; a VT_BOOL value comes as a BOOL, as InvokeHelper reads it.
    const BYTE paramInfo[] = {static_cast<BYTE>(vtProp), 0};
    va_list argList;
    va_start(argList, vtProp);
    try
    {
        InvokeHelperV(dwDispID, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, paramInfo, argList);
    }
    catch (...)
    {
        va_end(argList);
        throw;
    }
    va_end(argList);
}
