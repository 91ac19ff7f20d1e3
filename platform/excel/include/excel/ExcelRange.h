// A range of cells on a worksheet.
#pragma once
#include "ExcelMember.h"

/// Drives a Range object. Variants returned are the caller's to clear.
class KQEXCEL_API Range : public COleDispatchDriver
{
public:
    Range() = default;
    /// Takes over the caller's reference.
    explicit Range(LPDISPATCH pDispatch) : COleDispatchDriver(pDispatch) {}
    Range(const Range& dispatchSrc) = default;
    Range& operator=(const Range& dispatchSrc) = default;

    /// The cell at RowIndex and ColumnIndex (from 1, counted from the range's first cell): a variant
    /// holding the cell's Range.
    VARIANT GetItem(const VARIANT& RowIndex, const VARIANT& ColumnIndex);
    /// The range's rows and columns, each a Range whose Count is their number.
    LPDISPATCH GetRows();
    LPDISPATCH GetColumns();
    long GetCount();
    /// The text that the first cell shows.
    VARIANT GetText();
    /// The value without currency or date forms: a number (VT_R8), a string, a Boolean, an error or empty.
    VARIANT GetValue2();
    void SetValue2(const VARIANT& newValue);
    void SetNumberFormat(const VARIANT& newValue);
};
