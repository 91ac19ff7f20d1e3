// The collection of an Excel application's open workbooks.
#pragma once
#include "ExcelMember.h"

/// Drives a Workbooks collection.
class KQEXCEL_API Workbooks : public COleDispatchDriver
{
public:
    Workbooks() = default;
    /// Takes over the caller's reference.
    explicit Workbooks(LPDISPATCH pDispatch) : COleDispatchDriver(pDispatch) {}
    Workbooks(const Workbooks& dispatchSrc) = default;
    Workbooks& operator=(const Workbooks& dispatchSrc) = default;

    /// A new workbook made from the file named by Template (a string), or a blank one when Template is
    /// missing; the caller owns the reference (null when Excel gives none).
    LPDISPATCH Add(const VARIANT& Template);
    /// Closes every open workbook.
    void Close();
};
