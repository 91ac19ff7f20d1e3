#include "excel/ExcelRange.h"

namespace
{
// A property that takes no arguments and answers with a variant.
VARIANT GetVariant(Range& range, LPCOLESTR name)
{
    VARIANT result;
    VariantInit(&result);
    range.InvokeHelper(kqexcel::MemberId(range, name), DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

LPDISPATCH GetObject(Range& range, LPCOLESTR name)
{
    LPDISPATCH result = nullptr;
    range.InvokeHelper(kqexcel::MemberId(range, name), DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

void PutVariant(Range& range, LPCOLESTR name, const VARIANT& value)
{
    static const BYTE parms[] = VTS_VARIANT;
    range.InvokeHelper(kqexcel::MemberId(range, name), DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parms,
                       &value);
}
} // namespace

VARIANT Range::GetItem(const VARIANT& RowIndex, const VARIANT& ColumnIndex)
{
    static const BYTE parms[] = VTS_VARIANT VTS_VARIANT;
    VARIANT result;
    VariantInit(&result);
    InvokeHelper(kqexcel::MemberId(*this, L"Item"), DISPATCH_PROPERTYGET, VT_VARIANT, &result, parms,
                 &RowIndex, &ColumnIndex);
    return result;
}

LPDISPATCH Range::GetRows()
{
    return GetObject(*this, L"Rows");
}

LPDISPATCH Range::GetColumns()
{
    return GetObject(*this, L"Columns");
}

long Range::GetCount()
{
    long result = 0;
    InvokeHelper(kqexcel::MemberId(*this, L"Count"), DISPATCH_PROPERTYGET, VT_I4, &result, nullptr);
    return result;
}

VARIANT Range::GetText()
{
    return GetVariant(*this, L"Text");
}

VARIANT Range::GetValue2()
{
    return GetVariant(*this, L"Value2");
}

void Range::SetValue2(const VARIANT& newValue)
{
    PutVariant(*this, L"Value2", newValue);
}

void Range::SetNumberFormat(const VARIANT& newValue)
{
    PutVariant(*this, L"NumberFormat", newValue);
}
