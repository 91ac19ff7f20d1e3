// Name lookup for the dispatch wrappers.
#include "excel/ExcelMember.h"

namespace kqexcel
{
// The name is looked up on every call and nothing is cached, so each wrapper call makes this extra
// request to the object before its own Invoke.
DISPID MemberId(const COleDispatchDriver& driver, LPCOLESTR name)
{
    if (driver.m_lpDispatch == nullptr)
        AfxThrowOleException(E_UNEXPECTED);
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    const HRESULT hr = driver.m_lpDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    return id;
}
} // namespace kqexcel
