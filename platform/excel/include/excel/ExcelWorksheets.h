// The collection of a workbook's worksheets.
#pragma once
#include "ExcelMember.h"

/// Drives a Worksheets collection.
class KQEXCEL_API Worksheets : public COleDispatchDriver
{
public:
    Worksheets() = default;
    /// Takes over the caller's reference.
    explicit Worksheets(LPDISPATCH pDispatch) : COleDispatchDriver(pDispatch) {}
    Worksheets(const Worksheets& dispatchSrc) = default;
    Worksheets& operator=(const Worksheets& dispatchSrc) = default;

    long GetCount();
    /// The sheet at Index (a number from 1, or a sheet name); the caller owns the reference.
    LPDISPATCH GetItem(const VARIANT& Index);
    /// A new sheet placed before or after the given one (a worksheet variant; leave the other missing);
    /// the caller owns the reference to the sheet returned.
    LPDISPATCH Add(const VARIANT& Before, const VARIANT& After, const VARIANT& Count, const VARIANT& Type);
};
