#include "UGGridInfo.h"

#include "UGSort.h"

#include <algorithm>
#include <cwctype>
#include <numeric>
#include <string>

namespace
{
constexpr int kDefaultColWidth = 75;
constexpr int kDefaultRowHeight = 20;
constexpr int kDefaultSideHeadingWidth = 30;

std::wstring Folded(LPCTSTR text, bool ignoreCase)
{
    std::wstring s = text ? text : L"";
    if (ignoreCase)
        std::transform(s.begin(), s.end(), s.begin(), [](wchar_t c) { return std::towlower(c); });
    return s;
}

bool Overlaps(const RECT& a, const RECT& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
} // namespace

CUGGridInfo::CUGGridInfo()
{
    m_cols.SetDefaultSize(kDefaultColWidth);
    m_rows.SetDefaultSize(kDefaultRowHeight);
    m_thRows.SetDefaultSize(kDefaultRowHeight);
    m_thRows.SetCount(1);
    m_shCols.SetDefaultSize(kDefaultSideHeadingWidth);
    m_shCols.SetCount(1);
    m_gridDefault.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    m_gridDefault.SetBackColor(GetSysColor(COLOR_WINDOW));
    m_gridDefault.SetHTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_gridDefault.SetHBackColor(GetSysColor(COLOR_HIGHLIGHT));
    m_gridDefault.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    m_gridDefault.SetBorder(UG_BDR_RTHIN | UG_BDR_BTHIN);
    m_hdgDefault.CopyInfoFrom(&m_gridDefault);
    m_hdgDefault.SetBackColor(GetSysColor(COLOR_BTNFACE));
    m_hdgDefault.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    m_hdgDefault.SetHBackColor(GetSysColor(COLOR_BTNSHADOW));
    m_hdgDefault.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    m_hdgDefault.SetBorder(UG_BDR_RAISED);
}

int CUGGridInfo::SetNumberCols(int count)
{
    if (count < 0)
        return UG_ERROR;
    const int old = GetNumberCols();
    m_cols.SetCount(count);
    m_colInfo.resize(count);
    for (int p = old; p < count; ++p)
        m_colInfo[p] = ColInfo{p, CUGCell()};
    m_multiSelect.SetLastCol(count - 1);
    return UG_SUCCESS;
}

int CUGGridInfo::SetNumberRows(long count)
{
    if (count < 0)
        return UG_ERROR;
    m_rows.SetCount(count);
    return UG_SUCCESS;
}

int CUGGridInfo::GetColTranslation(int col) const
{
    return col >= 0 && col < GetNumberCols() ? m_colInfo[col].translation : col;
}

int CUGGridInfo::SetColTranslation(int col, int translation)
{
    if (col < 0 || col >= GetNumberCols() || translation < 0)
        return UG_ERROR;
    m_colInfo[col].translation = translation;
    return UG_SUCCESS;
}

int CUGGridInfo::MoveColPosition(int from, int to, BOOL insertBefore)
{
    const int count = GetNumberCols();
    if (from < 0 || from >= count || to < 0 || to > (insertBefore ? count : count - 1))
        return UG_ERROR;
    // The index that the moved position takes once it is out of the list.
    int target = insertBefore ? to : to + 1;
    if (from < target)
        --target;
    if (target == from)
        return UG_SUCCESS;
    m_cols.Move(from, target);
    ColInfo moved = std::move(m_colInfo[from]);
    m_colInfo.erase(m_colInfo.begin() + from);
    m_colInfo.insert(m_colInfo.begin() + target, std::move(moved));
    return UG_SUCCESS;
}

int CUGGridInfo::InsertCol(int col)
{
    const int count = GetNumberCols();
    if (col < 0 || col > count)
        return UG_ERROR;
    int data = col < count ? m_colInfo[col].translation : 0;
    if (col == count)
        for (const ColInfo& info : m_colInfo)
            data = std::max(data, info.translation + 1);
    m_data.ShiftCols(data, 1);
    for (ColInfo& info : m_colInfo)
        info.translation += info.translation >= data ? 1 : 0;
    m_cols.Insert(col);
    m_colInfo.insert(m_colInfo.begin() + col, ColInfo{data, CUGCell()});
    m_multiSelect.SetLastCol(count);
    return UG_SUCCESS;
}

int CUGGridInfo::DeleteCol(int col)
{
    const int count = GetNumberCols();
    if (col < 0 || col >= count)
        return UG_ERROR;
    const int data = m_colInfo[col].translation;
    m_data.DeleteRange(data, data, LONG_MIN, LONG_MAX);
    m_data.ShiftCols(data + 1, -1);
    m_cols.Remove(col);
    m_colInfo.erase(m_colInfo.begin() + col);
    for (ColInfo& info : m_colInfo)
        info.translation -= info.translation > data ? 1 : 0;
    m_multiSelect.SetLastCol(count - 2);
    return UG_SUCCESS;
}

BOOL CUGGridInfo::IsValidCell(int col, long row) const
{
    const bool colOk = col >= -m_shCols.GetCount() && col < GetNumberCols();
    const bool rowOk = row >= -m_thRows.GetCount() && row < GetNumberRows();
    return colOk && rowOk;
}

int CUGGridInfo::GetCell(int col, long row, CUGCell* cell) const
{
    if (!cell || !IsValidCell(col, row))
        return UG_ERROR;
    if (IsHeading(col, row))
        cell->CopyInfoFrom(&m_hdgDefault);
    else
    {
        cell->CopyInfoFrom(&m_gridDefault);
        cell->AddInfoFrom(&m_colInfo[col].defaults);
    }
    cell->AddInfoFrom(m_data.Find(GetColTranslation(col), row));
    return UG_SUCCESS;
}

int CUGGridInfo::SetCell(int col, long row, const CUGCell* cell)
{
    if (!cell || !IsValidCell(col, row))
        return UG_ERROR;
    m_data.Set(GetColTranslation(col), row, *cell);
    return UG_SUCCESS;
}

CUGCell* CUGGridInfo::EditCell(int col, long row)
{
    return IsValidCell(col, row) ? &m_data.At(GetColTranslation(col), row) : nullptr;
}

int CUGGridInfo::DeleteCell(int col, long row)
{
    if (!IsValidCell(col, row))
        return UG_ERROR;
    m_data.Delete(GetColTranslation(col), row);
    return UG_SUCCESS;
}

int CUGGridInfo::ResetCells(long startRow, long endRow, int startCol, int endCol)
{
    if (startRow > endRow)
        std::swap(startRow, endRow);
    if (startCol > endCol)
        std::swap(startCol, endCol);
    startCol = std::max(startCol, 0);
    endCol = std::min(endCol, GetNumberCols() - 1);
    for (int col = startCol; col <= endCol; ++col)
    {
        const int data = GetColTranslation(col);
        m_data.DeleteRange(data, data, startRow, endRow);
    }
    return UG_SUCCESS;
}

int CUGGridInfo::GetColDefault(int col, CUGCell* cell) const
{
    if (!cell || col < 0 || col >= GetNumberCols())
        return UG_ERROR;
    cell->CopyInfoFrom(&m_gridDefault);
    cell->AddInfoFrom(&m_colInfo[col].defaults);
    return UG_SUCCESS;
}

int CUGGridInfo::SetColDefault(int col, const CUGCell* cell)
{
    if (!cell || col < 0 || col >= GetNumberCols())
        return UG_ERROR;
    m_colInfo[col].defaults.CopyInfoFrom(cell);
    return UG_SUCCESS;
}

int CUGGridInfo::SortBy(const int* cols, int count, int flags, const SortEvaluate& evaluate)
{
    if (!cols || count <= 0 || !evaluate)
        return UG_ERROR;
    for (int i = 0; i < count; ++i)
        if (cols[i] < 0 || cols[i] >= GetNumberCols())
            return UG_ERROR;
    std::vector<long> order(GetNumberRows());
    std::iota(order.begin(), order.end(), 0L);
    CUGCell first, second;
    UGMergeSortRows(order,
                    [&](long a, long b)
                    {
                        for (int i = 0; i < count; ++i)
                        {
                            GetCell(cols[i], a, &first);
                            GetCell(cols[i], b, &second);
                            if (const int result = evaluate(&first, &second, flags))
                                return result;
                        }
                        return 0;
                    });
    m_data.PermuteRows(order);
    m_lastSortCol = cols[0];
    return UG_SUCCESS;
}

int CUGGridInfo::Find(LPCTSTR text, int* col, long* row, long flags) const
{
    if (!text || !col || !row)
        return UG_ERROR;
    const bool up = flags & UG_FIND_UP, all = flags & UG_FIND_ALLCOLUMNS;
    const bool partial = flags & UG_FIND_PARTIAL, ignoreCase = flags & UG_FIND_CASEINSENSITIVE;
    const std::wstring wanted = Folded(text, ignoreCase);
    const int cols = GetNumberCols();
    if (!all && (*col < 0 || *col >= cols))
        return UG_ERROR;
    auto matches = [&](int c, long r)
    {
        CUGCell cell;
        GetCell(c, r, &cell);
        const std::wstring have = Folded(cell.GetText(), ignoreCase);
        return partial ? have.find(wanted) != std::wstring::npos : have == wanted;
    };
    // Only rows with stored cells can hold text, so the walk visits those.
    std::vector<long> rows;
    for (long r = m_data.NextStoredRow(0); r >= 0 && r < GetNumberRows(); r = m_data.NextStoredRow(r + 1))
        rows.push_back(r);
    if (up)
        std::reverse(rows.begin(), rows.end());
    const int step = up ? -1 : 1;
    for (long r : rows)
    {
        if (up ? r > *row : r < *row)
            continue;
        int c = all ? (up ? cols - 1 : 0) : *col;
        if (r == *row)
            c = all ? *col + step : (up ? cols : -1);
        for (; c >= 0 && c < cols; c = all ? c + step : -1)
            if (matches(c, r))
            {
                *col = c;
                *row = r;
                return UG_SUCCESS;
            }
    }
    return UG_ERROR;
}

int CUGGridInfo::JoinCells(int startCol, long startRow, int endCol, long endRow)
{
    if (startCol > endCol)
        std::swap(startCol, endCol);
    if (startRow > endRow)
        std::swap(startRow, endRow);
    if (startCol < 0 || startRow < 0 || endCol >= GetNumberCols() || endRow >= GetNumberRows())
        return UG_ERROR;
    const RECT join{startCol, startRow, endCol, endRow};
    std::erase_if(m_joins, [&](const RECT& r) { return Overlaps(r, join); });
    m_joins.push_back(join);
    return UG_SUCCESS;
}

int CUGGridInfo::UnJoinCells(int col, long row)
{
    const auto before = m_joins.size();
    std::erase_if(m_joins, [&](const RECT& r) { return Overlaps(r, RECT{col, row, col, row}); });
    return m_joins.size() < before ? UG_SUCCESS : UG_ERROR;
}

BOOL CUGGridInfo::GetJoinRange(int* col, long* row, int* endCol, long* endRow) const
{
    for (const RECT& r : m_joins)
        if (Overlaps(r, RECT{*col, *row, *col, *row}))
        {
            *col = r.left;
            *row = r.top;
            *endCol = r.right;
            *endRow = r.bottom;
            return TRUE;
        }
    *endCol = *col;
    *endRow = *row;
    return FALSE;
}
