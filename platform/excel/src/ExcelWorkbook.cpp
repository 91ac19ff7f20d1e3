/*
 * Reads workbook properties through the shared helpers, while saving and closing call InvokeHelper
 * directly with their own argument lists.
 */
#include "excel/ExcelWorkbook.h"

#include "ExcelProperty.h"

LPDISPATCH _Workbook::GetWorksheets()
{
    return kqexcel::GetObjectProperty(*this, L"Worksheets");
}

long _Workbook::GetFileFormat()
{
    return kqexcel::GetLongProperty(*this, L"FileFormat");
}

void _Workbook::SaveAs(const VARIANT& Filename, const VARIANT& FileFormat, const VARIANT& Password,
                       const VARIANT& WriteResPassword, const VARIANT& ReadOnlyRecommended,
                       const VARIANT& CreateBackup, long AccessMode, const VARIANT& ConflictResolution,
                       const VARIANT& AddToMru, const VARIANT& TextCodepage, const VARIANT& TextVisualLayout,
                       const VARIANT& Local)
{
    // Twelve entries for twelve arguments: six variants, the long AccessMode in seventh place,
    // then five variants. Variants are passed by address and AccessMode by value, so adding or
    // moving a parameter means changing this list and the call together; a mismatch would make
    // InvokeHelper misread the arguments after it.
    static const BYTE parms[] = VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_I4
        VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT;
    InvokeHelper(kqexcel::MemberId(*this, L"SaveAs"), DISPATCH_METHOD, VT_EMPTY, nullptr, parms, &Filename,
                 &FileFormat, &Password, &WriteResPassword, &ReadOnlyRecommended, &CreateBackup, AccessMode,
                 &ConflictResolution, &AddToMru, &TextCodepage, &TextVisualLayout, &Local);
}

void _Workbook::Close(const VARIANT& SaveChanges, const VARIANT& Filename, const VARIANT& RouteWorkbook)
{
    static const BYTE parms[] = VTS_VARIANT VTS_VARIANT VTS_VARIANT;
    InvokeHelper(kqexcel::MemberId(*this, L"Close"), DISPATCH_METHOD, VT_EMPTY, nullptr, parms, &SaveChanges,
                 &Filename, &RouteWorkbook);
}
