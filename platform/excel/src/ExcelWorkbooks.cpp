/*
 * Opens workbooks from a template and closes them all, passing Excel's failures on as exceptions
 * to the caller.
 */
#include "excel/ExcelWorkbooks.h"

#include "ExcelProperty.h"

LPDISPATCH Workbooks::Add(const VARIANT& Template)
{
    static const BYTE parms[] = VTS_VARIANT;
    LPDISPATCH result = nullptr;
    InvokeHelper(kqexcel::MemberId(*this, L"Add"), DISPATCH_METHOD, VT_DISPATCH, &result, parms, &Template);
    return result;
}

void Workbooks::Close()
{
    kqexcel::CallMethod(*this, L"Close");
}
