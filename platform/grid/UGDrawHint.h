// Redraw hints: the ranges of cells that the next paint of the grid window must draw again.
#pragma once

#include "UGDefine.h"

#include <vector>

/// A paint draws only the cells that some hint covers; an empty list means the whole window.
class UG_CLASS_DECL CUGDrawHint
{
public:
    /// Corners in any order; columns are positions.
    void AddHint(int startCol, long startRow, int endCol, long endRow);
    void AddHint(int col, long row) { AddHint(col, row, col, row); }
    /// Draw everything from now on until the hints are cleared.
    void AddToAll() { m_all = true; }
    void ClearHints();
    /// TRUE when the cell must be drawn: some hint covers it, or the whole window is to be drawn.
    BOOL IsInvalid(int col, long row) const;
    /// The range that covers every hint; FALSE when there is none.
    BOOL GetTotalRange(int* startCol, long* startRow, int* endCol, long* endRow) const;
    BOOL IsEmpty() const { return m_ranges.empty() && !m_all; }
    BOOL DrawsAll() const { return m_all || m_ranges.empty(); }

private:
    struct Range
    {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
    };
    std::vector<Range> m_ranges;
    bool m_all = false;
};
