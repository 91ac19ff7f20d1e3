/*
 * Counts, finds and adds worksheets, returning each sheet as a raw dispatch pointer that a
 * _Worksheet can take over.
 */
#include "excel/ExcelWorksheets.h"

#include "ExcelProperty.h"

long Worksheets::GetCount()
{
    return kqexcel::GetLongProperty(*this, L"Count");
}

LPDISPATCH Worksheets::GetItem(const VARIANT& Index)
{
    static const BYTE parms[] = VTS_VARIANT;
    LPDISPATCH result = nullptr;
    InvokeHelper(kqexcel::MemberId(*this, L"Item"), DISPATCH_PROPERTYGET, VT_DISPATCH, &result, parms,
                 &Index);
    return result;
}

LPDISPATCH Worksheets::Add(const VARIANT& Before, const VARIANT& After, const VARIANT& Count,
                           const VARIANT& Type)
{
    // All four arguments are sent on every call, so one that is not wanted must be a
    // missing-argument variant rather than be left out.
    static const BYTE parms[] = VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT;
    LPDISPATCH result = nullptr;
    InvokeHelper(kqexcel::MemberId(*this, L"Add"), DISPATCH_METHOD, VT_DISPATCH, &result, parms, &Before,
                 &After, &Count, &Type);
    return result;
}
