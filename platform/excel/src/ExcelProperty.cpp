/*
 * Resolves a member's name with MemberId, then calls it through InvokeHelper, whose type argument
 * decides how the result is converted and stored. Failures in either step leave as MFC exceptions,
 * so no status is returned.
 */
#include "ExcelProperty.h"

#include "excel/ExcelMember.h"

namespace kqexcel
{
LPDISPATCH GetObjectProperty(COleDispatchDriver& driver, LPCOLESTR name)
{
    LPDISPATCH result = nullptr;
    driver.InvokeHelper(MemberId(driver, name), DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

long GetLongProperty(COleDispatchDriver& driver, LPCOLESTR name)
{
    long result = 0;
    driver.InvokeHelper(MemberId(driver, name), DISPATCH_PROPERTYGET, VT_I4, &result, nullptr);
    return result;
}

VARIANT GetVariantProperty(COleDispatchDriver& driver, LPCOLESTR name)
{
    // Starts as VT_EMPTY, so the variant has a valid type before the call fills it.
    VARIANT result;
    VariantInit(&result);
    driver.InvokeHelper(MemberId(driver, name), DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void PutVariantProperty(COleDispatchDriver& driver, LPCOLESTR name, const VARIANT& value)
{
    // One type byte per argument; VTS_VARIANT expects a pointer, hence &value below.
    static const BYTE parms[] = VTS_VARIANT;
    driver.InvokeHelper(MemberId(driver, name), DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parms, &value);
}

void CallMethod(COleDispatchDriver& driver, LPCOLESTR name)
{
    driver.InvokeHelper(MemberId(driver, name), DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}
} // namespace kqexcel
