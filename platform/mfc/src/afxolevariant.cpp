// COleVariant: a VARIANT that clears what it holds.
#include "afxdisp.h"
#include "afxdispimpl.h"

COleVariant::COleVariant()
{
    VariantInit(this);
}

COleVariant::COleVariant(const VARIANT& varSrc)
{
    VariantInit(this);
    AfxImpl::CopyVariant(*this, varSrc);
}

COleVariant::COleVariant(LPCVARIANT pSrc)
{
    VariantInit(this);
    if (pSrc != nullptr)
        AfxImpl::CopyVariant(*this, *pSrc);
}

COleVariant::COleVariant(const COleVariant& varSrc) : COleVariant(static_cast<const VARIANT&>(varSrc)) {}

COleVariant::COleVariant(LPCTSTR lpszSrc)
{
    VariantInit(this);
    *this = lpszSrc;
}

COleVariant::COleVariant(const CString& strSrc) : COleVariant(strSrc.GetString()) {}

COleVariant::COleVariant(short nSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    if (vtSrc == VT_BOOL)
        boolVal = nSrc != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else
        iVal = nSrc;
    vt = vtSrc == VT_BOOL ? VT_BOOL : VT_I2;
}

COleVariant::COleVariant(long lSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    if (vtSrc == VT_BOOL)
        boolVal = lSrc != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else if (vtSrc == VT_ERROR)
        scode = lSrc;
    else
        lVal = lSrc;
    vt = (vtSrc == VT_BOOL || vtSrc == VT_ERROR) ? vtSrc : static_cast<VARTYPE>(VT_I4);
}

COleVariant::COleVariant(double dblSrc)
{
    VariantInit(this);
    vt = VT_R8;
    dblVal = dblSrc;
}

COleVariant::~COleVariant()
{
    VariantClear(this);
}

COleVariant& COleVariant::operator=(const VARIANT& varSrc)
{
    if (&varSrc != this)
    {
        Clear();
        AfxImpl::CopyVariant(*this, varSrc);
    }
    return *this;
}

COleVariant& COleVariant::operator=(const COleVariant& varSrc)
{
    return *this = static_cast<const VARIANT&>(varSrc);
}

COleVariant& COleVariant::operator=(LPCTSTR lpszSrc)
{
    // Allocate before clearing, so that a failure leaves the old value in place.
    BSTR copy = SysAllocString(lpszSrc != nullptr ? lpszSrc : L"");
    if (copy == nullptr)
        AfxThrowMemoryException();
    Clear();
    vt = VT_BSTR;
    bstrVal = copy;
    return *this;
}

void COleVariant::Clear()
{
    VariantClear(this);
}

void COleVariant::ChangeType(VARTYPE vartype, LPVARIANT pSrc)
{
    if (pSrc == nullptr)
        pSrc = this;
    if (pSrc == this && vt == vartype)
        return;
    const HRESULT hr = VariantChangeType(this, pSrc, 0, vartype);
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

void COleVariant::Attach(VARIANT& varSrc)
{
    Clear();
    *static_cast<VARIANT*>(this) = varSrc;
    VariantInit(&varSrc);
}

VARIANT COleVariant::Detach()
{
    VARIANT contents = *this;
    VariantInit(this);
    return contents;
}
