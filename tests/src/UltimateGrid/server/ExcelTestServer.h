// A strict in-process automation server that answers as "Excel.Application" for the tests of the Excel
// automation class. It implements the Excel members that the library calls, with Excel's names, invoke
// kinds and argument order, refuses anything else, and counts its live objects so that a test can
// check that every reference was given back.
//
// Workbook files are its own UTF-8 text: a line "format<TAB>n", then "sheet<TAB>name" for each sheet,
// each followed by "cell<TAB>row<TAB>column<TAB>type<TAB>value" lines, type being s (string), n
// (number), i (VT_INT integer), l (VT_I4 integer), d (date), b (Boolean) or e (an error value, its
// status code), with an optional "<TAB>number format".
#pragma once
#include <windows.h>

#ifdef EXCEL_TEST_SERVER_BUILD
#define EXCEL_TEST_SERVER_API extern "C" __declspec(dllexport)
#else
#define EXCEL_TEST_SERVER_API extern "C" __declspec(dllimport)
#endif

/// The server's class, registered by the tests under the ProgID "Excel.Application".
#define EXCEL_TEST_SERVER_CLSID L"{5B0E6C71-3D2A-4F88-9A41-C6E2D7B09F13}"

/// The server's COM objects now alive (each holds at least one reference).
EXCEL_TEST_SERVER_API LONG ExcelTestLiveObjects();
/// The calls that succeeded since the last reset, one a line: "Class.Member(arguments)", a put as
/// "Class.Member=value"; arguments as "I4 3", "BSTR 'text'", "missing", "DISPATCH" and the like.
EXCEL_TEST_SERVER_API const wchar_t* ExcelTestCallLog();
EXCEL_TEST_SERVER_API void ExcelTestResetLog();
/// While set, Workbooks.Add succeeds but answers with no workbook.
EXCEL_TEST_SERVER_API void ExcelTestAddAnswersNothing(BOOL on);
