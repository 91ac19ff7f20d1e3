// Shared by the automation sources of the framework layer only; nothing here is exported.
#pragma once
#include "afxdisp.h"

namespace AfxImpl
{
/// Copies a variant into an empty one; a failure (a string that cannot be copied) throws
/// COleException.
inline void CopyVariant(VARIANT& target, const VARIANT& source)
{
    const HRESULT hr = VariantCopy(&target, const_cast<VARIANT*>(&source));
    if (FAILED(hr))
        AfxThrowOleException(hr);
}
} // namespace AfxImpl
