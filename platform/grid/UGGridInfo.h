// The grid information: everything a grid control knows apart from its windows. Counts and sizes of
// rows, columns and heading rows and columns, the column translation, the cell store with its
// defaults, joined cells, the multi-selection, the current cell and the scroll position.
#pragma once

#include "UGAxis.h"
#include "UGCell.h"
#include "UGMem.h"
#include "UGMultiSelect.h"

#include <functional>
#include <vector>

/// Columns here are display positions; each position shows a data column, its translation, under which
/// its cells are stored. Rows below 0 are the top heading's rows (-1 next to the grid) and columns
/// below 0 the side heading's columns (-1 next to the grid). Operations answer UG_SUCCESS or UG_ERROR.
class UG_CLASS_DECL CUGGridInfo
{
public:
    /// Per position: the data column it shows and the properties set on its column default.
    struct ColInfo
    {
        int translation;
        CUGCell defaults;
    };
    using SortEvaluate = std::function<int(CUGCell*, CUGCell*, int)>;

    CUGGridInfo();

    int GetNumberCols() const { return static_cast<int>(m_cols.GetCount()); }
    long GetNumberRows() const { return m_rows.GetCount(); }
    /// New positions show the data column of their own number and have empty column defaults; dropped
    /// positions take their width, default and translation with them, while their cells stay stored.
    int SetNumberCols(int count);
    int SetNumberRows(long count);

    /// The data column shown at a position; a heading column (negative) or a number beyond the positions
    /// is its own translation.
    int GetColTranslation(int col) const;
    int SetColTranslation(int col, int translation);
    /// Takes the position `from` out and puts it before (or after) the position that `to` named. Before
    /// accepts `to` = the count (the end); after needs an existing position.
    int MoveColPosition(int from, int to, BOOL insertBefore);
    /// A new position before `col` (0..count) showing a new data column; later data columns move right.
    int InsertCol(int col);
    /// Removes the position with its data column's cells; later data columns move left.
    int DeleteCol(int col);

    /// TRUE for a grid cell or a heading cell that exists.
    BOOL IsValidCell(int col, long row) const;
    /// The cell as drawn: the grid default (heading default for heading cells), the column default and
    /// the stored cell laid over each other.
    int GetCell(int col, long row, CUGCell* cell) const;
    /// Stores a cell whole.
    int SetCell(int col, long row, const CUGCell* cell);
    /// The stored cell, created empty, for changing single properties; null outside the grid.
    CUGCell* EditCell(int col, long row);
    int DeleteCell(int col, long row);
    /// Returns a rectangle of cells (inclusive) to their defaults.
    int ResetCells(long startRow, long endRow, int startCol, int endCol);
    /// The grid default laid under the column's own default properties.
    int GetColDefault(int col, CUGCell* cell) const;
    int SetColDefault(int col, const CUGCell* cell);

    /// Sorts the grid rows by the columns given (positions), the first deciding first. The rows keep
    /// their heights; the cells move.
    int SortBy(const int* cols, int count, int flags, const SortEvaluate& evaluate);

    /// Finds text in row-major order of positions, after (row, col) going down, or before it going up
    /// (UG_FIND_UP); in column `*col` only unless UG_FIND_ALLCOLUMNS. Start at row -1 (going down) or at
    /// the row count (going up) to search from an end. The found cell is written back.
    int Find(LPCTSTR text, int* col, long* row, long flags) const;

    /// Joins a rectangle of grid cells into one that draws as its top-left cell; an earlier join that
    /// overlaps it is undone.
    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    int UnJoinCells(int col, long row);
    /// The joined rectangle that holds (col, row), or that cell alone; FALSE when it is not joined.
    BOOL GetJoinRange(int* col, long* row, int* endCol, long* endRow) const;

    /// Geometry of the grid window (pixels from its top-left corner), with the locked rows and columns
    /// first and the scrolled ones from the left column and top row on.
    struct CellPlace
    {
        int col;
        long row;
        RECT rect;
    };
    /// Sets the right column and bottom row from the left column, top row and window size.
    void UpdateVisibleRange();
    /// The cells that show in the grid window, locked ones included, in painting order. A joined range
    /// shows once, as its top-left cell with the whole range's rectangle.
    void GetVisibleCells(std::vector<CellPlace>& cells) const;
    /// The rectangle of a cell (of its joined range when it is joined), which may lie outside the window.
    RECT GetCellRect(int col, long row) const;
    /// The rectangle covering a range of cells, corners in any order.
    RECT GetRangeRect(int startCol, long startRow, int endCol, long endRow) const;
    /// The cell under a point of the grid window; FALSE when there is none.
    BOOL GetCellFromPoint(int x, int y, int* col, long* row) const;
    /// Scrolls the least distance that shows the cell whole (as far as the window allows). TRUE when the
    /// left column or top row changed.
    BOOL ScrollIntoView(int col, long row);
    /// Clamps the left column and top row to their scroll ranges.
    void ClampScroll();

    CUGAxis m_cols;
    CUGAxis m_rows;
    CUGAxis m_thRows;
    CUGAxis m_shCols;
    std::vector<ColInfo> m_colInfo;
    CUGMem m_data;
    CUGCell m_gridDefault;
    CUGCell m_hdgDefault;
    CUGMultiSelect m_multiSelect;
    std::vector<RECT> m_joins;

    int m_currentCol = 0;
    long m_currentRow = 0;
    int m_dragCol = 0;
    long m_dragRow = 0;
    int m_leftCol = 0;
    long m_topRow = 0;
    int m_rightCol = 0;
    long m_bottomRow = 0;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
    int m_userSizingMode = UG_USERSIZING_TRACK;
    BOOL m_enableColSwapping = FALSE;
    int m_multiSelectFlag = UG_MULTISELECT_OFF;
    int m_lastSortCol = 0;

private:
    bool IsHeading(int col, long row) const { return col < 0 || row < 0; }
};
