/*
 * Reads and writes cells by forwarding to the by-name helpers; GetItem calls InvokeHelper itself
 * because those helpers pass no arguments to a property read.
 */
#include "excel/ExcelRange.h"

#include "ExcelProperty.h"

VARIANT Range::GetItem(const VARIANT& RowIndex, const VARIANT& ColumnIndex)
{
    // Adjacent VTS literals join into one list, a byte per argument. It must match the arguments
    // passed below in number and order, since the compiler cannot check them.
    static const BYTE parms[] = VTS_VARIANT VTS_VARIANT;
    VARIANT result;
    VariantInit(&result);
    InvokeHelper(kqexcel::MemberId(*this, L"Item"), DISPATCH_PROPERTYGET, VT_VARIANT, &result, parms,
                 &RowIndex, &ColumnIndex);
    return result;
}

LPDISPATCH Range::GetRows()
{
    return kqexcel::GetObjectProperty(*this, L"Rows");
}

LPDISPATCH Range::GetColumns()
{
    return kqexcel::GetObjectProperty(*this, L"Columns");
}

long Range::GetCount()
{
    return kqexcel::GetLongProperty(*this, L"Count");
}

VARIANT Range::GetText()
{
    return kqexcel::GetVariantProperty(*this, L"Text");
}

VARIANT Range::GetValue2()
{
    return kqexcel::GetVariantProperty(*this, L"Value2");
}

void Range::SetValue2(const VARIANT& newValue)
{
    kqexcel::PutVariantProperty(*this, L"Value2", newValue);
}

void Range::SetNumberFormat(const VARIANT& newValue)
{
    kqexcel::PutVariantProperty(*this, L"NumberFormat", newValue);
}
