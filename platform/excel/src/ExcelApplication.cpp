/*
 * Fetches the workbook collection and ends Excel through the shared by-name helpers.
 */
#include "excel/ExcelApplication.h"

#include "ExcelProperty.h"

LPDISPATCH _Application::GetWorkbooks()
{
    return kqexcel::GetObjectProperty(*this, L"Workbooks");
}

void _Application::Quit()
{
    kqexcel::CallMethod(*this, L"Quit");
}
