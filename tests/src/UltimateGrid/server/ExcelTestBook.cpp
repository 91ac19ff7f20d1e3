// The model of the Excel test server and its workbook files.
#include "ExcelTestBook.h"

#include <cwchar>
#include <cwctype>
#include <fstream>
#include <sstream>

namespace exceltest
{
// The lengths must match before the contents count, because _wcsicmp stops at the first null
// character and would call two strings equal that differ only after it.
bool SameName(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && _wcsicmp(a.c_str(), b.c_str()) == 0;
}

namespace
{
// "B12" as (row 12, column 2); false for anything else.
bool ParseCellReference(const std::wstring& text, long& row, long& column)
{
    size_t i = 0;
    column = 0;
    // Letters are read as a number in base 26 with A as 1, so "B" gives 2 and "AA" gives 1 * 26 +
    // 1 = 27. The loop stops once the column is past kMaxColumns, which keeps a long run of
    // letters from overflowing.
    while (i < text.size() && iswalpha(text[i]) && column <= kMaxColumns)
        column = column * 26 + (towupper(text[i++]) - L'A' + 1);
    row = 0;
    const size_t digits = i;
    // The same guard bounds the row: reading stops as soon as the value passes kMaxRows.
    while (i < text.size() && iswdigit(text[i]) && row <= kMaxRows)
        row = row * 10 + (text[i++] - L'0');
    // There must be at least one letter and one digit with nothing after them, so "B", "12" and
    // "B12x" all fail, and so does "B0", as rows count from 1.
    return digits > 0 && i > digits && i == text.size() && column >= 1 && column <= kMaxColumns && row >= 1 &&
           row <= kMaxRows;
}

} // namespace

bool ParseAreaReference(const std::wstring& text, Area& area)
{
    // Only the first colon splits the text. In "A1:B2:C3" the second half is "B2:C3", which is not
    // a cell reference, so the whole is refused. The area is written only on success.
    const size_t colon = text.find(L':');
    long r1, c1, r2, c2;
    if (colon == std::wstring::npos)
    {
        if (!ParseCellReference(text, r1, c1))
            return false;
        area = {r1, c1, r1, c1};
        return true;
    }
    if (!ParseCellReference(text.substr(0, colon), r1, c1) ||
        !ParseCellReference(text.substr(colon + 1), r2, c2))
        return false;
    // The corners may come in either order: "C1:A3" becomes top 1, left 1, bottom 3, right 3, so
    // Rows and Columns stay positive.
    area = {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
    return true;
}

std::wstring NumberText(double value)
{
    wchar_t buffer[64];
    // Fifteen significant digits hide the rounding noise of a double: 0.1 + 0.2 shows as 0.3.
    swprintf(buffer, 64, L"%.15g", value);
    return buffer;
}

// What a cell shows (General format, or the text format "@").
std::wstring DisplayText(const Cell& cell)
{
    switch (cell.type)
    {
    case VT_BSTR:
        return cell.text;
    case VT_R8:
    case VT_DATE:
        return NumberText(cell.number);
    case VT_INT:
    case VT_I4:
        // The cast picks the integer overload of to_wstring; a double would come out as
        // "3.000000".
        return std::to_wstring(static_cast<long long>(cell.number));
    case VT_BOOL:
        return cell.number != 0 ? L"TRUE" : L"FALSE";
    // Empty cells and error cells both show nothing.
    default:
        return L"";
    }
}

namespace
{
std::string ToUtf8(const std::wstring& text)
{
    // The first call only measures. The length is passed explicitly, so no terminator is counted
    // or written.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::wstring FromUtf8(const std::string& bytes)
{
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

// A line with n tabs gives n + 1 fields, empty ones included. Even an empty line gives one field,
// so LoadBook may read f[0] unchecked.
std::vector<std::wstring> SplitTabs(const std::wstring& line)
{
    std::vector<std::wstring> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find(L'\t', start)) != std::wstring::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// LoadBook looks a type up by its letter and SaveBookFile searches for the letter by type, so this
// one table keeps both directions in step.
const std::map<wchar_t, VARTYPE> kCellTypes = {{L's', VT_BSTR}, {L'n', VT_R8},   {L'i', VT_INT},
                                               {L'l', VT_I4},   {L'd', VT_DATE}, {L'b', VT_BOOL},
                                               {L'e', VT_ERROR}};

} // namespace

// Reads line by line into the book, which may be partly filled when the result is false. Blank
// lines are skipped, any other unknown line rejects the file, and so does the lack of a sheet.
bool LoadBook(const std::wstring& path, Book& book)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        return false;
    std::string line;
    while (std::getline(file, line))
    {
        // The file is opened in binary mode, so the carriage return of a Windows line end is still
        // there and would stick to the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::wstring> f = SplitTabs(FromUtf8(line));
        if (f[0] == L"format" && f.size() == 2)
            book.format = std::wcstol(f[1].c_str(), nullptr, 10);
        else if (f[0] == L"sheet" && f.size() == 2)
            book.sheets.push_back(std::make_shared<Sheet>(Sheet{f[1], {}}));
        else if (f[0] == L"cell" && (f.size() == 5 || f.size() == 6) && !book.sheets.empty() &&
                 f[3].size() == 1 && kCellTypes.count(f[3][0]))
        {
            Cell cell;
            cell.type = kCellTypes.at(f[3][0]);
            if (cell.type == VT_BSTR)
                cell.text = f[4];
            else
                cell.number = std::wcstod(f[4].c_str(), nullptr);
            if (f.size() == 6)
                cell.format = f[5];
            const long row = std::wcstol(f[1].c_str(), nullptr, 10);
            const long column = std::wcstol(f[2].c_str(), nullptr, 10);
            // A cell belongs to the latest sheet line above it, which is why a cell line before
            // the first sheet is refused. A repeated position replaces the earlier cell.
            book.sheets.back()->cells[{row, column}] = cell;
        }
        else if (!line.empty())
            return false;
    }
    return !book.sheets.empty();
}

// The format written is the parameter, not the book's own field, and the book stays unchanged. The
// whole text is built in memory before the file is opened and truncated.
bool SaveBookFile(const std::wstring& path, const Book& book, long format)
{
    std::wostringstream out;
    out << L"format\t" << format << L"\n";
    for (const auto& sheet : book.sheets)
    {
        out << L"sheet\t" << sheet->name << L"\n";
        for (const auto& [at, cell] : sheet->cells)
        {
            if (cell.type == VT_EMPTY && cell.format.empty())
                continue;
            wchar_t code = L's';
            for (const auto& [letter, type] : kCellTypes)
                if (type == cell.type)
                    code = letter;
            wchar_t number[64];
            // Seventeen significant digits bring the same double back on loading; the fifteen of
            // NumberText would not always do so.
            swprintf(number, 64, L"%.17g", cell.number);
            out << L"cell\t" << at.first << L"\t" << at.second << L"\t" << code << L"\t"
                << (cell.type == VT_BSTR ? cell.text : std::wstring(number));
            if (!cell.format.empty())
                out << L"\t" << cell.format;
            out << L"\n";
        }
    }
    std::ofstream file(path.c_str(), std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << ToUtf8(out.str());
    // The flush forces buffered bytes out, so a failed write shows in the result instead of being
    // lost in the destructor.
    return static_cast<bool>(file.flush());
}
} // namespace exceltest
