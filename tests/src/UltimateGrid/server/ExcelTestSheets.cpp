#include "ExcelTestSheets.h"
#include "ExcelTestObject.h"

#include <set>

namespace
{
using namespace exceltest;

constexpr size_t kMaxSheetName = 31;

class SheetObject;
// The sheet objects alive, so that a sheet handed back as an argument can be recognised.
std::set<SheetObject*> liveSheets;

class RangeObject final : public Object
{
public:
    enum class Kind
    {
        cells,
        rows,
        columns
    };
    RangeObject(std::shared_ptr<App> app, std::shared_ptr<Sheet> sheet, Area area, Kind kind)
        : Object(L"Range", std::move(app)), m_sheet(std::move(sheet)), m_area(area), m_kind(kind)
    {
    }

protected:
    enum
    {
        kItem,
        kRows,
        kColumns,
        kCount,
        kText,
        kValue2,
        kNumberFormat
    };
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {
            {L"Item", DISPATCH_PROPERTYGET, 1, 2},
            {L"Rows", DISPATCH_PROPERTYGET, 0, 0},
            {L"Columns", DISPATCH_PROPERTYGET, 0, 0},
            {L"Count", DISPATCH_PROPERTYGET, 0, 0},
            {L"Text", DISPATCH_PROPERTYGET, 0, 0},
            {L"Value2", DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, 0, 0},
            {L"NumberFormat", DISPATCH_PROPERTYPUT, 0, 0}};
        return members;
    }

    Fault Call(int index, const Args& args, const VARIANT* value, VARIANT& answer) override
    {
        switch (index)
        {
        case kItem:
            return Item(args, answer);
        case kRows:
        case kColumns:
            Answer(answer,
                   new RangeObject(m_app, m_sheet, m_area, index == kRows ? Kind::rows : Kind::columns));
            return {};
        case kCount:
            return Count(answer);
        case kText:
        {
            const auto found = m_sheet->cells.find({m_area.top, m_area.left});
            Answer(answer, found != m_sheet->cells.end() ? DisplayText(found->second) : std::wstring());
            return {};
        }
        case kValue2:
            return value != nullptr ? PutValue(*value) : GetValue(answer);
        default:
            return PutFormat(*value);
        }
    }

private:
    Fault Item(const Args& args, VARIANT& answer)
    {
        HRESULT hr = args.Expect(0, {VT_I4, VT_I2}, false);
        if (SUCCEEDED(hr))
            hr = args.Expect(1, {VT_I4, VT_I2}, true);
        if (FAILED(hr))
            return Status(hr);
        long row = args.Integer(0);
        long column = 1;
        if (!args.Missing(1))
            column = args.Integer(1);
        else
        {
            // One index counts the cells across the rows.
            const long n = row - 1;
            row = n / m_area.Columns() + 1;
            column = n % m_area.Columns() + 1;
        }
        const long sheetRow = m_area.top + row - 1;
        const long sheetColumn = m_area.left + column - 1;
        if (row < 1 || column < 1 || sheetRow > kMaxRows || sheetColumn > kMaxColumns)
            return Described(L"The cell lies outside the sheet.");
        Answer(answer, new RangeObject(m_app, m_sheet, Area{sheetRow, sheetColumn, sheetRow, sheetColumn},
                                       Kind::cells));
        return {};
    }

    Fault Count(VARIANT& answer)
    {
        const long long count = m_kind == Kind::rows ? m_area.Rows()
                                : m_kind == Kind::columns
                                    ? m_area.Columns()
                                    : static_cast<long long>(m_area.Rows()) * m_area.Columns();
        if (count > LONG_MAX)
            return Status(DISP_E_OVERFLOW);
        Answer(answer, static_cast<long>(count));
        return {};
    }

    Fault GetValue(VARIANT& answer)
    {
        if (!m_area.OneCell())
            return Described(L"The test server reads one cell at a time.");
        const auto found = m_sheet->cells.find({m_area.top, m_area.left});
        if (found == m_sheet->cells.end())
            return {};
        const Cell& cell = found->second;
        answer.vt = cell.type;
        switch (cell.type)
        {
        case VT_BSTR:
            Answer(answer, cell.text);
            break;
        case VT_R8:
            answer.dblVal = cell.number;
            break;
        case VT_DATE:
            answer.date = cell.number;
            break;
        case VT_INT:
            answer.intVal = static_cast<INT>(cell.number);
            break;
        case VT_I4:
            answer.lVal = static_cast<LONG>(cell.number);
            break;
        case VT_ERROR:
            answer.scode = static_cast<SCODE>(static_cast<long long>(cell.number));
            break;
        case VT_BOOL:
            answer.boolVal = cell.number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        default:
            break;
        }
        return {};
    }

    Fault PutValue(const VARIANT& value)
    {
        if (!m_area.OneCell())
            return Described(L"The test server writes one cell at a time.");
        Cell& cell = m_sheet->cells[{m_area.top, m_area.left}];
        switch (value.vt)
        {
        case VT_BSTR:
        {
            const std::wstring text(value.bstrVal != nullptr ? value.bstrVal : L"");
            wchar_t* end = nullptr;
            const double number = std::wcstod(text.c_str(), &end);
            // As Excel does: text that reads as a number becomes one, unless the cell is formatted as text.
            if (cell.format != L"@" && !text.empty() && end != nullptr && *end == L'\0')
            {
                cell.type = VT_R8;
                cell.number = number;
                cell.text.clear();
            }
            else
            {
                cell.type = text.empty() ? VT_EMPTY : VT_BSTR;
                cell.text = text;
            }
            return {};
        }
        case VT_R8:
            cell.type = VT_R8;
            cell.number = value.dblVal;
            return {};
        case VT_EMPTY:
            cell.type = VT_EMPTY;
            return {};
        default:
            return Status(DISP_E_TYPEMISMATCH);
        }
    }

    Fault PutFormat(const VARIANT& value)
    {
        if (value.vt != VT_BSTR)
            return Status(DISP_E_TYPEMISMATCH);
        if (!m_area.OneCell())
            return Described(L"The test server formats one cell at a time.");
        m_sheet->cells[{m_area.top, m_area.left}].format = value.bstrVal != nullptr ? value.bstrVal : L"";
        return {};
    }

    std::shared_ptr<Sheet> m_sheet;
    Area m_area;
    Kind m_kind;
};

class SheetObject final : public Object
{
public:
    SheetObject(std::shared_ptr<App> app, std::shared_ptr<Book> book, std::shared_ptr<Sheet> sheet)
        : Object(L"Worksheet", std::move(app)), m_book(std::move(book)), m_sheet(std::move(sheet))
    {
        liveSheets.insert(this);
    }
    ~SheetObject() override { liveSheets.erase(this); }
    const std::shared_ptr<Sheet>& Data() const { return m_sheet; }
    const std::shared_ptr<Book>& BookData() const { return m_book; }

protected:
    enum
    {
        kName,
        kCells,
        kRange,
        kUsedRange
    };
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {
            {L"Name", DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, 0, 0},
            {L"Cells", DISPATCH_PROPERTYGET, 0, 0},
            {L"Range", DISPATCH_PROPERTYGET, 1, 2},
            {L"UsedRange", DISPATCH_PROPERTYGET, 0, 0}};
        return members;
    }

    Fault Call(int index, const Args& args, const VARIANT* value, VARIANT& answer) override
    {
        if (!m_book->open)
            return Described(L"The workbook of this sheet is closed.");
        switch (index)
        {
        case kName:
            if (value == nullptr)
            {
                Answer(answer, m_sheet->name);
                return {};
            }
            return Rename(*value);
        case kCells:
            Answer(answer, NewRange(Area{1, 1, kMaxRows, kMaxColumns}));
            return {};
        case kRange:
            return RangeOf(args, answer);
        default:
            Answer(answer, NewRange(UsedArea()));
            return {};
        }
    }

private:
    IDispatch* NewRange(const Area& area) const
    {
        return new RangeObject(m_app, m_sheet, area, RangeObject::Kind::cells);
    }

    Fault Rename(const VARIANT& value)
    {
        if (value.vt != VT_BSTR)
            return Status(DISP_E_TYPEMISMATCH);
        const std::wstring name(value.bstrVal != nullptr ? value.bstrVal : L"");
        if (name.empty() || name.size() > kMaxSheetName)
            return Described(L"A sheet name has 1 to 31 characters.");
        for (const auto& other : m_book->sheets)
            if (other != m_sheet && SameName(other->name, name))
                return Described(L"That name is already taken. Try a different one.");
        m_sheet->name = name;
        return {};
    }

    Fault RangeOf(const Args& args, VARIANT& answer)
    {
        HRESULT hr = args.Expect(0, {VT_BSTR}, false);
        if (SUCCEEDED(hr))
            hr = args.Expect(1, {VT_BSTR}, true);
        if (FAILED(hr))
            return Status(hr);
        Area first, second;
        if (!ParseAreaReference(args.Text(0), first))
            return Described(L"Method 'Range' failed: bad reference.");
        second = first;
        if (!args.Missing(1) && !ParseAreaReference(args.Text(1), second))
            return Described(L"Method 'Range' failed: bad reference.");
        Answer(answer,
               NewRange(Area{std::min(first.top, second.top), std::min(first.left, second.left),
                             std::max(first.bottom, second.bottom), std::max(first.right, second.right)}));
        return {};
    }

    // The smallest area around every cell with a value or a format; A1 on an empty sheet.
    Area UsedArea() const
    {
        bool any = false;
        Area area{1, 1, 1, 1};
        for (const auto& [at, cell] : m_sheet->cells)
        {
            if (cell.type == VT_EMPTY && cell.format.empty())
                continue;
            if (!any)
                area = {at.first, at.second, at.first, at.second};
            any = true;
            area = {std::min(area.top, at.first), std::min(area.left, at.second),
                    std::max(area.bottom, at.first), std::max(area.right, at.second)};
        }
        return area;
    }

    std::shared_ptr<Book> m_book;
    std::shared_ptr<Sheet> m_sheet;
};

class SheetsObject final : public Object
{
public:
    SheetsObject(std::shared_ptr<App> app, std::shared_ptr<Book> book)
        : Object(L"Worksheets", std::move(app)), m_book(std::move(book))
    {
    }

protected:
    enum
    {
        kCount,
        kItem,
        kAdd
    };
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {{L"Count", DISPATCH_PROPERTYGET, 0, 0},
                                                    {L"Item", DISPATCH_PROPERTYGET, 1, 1},
                                                    {L"Add", DISPATCH_METHOD, 0, 4}};
        return members;
    }

    Fault Call(int index, const Args& args, const VARIANT*, VARIANT& answer) override
    {
        if (!m_book->open)
            return Described(L"The workbook is closed.");
        switch (index)
        {
        case kCount:
            Answer(answer, static_cast<long>(m_book->sheets.size()));
            return {};
        case kItem:
            return Item(args, answer);
        default:
            return Add(args, answer);
        }
    }

private:
    Fault Item(const Args& args, VARIANT& answer)
    {
        const HRESULT hr = args.Expect(0, {VT_I4, VT_I2, VT_BSTR}, false);
        if (FAILED(hr))
            return Status(hr);
        if (args[0].vt == VT_BSTR)
        {
            for (const auto& sheet : m_book->sheets)
                if (SameName(sheet->name, args.Text(0)))
                {
                    Answer(answer, new SheetObject(m_app, m_book, sheet));
                    return {};
                }
            return Status(DISP_E_BADINDEX);
        }
        const long number = args.Integer(0);
        if (number < 1 || static_cast<size_t>(number) > m_book->sheets.size())
            return Status(DISP_E_BADINDEX);
        Answer(answer, new SheetObject(m_app, m_book, m_book->sheets[number - 1]));
        return {};
    }

    // The position (0-based) of the sheet that a Before or After argument names; -1 for none.
    long PositionOf(const VARIANT& v) const
    {
        auto* sheet = static_cast<SheetObject*>(static_cast<Object*>(v.pdispVal));
        if (v.pdispVal == nullptr || liveSheets.count(sheet) == 0 || sheet->BookData() != m_book)
            return -1;
        for (size_t i = 0; i < m_book->sheets.size(); ++i)
            if (m_book->sheets[i] == sheet->Data())
                return static_cast<long>(i);
        return -1;
    }

    Fault Add(const Args& args, VARIANT& answer)
    {
        HRESULT hr = args.Expect(0, {VT_DISPATCH}, true);
        if (SUCCEEDED(hr))
            hr = args.Expect(1, {VT_DISPATCH}, true);
        if (SUCCEEDED(hr))
            hr = args.ExpectMissing(2);
        if (SUCCEEDED(hr))
            hr = args.ExpectMissing(3);
        if (FAILED(hr))
            return Status(hr);
        if (!args.Missing(0) && !args.Missing(1))
            return Described(L"Give Before or After, not both.");
        long at = 0;
        if (!args.Missing(0) || !args.Missing(1))
        {
            const bool after = !args.Missing(1);
            const long position = PositionOf(args[after ? 1 : 0]);
            if (position < 0)
                return Described(L"The sheet to place the new one beside is not in this workbook.");
            at = position + (after ? 1 : 0);
        }
        auto sheet = std::make_shared<Sheet>();
        for (int n = 1; sheet->name.empty(); ++n)
        {
            const std::wstring name = L"Sheet" + std::to_wstring(n);
            bool taken = false;
            for (const auto& other : m_book->sheets)
                taken = taken || SameName(other->name, name);
            if (!taken)
                sheet->name = name;
        }
        m_book->sheets.insert(m_book->sheets.begin() + at, sheet);
        Answer(answer, new SheetObject(m_app, m_book, sheet));
        return {};
    }

    std::shared_ptr<Book> m_book;
};
} // namespace

namespace exceltest
{
IDispatch* NewSheetsObject(std::shared_ptr<App> app, std::shared_ptr<Book> book)
{
    return new SheetsObject(std::move(app), std::move(book));
}
} // namespace exceltest
