/*
 * Turns one call argument into the short text that Object::Log adds to callLog, where a left-out
 * optional argument reads "missing", other error values read "ERROR", a null string reads as empty
 * and an unlisted type shows its number.
 */
#include "ExcelTestObject.h"

namespace exceltest
{
std::wstring DescribeArg(const VARIANT& v)
{
    switch (v.vt)
    {
    case VT_I2:
        return L"I2 " + std::to_wstring(v.iVal);
    case VT_I4:
        return L"I4 " + std::to_wstring(v.lVal);
    case VT_R8:
        return L"R8 " + NumberText(v.dblVal);
    case VT_BSTR:
        return L"BSTR '" + std::wstring(v.bstrVal != nullptr ? v.bstrVal : L"") + L"'";
    case VT_BOOL:
        return v.boolVal ? L"BOOL true" : L"BOOL false";
    case VT_DISPATCH:
        return L"DISPATCH";
    case VT_ERROR:
        return v.scode == DISP_E_PARAMNOTFOUND ? L"missing" : L"ERROR";
    case VT_EMPTY:
        return L"EMPTY";
    default:
        return L"VT " + std::to_wstring(v.vt);
    }
}
} // namespace exceltest
