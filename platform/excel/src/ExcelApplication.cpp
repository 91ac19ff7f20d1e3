#include "excel/ExcelApplication.h"

LPDISPATCH _Application::GetWorkbooks()
{
    LPDISPATCH result = nullptr;
    InvokeHelper(kqexcel::MemberId(*this, L"Workbooks"), DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

void _Application::Quit()
{
    InvokeHelper(kqexcel::MemberId(*this, L"Quit"), DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}
