/*
 * Keeps cells sparsely in a map of rows, each a map of columns, so that rows come in ascending
 * order with negative heading rows first. Deleting a row's last cell removes the row too, which
 * keeps NextStoredRow from answering with an empty one.
 */
#include "UGMem.h"

const CUGCell* CUGMem::Find(int col, long row) const
{
    auto r = m_rows.find(row);
    if (r == m_rows.end())
        return nullptr;
    auto c = r->second.find(col);
    return c == r->second.end() ? nullptr : &c->second;
}

CUGCell& CUGMem::At(int col, long row)
{
    return m_rows[row][col];
}

void CUGMem::Set(int col, long row, const CUGCell& cell)
{
    m_rows[row][col] = cell;
}

BOOL CUGMem::Delete(int col, long row)
{
    auto r = m_rows.find(row);
    if (r == m_rows.end() || r->second.erase(col) == 0)
        return FALSE;
    if (r->second.empty())
        m_rows.erase(r);
    return TRUE;
}

void CUGMem::DeleteRange(int firstCol, int lastCol, long top, long bottom)
{
    for (auto r = m_rows.lower_bound(top); r != m_rows.end() && r->first <= bottom;)
    {
        auto& cols = r->second;
        cols.erase(cols.lower_bound(firstCol), cols.upper_bound(lastCol));
        r = cols.empty() ? m_rows.erase(r) : std::next(r);
    }
}

long CUGMem::CountCells() const
{
    long count = 0;
    for (const auto& [row, cols] : m_rows)
        count += static_cast<long>(cols.size());
    return count;
}

void CUGMem::ShiftCols(int col, int delta)
{
    for (auto& [row, cols] : m_rows)
    {
        // Cells leave the row before any return, so a shifted cell cannot meet one not yet moved.
        // merge keeps a cell already at a target column and the moved one is dropped, so a left
        // shift needs its target columns emptied first.
        std::map<int, CUGCell> moved;
        for (auto c = cols.lower_bound(col); c != cols.end(); c = cols.erase(c))
            moved.emplace(c->first + delta, std::move(c->second));
        cols.merge(moved);
    }
}

void CUGMem::PermuteRows(const std::vector<long>& order)
{
    std::map<long, std::map<int, CUGCell>> sorted;
    for (auto r = m_rows.begin(); r != m_rows.end() && r->first < 0;)
    {
        sorted.emplace(r->first, std::move(r->second));
        r = m_rows.erase(r);
    }
    // order[i] names the old row that ends at i: {2, 0, 1} brings row 2 to the top. Heading rows
    // were set aside unchanged above.
    for (size_t i = 0; i < order.size(); ++i)
    {
        auto r = m_rows.find(order[i]);
        if (r != m_rows.end())
            sorted.emplace(static_cast<long>(i), std::move(r->second));
    }
    // Cells beyond the sorted rows stay where they were.
    for (auto r = m_rows.lower_bound(static_cast<long>(order.size())); r != m_rows.end(); ++r)
        sorted.emplace(r->first, std::move(r->second));
    m_rows.swap(sorted);
}

long CUGMem::NextStoredRow(long row) const
{
    auto r = m_rows.lower_bound(row);
    // -1 cannot be mistaken for a heading row as long as the search starts at 0 or higher.
    return r == m_rows.end() ? -1 : r->first;
}
