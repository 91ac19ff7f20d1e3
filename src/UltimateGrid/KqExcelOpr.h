// Drives Excel by automation: a workbook made from a template file, one current sheet at a time, cell
// text in and out, sheets found or appended by name, and saving in the template's file format.
#pragma once

#include <afxdisp.h>
#include <excel/KqExcel.h>
#include <string>

/// One chain of Excel objects: application, workbooks, workbook, worksheets, the current worksheet and
/// its cells. Rows and columns count from 1, as Excel's cells do. Every automation failure reaches the
/// caller as the framework's OLE exception (COleException or COleDispatchException), thrown as a
/// pointer; the drivers stay as they were at that moment. A text argument (a path, a cell's text, a
/// reference) that cannot be allocated raises the COM support library's _com_error (E_OUTOFMEMORY).
/// All calls belong on the thread that started Excel, with OLE initialised there (AfxOleInit).
class AFX_EXT_CLASS CKqExcelOpr
{
public:
    CKqExcelOpr();
    /// Each copied driver holds its own reference to the same object.
    CKqExcelOpr(const CKqExcelOpr& other) = default;
    CKqExcelOpr& operator=(const CKqExcelOpr& other) = default;
    /// Releases the drivers in the order range, sheet, sheets, book, books, application.
    virtual ~CKqExcelOpr();

    /// Creates "Excel.Application". On failure tells the user "Couldn't start Excel and get Application
    /// object." and returns FALSE. On success the thread's message filter (when AfxOleInit made one)
    /// retries a busy Excel without asking and never reports it as not responding.
    BOOL StartExcelEx();
    /// As StartExcelEx, but a failure ends the process with exit code 1 after the message.
    void StartExcel();

    /// Makes a new workbook from the file at path used as template and takes its worksheets and file
    /// format. When Excel answers with no workbook, the earlier workbook, sheets and format stay.
    void OpenBook(const std::wstring& path);
    /// Closes the workbook without saving, then every workbook of the application.
    void CloseBook();
    /// Saves the workbook under path in the template's file format.
    void SaveBook(const std::wstring& path);

    /// Makes sheet number index current. The old current sheet is released first, also when Excel
    /// then fails the call (an index beyond the sheets).
    void LoadSheet(int index);
    /// Makes the sheet of that exact name current, appending a new sheet of that name after the last
    /// one when there is none. A sheet whose name differs only in letters A-Z's case is used as it is,
    /// since Excel would refuse the new sheet that name.
    void LoadSheet(const CString& name);
    int GetSheetCount();
    CString GetSheetName(int index);

    /// The rows and columns of the current sheet's used range (not the last used row's number).
    int GetRowCount();
    int GetColCount();
    /// Writes text into a cell formatted as text, so that "0012" keeps its zeros.
    void SetCell(int column, int row, const std::wstring& text);
    /// A cell's value as text: numbers with at most 3 decimals and trailing zeros cut, strings as they
    /// are, and "" for an empty cell and for dates, Booleans and errors.
    CString GetCell(int column, int row);
    /// The text that the cell named by an A1-style reference shows ("" when Excel gives no text).
    std::wstring GetText(const std::wstring& reference);

    /// Ends Excel.
    void CloseExcel();
    /// Releases the six drivers, range first and application last; a second call releases nothing.
    void ReleaseExcel();

protected:
    _Application m_app;
    Workbooks m_books;
    _Workbook m_book;
    Worksheets m_sheets;
    _Worksheet m_sheet;
    Range m_range;      ///< every cell of the current sheet
    long m_nFileFormat; ///< the workbook's file format as Excel reported it; 0 before OpenBook

private:
    /// The cell at row and column of the current sheet.
    Range CellAt(int column, int row);
};
