// One worksheet of a workbook.
#pragma once
#include "ExcelMember.h"

/// Drives a Worksheet object.
class KQEXCEL_API _Worksheet : public COleDispatchDriver
{
public:
    _Worksheet() = default;
    /// Takes over the caller's reference.
    explicit _Worksheet(LPDISPATCH pDispatch) : COleDispatchDriver(pDispatch) {}
    _Worksheet(const _Worksheet& dispatchSrc) = default;
    _Worksheet& operator=(const _Worksheet& dispatchSrc) = default;

    CString GetName();
    void SetName(LPCTSTR lpszNewValue);
    /// Every cell of the sheet (a Range); the caller owns the reference.
    LPDISPATCH GetCells();
    /// The range from Cell1 to Cell2 (A1-style references, or Cell2 missing); the caller owns it.
    LPDISPATCH GetRange(const VARIANT& Cell1, const VARIANT& Cell2);
    /// The smallest range that holds every used cell; the caller owns the reference.
    LPDISPATCH GetUsedRange();
};
