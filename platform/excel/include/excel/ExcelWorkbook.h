// One Excel workbook.
#pragma once
#include "ExcelMember.h"

/// Drives a Workbook object.
class KQEXCEL_API _Workbook : public COleDispatchDriver
{
public:
    _Workbook() = default;
    /// Takes over the caller's reference.
    explicit _Workbook(LPDISPATCH pDispatch) : COleDispatchDriver(pDispatch) {}
    _Workbook(const _Workbook& dispatchSrc) = default;
    _Workbook& operator=(const _Workbook& dispatchSrc) = default;

    /// The workbook's worksheets (a Worksheets object); the caller owns the reference.
    LPDISPATCH GetWorksheets();
    /// The file format (an XlFileFormat number) of the file that the workbook came from.
    long GetFileFormat();
    /// Saves under a file name; the arguments are Excel's, in its order, and any optional one may be
    /// a missing-argument variant (VT_ERROR, DISP_E_PARAMNOTFOUND). AccessMode is an XlSaveAsAccessMode.
    void SaveAs(const VARIANT& Filename, const VARIANT& FileFormat, const VARIANT& Password,
                const VARIANT& WriteResPassword, const VARIANT& ReadOnlyRecommended,
                const VARIANT& CreateBackup, long AccessMode, const VARIANT& ConflictResolution,
                const VARIANT& AddToMru, const VARIANT& TextCodepage, const VARIANT& TextVisualLayout,
                const VARIANT& Local);
    /// Closes the workbook; SaveChanges false closes it without saving.
    void Close(const VARIANT& SaveChanges, const VARIANT& Filename, const VARIANT& RouteWorkbook);
};
