// The model behind the Excel test server: application, workbooks, sheets and cells as plain values,
// A1-style references, the text that a cell shows, and the server's workbook files.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace exceltest
{
constexpr long kMaxRows = 1048576;
constexpr long kMaxColumns = 16384;
// Excel's file formats: the workbook and the older binary workbook.
constexpr long kFormatWorkbook = 51;
constexpr long kFormatBinary = 56;

struct Cell
{
    VARTYPE type = VT_EMPTY; // VT_EMPTY, VT_BSTR, VT_R8, VT_INT, VT_I4, VT_DATE, VT_BOOL or VT_ERROR
    double number = 0;       // the value of every type but VT_BSTR (an error's status code)
    std::wstring text;       // VT_BSTR value
    std::wstring format;     // the number format; "" is General
};

struct Sheet
{
    std::wstring name;
    std::map<std::pair<long, long>, Cell> cells; // by (row, column)
};

struct Book
{
    std::vector<std::shared_ptr<Sheet>> sheets;
    long format = kFormatWorkbook;
    bool open = true;
};

struct App
{
    std::vector<std::shared_ptr<Book>> books;
    bool quit = false;
};

struct Area
{
    long top, left, bottom, right;
    long Rows() const { return bottom - top + 1; }
    long Columns() const { return right - left + 1; }
    bool OneCell() const { return top == bottom && left == right; }
};

/// Sheet names are unique regardless of letter case, as in Excel.
bool SameName(const std::wstring& a, const std::wstring& b);
/// "A1" or "A1:C3" as an area; false for anything else or beyond the sheet.
bool ParseAreaReference(const std::wstring& text, Area& area);
std::wstring NumberText(double value);
/// What a cell shows in the General format (or the text format "@").
std::wstring DisplayText(const Cell& cell);
/// Reads a workbook file (see ExcelTestServer.h) into book; false when it cannot be read or is not one.
bool LoadBook(const std::wstring& path, Book& book);
/// Writes the book in the given file format; false when the file cannot be written.
bool SaveBookFile(const std::wstring& path, const Book& book, long format);
} // namespace exceltest
