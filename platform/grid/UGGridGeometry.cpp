// Geometry of the grid window, as arithmetic on the grid information.
#include "UGGridInfo.h"

#include <algorithm>

void CUGGridInfo::ClampScroll()
{
    m_leftCol = static_cast<int>(
        std::clamp<long>(m_leftCol, m_cols.GetLocked(), m_cols.MaxFirstScrolled(m_gridWidth)));
    m_topRow = std::clamp<long>(m_topRow, m_rows.GetLocked(), m_rows.MaxFirstScrolled(m_gridHeight));
}

void CUGGridInfo::UpdateVisibleRange()
{
    ClampScroll();
    m_rightCol = static_cast<int>(std::max<long>(m_leftCol, m_cols.LastVisible(m_leftCol, m_gridWidth)));
    m_bottomRow = std::max(m_topRow, m_rows.LastVisible(m_topRow, m_gridHeight));
}

RECT CUGGridInfo::GetRangeRect(int startCol, long startRow, int endCol, long endRow) const
{
    if (startCol > endCol)
        std::swap(startCol, endCol);
    if (startRow > endRow)
        std::swap(startRow, endRow);
    RECT r;
    r.left = m_cols.StartOf(startCol, m_leftCol);
    r.top = m_rows.StartOf(startRow, m_topRow);
    r.right = m_cols.StartOf(endCol, m_leftCol) + m_cols.GetSize(endCol);
    r.bottom = m_rows.StartOf(endRow, m_topRow) + m_rows.GetSize(endRow);
    return r;
}

RECT CUGGridInfo::GetCellRect(int col, long row) const
{
    int endCol;
    long endRow;
    GetJoinRange(&col, &row, &endCol, &endRow);
    return GetRangeRect(col, row, endCol, endRow);
}

namespace
{
// The first index of a range starting at `start` that a walk over the locked, then the scrolled
// indexes visits.
long FirstVisited(const CUGAxis& axis, long start, long firstScrolled)
{
    return start < axis.GetLocked() ? start : std::max(start, firstScrolled);
}
} // namespace

void CUGGridInfo::GetVisibleCells(std::vector<CellPlace>& cells) const
{
    cells.clear();
    // Locked indexes, then the scrolled ones that show.
    auto shown = [](const CUGAxis& axis, long first, long last, auto&& visit)
    {
        for (long i = 0; i < axis.GetLocked(); ++i)
            visit(i);
        for (long i = std::max(first, axis.GetLocked()); i <= last && i < axis.GetCount(); ++i)
            visit(i);
    };
    const RECT window{0, 0, m_gridWidth, m_gridHeight};
    shown(m_rows, m_topRow, m_bottomRow,
          [&](long row)
          {
              shown(m_cols, m_leftCol, m_rightCol,
                    [&](long col)
                    {
                        int c = static_cast<int>(col), endCol;
                        long r = row, endRow;
                        // A joined range is drawn once, at the first of its cells that the walk visits.
                        if (GetJoinRange(&c, &r, &endCol, &endRow) &&
                            (row != FirstVisited(m_rows, r, m_topRow) ||
                             col != FirstVisited(m_cols, c, m_leftCol)))
                            return;
                        RECT rect = GetRangeRect(c, r, endCol, endRow);
                        RECT shownPart;
                        if (IntersectRect(&shownPart, &rect, &window))
                            cells.push_back({c, r, rect});
                    });
          });
}

BOOL CUGGridInfo::GetCellFromPoint(int x, int y, int* col, long* row) const
{
    const long c = m_cols.IndexAt(x, m_leftCol), r = m_rows.IndexAt(y, m_topRow);
    if (c < 0 || r < 0)
        return FALSE;
    *col = static_cast<int>(c);
    *row = r;
    return TRUE;
}

BOOL CUGGridInfo::ScrollIntoView(int col, long row)
{
    const int oldLeft = m_leftCol;
    const long oldTop = m_topRow;
    // One rule for both axes: scroll back to a cell before the first, forward until it fits.
    auto reveal = [](const CUGAxis& axis, long index, long first, int extent)
    {
        if (index < axis.GetLocked() || index >= axis.GetCount())
            return first;
        if (index < first)
            return index;
        // The smallest first index that still shows the cell whole, found by walking back from it.
        const long long room = extent - axis.GetLockedTotal();
        long fits = index;
        long long used = axis.GetSize(index);
        while (fits > first && used + axis.GetSize(fits - 1) <= room)
            used += axis.GetSize(--fits);
        return std::max(first, fits);
    };
    m_leftCol = static_cast<int>(reveal(m_cols, col, m_leftCol, m_gridWidth));
    m_topRow = reveal(m_rows, row, m_topRow, m_gridHeight);
    UpdateVisibleRange();
    return oldLeft != m_leftCol || oldTop != m_topRow;
}
