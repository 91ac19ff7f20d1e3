// The sheet-level objects of the test server: ranges, sheets and a workbook's sheet collection.
#pragma once
#include "ExcelTestBook.h"

#include <oaidl.h>

#include <memory>

namespace exceltest
{
/// A new Worksheets object of the workbook, holding one reference.
IDispatch* NewSheetsObject(std::shared_ptr<App> app, std::shared_ptr<Book> book);
} // namespace exceltest
