// Redraw hints: the ranges of cells that the next paint of the grid window must draw again.
#pragma once

#include "UGDefine.h"

#include <vector>

/// Collected between paints: when the current cell moves, the area that the hints cover is drawn
/// again (the surroundings of the old focus frame), and each paint of the grid window clears them.
class UG_CLASS_DECL CUGDrawHint
{
public:
    /// Corners in any order; columns are positions.
    void AddHint(int startCol, long startRow, int endCol, long endRow);
    void AddHint(int col, long row) { AddHint(col, row, col, row); }
    void ClearHints();
    /// The range that covers every hint; FALSE when there is none.
    BOOL GetTotalRange(int* startCol, long* startRow, int* endCol, long* endRow) const;

private:
    struct Range
    {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
    };
    std::vector<Range> m_ranges;
};
