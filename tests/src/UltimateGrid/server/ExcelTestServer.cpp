// The strict automation server of the Excel tests: a model of application, workbooks, sheets and cells,
// and thin COM objects over it. The COM objects never hold each other, only the model, so a reference
// that a client forgets to give back shows as a live object.
#include "ExcelTestServer.h"
#include "ExcelTestBook.h"

#include <set>

namespace
{
using namespace exceltest;

const CLSID kServerClsid = {0x5B0E6C71, 0x3D2A, 0x4F88, {0x9A, 0x41, 0xC6, 0xE2, 0xD7, 0xB0, 0x9F, 0x13}};

constexpr size_t kMaxSheetName = 31;
constexpr SCODE kExcelFailure = static_cast<SCODE>(0x800A03EC);

LONG liveObjects = 0;
LONG serverLocks = 0;
std::wstring callLog;
bool addAnswersNothing = false;

// ---- argument checking ----

// Why a call failed: a status alone, or Excel's way, a description.
struct Fault
{
    HRESULT status = S_OK;
    std::wstring description;
};

Fault Described(const std::wstring& description)
{
    return Fault{DISP_E_EXCEPTION, description};
}

// The positional arguments of one call, first parameter first.
class Args
{
public:
    Args(const DISPPARAMS& params, UINT positional, UINT* argErr) : m_argErr(argErr)
    {
        // IDispatch hands the arguments over last first; a put's value comes first of all.
        for (UINT i = 0; i < positional; ++i)
            m_list.push_back(&params.rgvarg[params.cArgs - 1 - i]);
    }
    size_t Count() const { return m_list.size(); }
    bool Missing(size_t i) const
    {
        return i >= m_list.size() || (m_list[i]->vt == VT_ERROR && m_list[i]->scode == DISP_E_PARAMNOTFOUND);
    }
    const VARIANT& operator[](size_t i) const { return *m_list[i]; }
    // S_OK when argument i is of one of the types (or left out, when optional).
    HRESULT Expect(size_t i, std::initializer_list<VARTYPE> types, bool optional) const
    {
        if (Missing(i))
            return optional ? S_OK : Fail(i, DISP_E_PARAMNOTOPTIONAL);
        for (VARTYPE type : types)
            if (m_list[i]->vt == type)
                return S_OK;
        return Fail(i, DISP_E_TYPEMISMATCH);
    }
    // S_OK when argument i is left out: the server has no use for a value there.
    HRESULT ExpectMissing(size_t i) const { return Missing(i) ? S_OK : Fail(i, DISP_E_TYPEMISMATCH); }
    long Integer(size_t i) const { return m_list[i]->vt == VT_I2 ? m_list[i]->iVal : m_list[i]->lVal; }
    std::wstring Text(size_t i) const
    {
        return m_list[i]->bstrVal != nullptr
                   ? std::wstring(m_list[i]->bstrVal, SysStringLen(m_list[i]->bstrVal))
                   : std::wstring();
    }

private:
    HRESULT Fail(size_t i, HRESULT status) const
    {
        if (m_argErr != nullptr)
            *m_argErr = static_cast<UINT>(m_list.size() - 1 - i);
        return status;
    }
    std::vector<const VARIANT*> m_list;
    UINT* m_argErr;
};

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

// ---- the COM objects ----

struct Member
{
    const wchar_t* name;
    WORD kinds; // DISPATCH_METHOD, DISPATCH_PROPERTYGET and/or DISPATCH_PROPERTYPUT
    UINT minArgs;
    UINT maxArgs; // positional arguments besides a put's value
};

// The common part of every object: reference counting, name lookup, and the strict checks of Invoke.
class Object : public IDispatch
{
public:
    Object(const wchar_t* className, std::shared_ptr<App> app) : m_app(std::move(app)), m_class(className)
    {
        ++liveObjects;
    }
    virtual ~Object() { --liveObjects; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch))
        {
            *ppv = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_refs); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = --m_refs;
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override
    {
        if (!IsEqualIID(riid, IID_NULL) || names == nullptr || ids == nullptr)
            return E_INVALIDARG;
        if (count != 1)
        {
            // Named arguments are not used by the library; refuse them all.
            for (UINT i = 0; i < count; ++i)
                ids[i] = DISPID_UNKNOWN;
            return DISP_E_UNKNOWNNAME;
        }
        const std::vector<Member>& members = Members();
        for (size_t i = 0; i < members.size(); ++i)
            if (SameName(members[i].name, names[0]))
            {
                ids[0] = static_cast<DISPID>(i + 1);
                return S_OK;
            }
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* excep, UINT* argErr) override
    {
        const std::vector<Member>& members = Members();
        if (!IsEqualIID(riid, IID_NULL) || params == nullptr)
            return E_INVALIDARG;
        if (id < 1 || static_cast<size_t>(id) > members.size())
            return DISP_E_MEMBERNOTFOUND;
        const Member& member = members[id - 1];
        // One invoke kind a call, and one that the member has.
        if ((flags != DISPATCH_METHOD && flags != DISPATCH_PROPERTYGET && flags != DISPATCH_PROPERTYPUT) ||
            (member.kinds & flags) == 0)
            return DISP_E_MEMBERNOTFOUND;
        const bool put = flags == DISPATCH_PROPERTYPUT;
        if (put ? (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
                : params->cNamedArgs != 0)
            return put ? DISP_E_PARAMNOTOPTIONAL : DISP_E_NONAMEDARGS;
        const UINT positional = params->cArgs - (put ? 1 : 0);
        if (params->cArgs < (put ? 1u : 0u) || positional < member.minArgs || positional > member.maxArgs)
            return DISP_E_BADPARAMCOUNT;
        if (flags == DISPATCH_PROPERTYGET && result == nullptr)
            return E_INVALIDARG;
        if (m_app->quit)
            return RPC_E_DISCONNECTED;
        const Args args(*params, positional, argErr);
        const VARIANT* value = put ? &params->rgvarg[0] : nullptr;
        VARIANT answer;
        VariantInit(&answer);
        const Fault fault = Call(id - 1, args, value, answer);
        if (fault.status != S_OK)
        {
            VariantClear(&answer);
            if (fault.status == DISP_E_EXCEPTION && excep != nullptr)
            {
                *excep = EXCEPINFO{};
                excep->bstrSource = SysAllocString(L"Excel");
                excep->bstrDescription = SysAllocString(fault.description.c_str());
                excep->scode = kExcelFailure;
            }
            return fault.status;
        }
        Log(member, args, value);
        if (result != nullptr)
            *result = answer;
        else
            VariantClear(&answer);
        return S_OK;
    }

protected:
    virtual const std::vector<Member>& Members() const = 0;
    // Runs member number index; answer receives the result.
    virtual Fault Call(int index, const Args& args, const VARIANT* value, VARIANT& answer) = 0;

    static void Answer(VARIANT& answer, IDispatch* object)
    {
        answer.vt = VT_DISPATCH;
        answer.pdispVal = object;
    }
    static void Answer(VARIANT& answer, long number)
    {
        answer.vt = VT_I4;
        answer.lVal = number;
    }
    static void Answer(VARIANT& answer, const std::wstring& text)
    {
        answer.vt = VT_BSTR;
        answer.bstrVal = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    }
    static Fault Status(HRESULT status) { return Fault{status, L""}; }

    std::shared_ptr<App> m_app;

private:
    void Log(const Member& member, const Args& args, const VARIANT* value) const
    {
        std::wstring line = std::wstring(m_class) + L"." + member.name;
        if (value != nullptr)
            line += L"=" + DescribeArg(*value);
        else if (member.maxArgs > 0)
        {
            line += L"(";
            for (size_t i = 0; i < args.Count(); ++i)
                line += (i > 0 ? L", " : L"") + DescribeArg(args[i]);
            line += L")";
        }
        callLog += line + L"\n";
    }

    const wchar_t* m_class;
    LONG m_refs = 1;
};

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

class BookObject final : public Object
{
public:
    BookObject(std::shared_ptr<App> app, std::shared_ptr<Book> book)
        : Object(L"Workbook", std::move(app)), m_book(std::move(book))
    {
    }

protected:
    enum
    {
        kWorksheets,
        kFileFormat,
        kSaveAs,
        kClose
    };
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {{L"Worksheets", DISPATCH_PROPERTYGET, 0, 0},
                                                    {L"FileFormat", DISPATCH_PROPERTYGET, 0, 0},
                                                    {L"SaveAs", DISPATCH_METHOD, 0, 12},
                                                    {L"Close", DISPATCH_METHOD, 0, 3}};
        return members;
    }

    Fault Call(int index, const Args& args, const VARIANT*, VARIANT& answer) override
    {
        if (!m_book->open)
            return Described(L"The workbook is closed.");
        switch (index)
        {
        case kWorksheets:
            Answer(answer, new SheetsObject(m_app, m_book));
            return {};
        case kFileFormat:
            Answer(answer, m_book->format);
            return {};
        case kSaveAs:
            return SaveAs(args);
        default:
            return Close(args);
        }
    }

private:
    // Filename, FileFormat, Password, WriteResPassword, ReadOnlyRecommended, CreateBackup, AccessMode,
    // ConflictResolution, AddToMru, TextCodepage, TextVisualLayout, Local.
    Fault SaveAs(const Args& args)
    {
        enum
        {
            kFilename,
            kFormat,
            kAccessMode = 6
        };
        HRESULT hr = args.Expect(kFilename, {VT_BSTR}, false);
        if (SUCCEEDED(hr))
            hr = args.Expect(kFormat, {VT_I4, VT_I2}, true);
        for (size_t i = kFormat + 1; SUCCEEDED(hr) && i < args.Count(); ++i)
            hr = i == kAccessMode ? args.Expect(i, {VT_I4, VT_I2}, true) : args.ExpectMissing(i);
        if (FAILED(hr))
            return Status(hr);
        if (!args.Missing(kAccessMode) && (args.Integer(kAccessMode) < 1 || args.Integer(kAccessMode) > 3))
            return Described(L"SaveAs method failed: bad access mode.");
        const long format = args.Missing(kFormat) ? m_book->format : args.Integer(kFormat);
        if (format != kFormatWorkbook && format != kFormatBinary)
            return Described(L"SaveAs method failed: unknown file format.");
        if (!SaveBookFile(args.Text(kFilename), *m_book, format))
            return Described(L"Cannot access '" + args.Text(kFilename) + L"'.");
        return {};
    }

    Fault Close(const Args& args)
    {
        HRESULT hr = args.Expect(0, {VT_BOOL, VT_I2, VT_I4}, true);
        if (SUCCEEDED(hr))
            hr = args.ExpectMissing(1);
        if (SUCCEEDED(hr))
            hr = args.ExpectMissing(2);
        if (FAILED(hr))
            return Status(hr);
        if (!args.Missing(0) && args.Integer(0) != 0)
            return Described(L"The test server closes workbooks without saving only.");
        m_book->open = false;
        auto& books = m_app->books;
        for (auto it = books.begin(); it != books.end(); ++it)
            if (*it == m_book)
            {
                books.erase(it);
                break;
            }
        return {};
    }

    std::shared_ptr<Book> m_book;
};

class BooksObject final : public Object
{
public:
    explicit BooksObject(std::shared_ptr<App> app) : Object(L"Workbooks", std::move(app)) {}

protected:
    enum
    {
        kAdd,
        kClose
    };
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {{L"Add", DISPATCH_METHOD, 0, 1},
                                                    {L"Close", DISPATCH_METHOD, 0, 0}};
        return members;
    }

    Fault Call(int index, const Args& args, const VARIANT*, VARIANT& answer) override
    {
        if (index == kClose)
        {
            for (const auto& book : m_app->books)
                book->open = false;
            m_app->books.clear();
            return {};
        }
        const HRESULT hr = args.Expect(0, {VT_BSTR}, true);
        if (FAILED(hr))
            return Status(hr);
        auto book = std::make_shared<Book>();
        if (args.Missing(0))
            book->sheets.push_back(std::make_shared<Sheet>(Sheet{L"Sheet1", {}}));
        else if (!LoadBook(args.Text(0), *book))
            return Described(L"Cannot open the template '" + args.Text(0) + L"'.");
        if (addAnswersNothing)
            return {};
        m_app->books.push_back(book);
        Answer(answer, new BookObject(m_app, book));
        return {};
    }
};

class AppObject final : public Object
{
public:
    AppObject() : Object(L"Application", std::make_shared<App>()) {}

protected:
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {{L"Workbooks", DISPATCH_PROPERTYGET, 0, 0},
                                                    {L"Quit", DISPATCH_METHOD, 0, 0}};
        return members;
    }

    Fault Call(int index, const Args&, const VARIANT*, VARIANT& answer) override
    {
        if (index == 0)
            Answer(answer, new BooksObject(m_app));
        else
            m_app->quit = true;
        return {};
    }
};

class Factory final : public IClassFactory
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory))
        {
            *ppv = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++serverLocks); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--serverLocks); }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        *ppv = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        auto* app = new AppObject();
        const HRESULT hr = app->QueryInterface(riid, ppv);
        app->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        serverLocks += lock ? 1 : -1;
        return S_OK;
    }
};

Factory factory;
} // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualCLSID(clsid, kServerClsid))
        return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(riid, ppv);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return liveObjects == 0 && serverLocks == 0 ? S_OK : S_FALSE;
}

LONG ExcelTestLiveObjects()
{
    return liveObjects;
}

const wchar_t* ExcelTestCallLog()
{
    return callLog.c_str();
}

void ExcelTestResetLog()
{
    callLog.clear();
}

void ExcelTestAddAnswersNothing(BOOL on)
{
    addAnswersNothing = on != FALSE;
}
