// The grid's cell store: cells by data column and row, kept only where a cell was written.
#pragma once

#include "UGCell.h"

#include <functional>
#include <map>
#include <vector>

/// Memory grows with the cells written, never with rows times columns. Heading cells are stored under
/// negative columns and rows like any other.
class UG_CLASS_DECL CUGMem
{
public:
    /// Null when nothing is stored there; valid until the store changes.
    const CUGCell* Find(int col, long row) const;
    /// The stored cell, created empty when there is none.
    CUGCell& At(int col, long row);
    void Set(int col, long row, const CUGCell& cell);
    /// FALSE when nothing was stored there.
    BOOL Delete(int col, long row);
    /// Forgets every cell of data columns first..last and rows top..bottom.
    void DeleteRange(int firstCol, int lastCol, long top, long bottom);
    long CountCells() const;

    /// Moves every cell of data columns >= col by `delta` (negative to close a gap); the cells of a
    /// removed column are to be deleted first.
    void ShiftCols(int col, int delta);
    /// Reorders the grid rows (row >= 0): the new row i takes what row order[i] held.
    void PermuteRows(const std::vector<long>& order);

    /// Rows that hold a stored cell, from `row` on, in order; -1 after the last.
    long NextStoredRow(long row) const;

private:
    std::map<long, std::map<int, CUGCell>> m_rows;
};
