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
    m_all = false;
}

BOOL CUGDrawHint::IsInvalid(int col, long row) const
{
    if (DrawsAll())
        return TRUE;
    for (const Range& r : m_ranges)
        if (col >= r.startCol && col <= r.endCol && row >= r.startRow && row <= r.endRow)
            return TRUE;
    return FALSE;
}
