// Excel automation through the dispatch wrappers.
#include "KqExcelOpr.h"

#include <afxole.h>
#include <afxwin.h>
#include <KqBaseCls/math/KqCommonNumber.h>
#include <comdef.h>
#include <cstdlib>

namespace
{
const wchar_t kExcelProgId[] = L"Excel.Application";
const wchar_t kStartFailed[] = L"Couldn't start Excel and get Application object.";
// The cell format that keeps whatever is written as text.
const wchar_t kTextFormat[] = L"@";
// XlSaveAsAccessMode: keep the workbook's sharing as it is.
constexpr long kAccessNoChange = 1;
// GetCell prints numbers with at most this many decimals.
constexpr int kCellDecimals = 3;
// The exit code of StartExcel when Excel cannot be started.
constexpr int kStartFailedExitCode = 1;

// Process-wide arguments: "do not save" and "argument left out".
const COleVariant covFalse(short{0}, VT_I2);
const COleVariant covOptional(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR);

COleVariant IndexArg(int index)
{
    return COleVariant(static_cast<long>(index));
}

// A string argument. As with the COM support library's string variants, a text that cannot be
// allocated raises that library's error, _com_error with E_OUTOFMEMORY.
COleVariant TextArg(const wchar_t* text)
{
    COleVariant arg;
    arg.bstrVal = SysAllocString(text);
    if (arg.bstrVal == nullptr)
        _com_issue_error(E_OUTOFMEMORY);
    arg.vt = VT_BSTR;
    return arg;
}

// The text of a cell value, by its type.
CString CellText(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_R8:
        return kqcommon::SimpleStr(value.dblVal, kCellDecimals);
    case VT_BSTR:
        return value.bstrVal != nullptr ? CString(value.bstrVal) : CString();
    case VT_INT:
        return kqcommon::CStr(value.intVal);
    default:
        // Empty cells, dates, Booleans, errors and the rest have no text here.
        return CString();
    }
}
} // namespace

CKqExcelOpr::CKqExcelOpr() : m_nFileFormat(0) {}

CKqExcelOpr::~CKqExcelOpr()
{
    ReleaseExcel();
}

BOOL CKqExcelOpr::StartExcelEx()
{
    if (!m_app.CreateDispatch(kExcelProgId))
    {
        AfxMessageBox(kStartFailed, MB_OK);
        return FALSE;
    }
    if (COleMessageFilter* filter = AfxOleGetMessageFilter())
    {
        filter->EnableBusyDialog(FALSE);
        filter->SetBusyReply(SERVERCALL_RETRYLATER);
        filter->EnableNotRespondingDialog(TRUE);
        filter->SetMessagePendingDelay(static_cast<DWORD>(-1));
    }
    return TRUE;
}

void CKqExcelOpr::StartExcel()
{
    if (!StartExcelEx())
        std::exit(kStartFailedExitCode);
}

void CKqExcelOpr::OpenBook(const std::wstring& path)
{
    m_books.AttachDispatch(m_app.GetWorkbooks());
    LPDISPATCH book = m_books.Add(TextArg(path.c_str()));
    if (book == nullptr)
        return;
    m_book.AttachDispatch(book);
    m_sheets.AttachDispatch(m_book.GetWorksheets());
    m_nFileFormat = m_book.GetFileFormat();
}

void CKqExcelOpr::CloseBook()
{
    m_book.Close(covFalse, covOptional, covOptional);
    m_books.Close();
}

void CKqExcelOpr::SaveBook(const std::wstring& path)
{
    m_book.SaveAs(TextArg(path.c_str()), COleVariant(m_nFileFormat, VT_I4), covOptional, covOptional,
                  covOptional, covOptional, kAccessNoChange, covOptional, covOptional, covOptional,
                  covOptional, covOptional);
}

void CKqExcelOpr::LoadSheet(int index)
{
    m_range.ReleaseDispatch();
    m_sheet.ReleaseDispatch();
    LPDISPATCH sheet = m_sheets.GetItem(IndexArg(index));
    if (sheet == nullptr)
        return;
    m_sheet.AttachDispatch(sheet);
    m_range.AttachDispatch(m_sheet.GetCells());
}

void CKqExcelOpr::LoadSheet(const CString& name)
{
    const int count = GetSheetCount();
    int sameButCase = 0;
    for (int i = 1; i <= count; ++i)
    {
        const CString existing = GetSheetName(i);
        if (existing == name)
        {
            LoadSheet(i);
            m_sheet.SetName(name);
            return;
        }
        if (sameButCase == 0 && existing.CompareNoCase(name) == 0)
            sameButCase = i;
    }
    if (sameButCase != 0)
    {
        // Excel keeps sheet names unique regardless of letter case, so a new sheet could not take this
        // name: use the sheet that holds it, under the name it has.
        LoadSheet(sameButCase);
        return;
    }
    {
        // The new sheet goes after the last one; the variant holds its own reference to that sheet.
        _Worksheet last(m_sheets.GetItem(IndexArg(count)));
        COleVariant after;
        after.vt = VT_DISPATCH;
        after.pdispVal = last.m_lpDispatch;
        if (after.pdispVal != nullptr)
            after.pdispVal->AddRef();
        // The sheet that Add answers with is the caller's to release; LoadSheet takes it afresh.
        _Worksheet added(m_sheets.Add(covOptional, after, covOptional, covOptional));
    }
    LoadSheet(count + 1);
    m_sheet.SetName(name);
}

int CKqExcelOpr::GetSheetCount()
{
    return static_cast<int>(m_sheets.GetCount());
}

CString CKqExcelOpr::GetSheetName(int index)
{
    _Worksheet sheet(m_sheets.GetItem(IndexArg(index)));
    return sheet.GetName();
}

int CKqExcelOpr::GetRowCount()
{
    Range used(m_sheet.GetUsedRange());
    Range rows(used.GetRows());
    return static_cast<int>(rows.GetCount());
}

int CKqExcelOpr::GetColCount()
{
    Range used(m_sheet.GetUsedRange());
    Range columns(used.GetColumns());
    return static_cast<int>(columns.GetCount());
}

Range CKqExcelOpr::CellAt(int column, int row)
{
    COleVariant item;
    VARIANT answer = m_range.GetItem(IndexArg(row), IndexArg(column));
    item.Attach(answer);
    if (item.vt != VT_DISPATCH || item.pdispVal == nullptr)
        AfxThrowOleException(DISP_E_TYPEMISMATCH);
    Range cell(item.pdispVal);
    // The cell driver now owns the reference that the variant held.
    item.vt = VT_EMPTY;
    return cell;
}

void CKqExcelOpr::SetCell(int column, int row, const std::wstring& text)
{
    Range cell = CellAt(column, row);
    cell.SetNumberFormat(TextArg(kTextFormat));
    cell.SetValue2(TextArg(text.c_str()));
}

CString CKqExcelOpr::GetCell(int column, int row)
{
    Range cell = CellAt(column, row);
    COleVariant value;
    VARIANT answer = cell.GetValue2();
    value.Attach(answer);
    return CellText(value);
}

std::wstring CKqExcelOpr::GetText(const std::wstring& reference)
{
    const COleVariant cell = TextArg(reference.c_str());
    Range range(m_sheet.GetRange(cell, cell));
    COleVariant text;
    VARIANT answer = range.GetText();
    text.Attach(answer);
    if (text.vt != VT_BSTR || text.bstrVal == nullptr)
        return std::wstring();
    return std::wstring(text.bstrVal, SysStringLen(text.bstrVal));
}

void CKqExcelOpr::CloseExcel()
{
    m_app.Quit();
}

void CKqExcelOpr::ReleaseExcel()
{
    m_range.ReleaseDispatch();
    m_sheet.ReleaseDispatch();
    m_sheets.ReleaseDispatch();
    m_book.ReleaseDispatch();
    m_books.ReleaseDispatch();
    m_app.ReleaseDispatch();
}
