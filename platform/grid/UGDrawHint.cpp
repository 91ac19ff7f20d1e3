#include "UGDrawHint.h"

#include <algorithm>

void CUGDrawHint::AddHint(int startCol, long startRow, int endCol, long endRow)
{
    m_ranges.push_back({std::min(startCol, endCol), std::min(startRow, endRow), std::max(startCol, endCol),
                        std::max(startRow, endRow)});
}

void CUGDrawHint::ClearHints()
{
    m_ranges.clear();
}

BOOL CUGDrawHint::GetTotalRange(int* startCol, long* startRow, int* endCol, long* endRow) const
{
    if (m_ranges.empty())
        return FALSE;
    Range total = m_ranges.front();
    for (const Range& r : m_ranges)
    {
        total.startCol = std::min(total.startCol, r.startCol);
        total.startRow = std::min(total.startRow, r.startRow);
        total.endCol = std::max(total.endCol, r.endCol);
        total.endRow = std::max(total.endRow, r.endRow);
    }
    *startCol = total.startCol;
    *startRow = total.startRow;
    *endCol = total.endCol;
    *endRow = total.endRow;
    return TRUE;
}
