// The Excel application object.
#pragma once
#include "ExcelMember.h"

/// Drives Excel's Application object; CreateDispatch(L"Excel.Application") starts one.
class KQEXCEL_API _Application : public COleDispatchDriver
{
public:
    _Application() = default;
    /// Takes over the caller's reference.
    explicit _Application(LPDISPATCH pDispatch) : COleDispatchDriver(pDispatch) {}
    _Application(const _Application& dispatchSrc) = default;
    _Application& operator=(const _Application& dispatchSrc) = default;

    /// The open workbooks (a Workbooks object); the caller owns the reference.
    LPDISPATCH GetWorkbooks();
    /// Ends Excel.
    void Quit();
};
