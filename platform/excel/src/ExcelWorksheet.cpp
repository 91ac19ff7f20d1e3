/*
 * Names a worksheet and hands out its cell ranges, using InvokeHelper directly where text or
 * arguments are involved.
 */
#include "excel/ExcelWorksheet.h"

#include "ExcelProperty.h"

CString _Worksheet::GetName()
{
    CString result;
    // For VT_BSTR, InvokeHelper expects a CString to fill, and it frees the returned BSTR itself.
    InvokeHelper(kqexcel::MemberId(*this, L"Name"), DISPATCH_PROPERTYGET, VT_BSTR, &result, nullptr);
    return result;
}

void _Worksheet::SetName(LPCTSTR lpszNewValue)
{
    // VTS_BSTR takes a plain string pointer; InvokeHelper makes the temporary BSTR and frees it
    // after the call.
    static const BYTE parms[] = VTS_BSTR;
    InvokeHelper(kqexcel::MemberId(*this, L"Name"), DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parms,
                 lpszNewValue);
}

LPDISPATCH _Worksheet::GetCells()
{
    return kqexcel::GetObjectProperty(*this, L"Cells");
}

LPDISPATCH _Worksheet::GetRange(const VARIANT& Cell1, const VARIANT& Cell2)
{
    static const BYTE parms[] = VTS_VARIANT VTS_VARIANT;
    LPDISPATCH result = nullptr;
    InvokeHelper(kqexcel::MemberId(*this, L"Range"), DISPATCH_PROPERTYGET, VT_DISPATCH, &result, parms,
                 &Cell1, &Cell2);
    return result;
}

LPDISPATCH _Worksheet::GetUsedRange()
{
    return kqexcel::GetObjectProperty(*this, L"UsedRange");
}
