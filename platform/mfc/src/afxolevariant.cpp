// COleVariant: a VARIANT that clears what it holds.
#include "afxdisp.h"
#include "afxdispimpl.h"

// COleVariant wraps a VARIANT and owns what it holds: constructors initialise the structure before
// filling it, and the destructor clears it. Copies go through CopyVariant, while Attach takes over
// the contents of a plain VARIANT.
COleVariant::COleVariant()
{
    VariantInit(this);
}

COleVariant::COleVariant(const COleVariant& varSrc)
{
    VariantInit(this);
    AfxImpl::CopyVariant(*this, varSrc);
}

COleVariant::COleVariant(short nSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    if (vtSrc == VT_BOOL)
        boolVal = nSrc != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else
        iVal = nSrc;
    // Whatever type was asked for, the tag matches the member written above: VT_BOOL for boolVal,
    // otherwise VT_I2.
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

COleVariant::~COleVariant()
{
    VariantClear(this);
}

COleVariant& COleVariant::operator=(const COleVariant& varSrc)
{
    // Clearing first would destroy the source when a variant is assigned to itself.
    if (&varSrc != this)
    {
        Clear();
        AfxImpl::CopyVariant(*this, varSrc);
    }
    return *this;
}

void COleVariant::Clear()
{
    VariantClear(this);
}

void COleVariant::Attach(VARIANT& varSrc)
{
    Clear();
    *static_cast<VARIANT*>(this) = varSrc;
    // The bits now belong to this object. The source is reset without being cleared, or the same
    // string or interface would be released twice.
    VariantInit(&varSrc);
}
