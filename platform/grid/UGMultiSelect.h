// The grid's multi-selection: a list of rectangular blocks of cells, each started at an anchor cell and
// ended at another. Its memory grows with the number of blocks, never with the cells they cover.
#pragma once

#include "UGDefine.h"

#include <vector>

/// Columns and rows here are the grid's display positions. In row mode every block spans all columns,
/// from 0 to the last column that the control sets with SetLastCol.
class UG_CLASS_DECL CUGMultiSelect
{
public:
    struct Block
    {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
        bool Contains(int col, long row) const
        {
            return col >= startCol && col <= endCol && row >= startRow && row <= endRow;
        }
    };

    /// UG_MULTISELECT_OFF, _CELL or _ROW; changing the mode clears the blocks.
    void SetSelectMode(int mode);
    int GetSelectMode() const { return m_mode; }
    void SetLastCol(int lastCol) { m_lastCol = lastCol; }

    void ClearAll();
    /// Begins a new block at an anchor cell; earlier blocks stay.
    void StartBlock(int col, long row);
    /// Moves the far corner of the newest block; starts one at the cell when there is none.
    void EndBlock(int col, long row);

    int GetNumberBlocks() const { return static_cast<int>(m_blocks.size()); }
    /// The newest block with its corners ordered; UG_ERROR when there is none.
    int GetCurrentBlock(int* startCol, long* startRow, int* endCol, long* endRow) const;
    /// The newest block's anchor cell; UG_ERROR when there is none.
    int GetBlockAnchor(int* col, long* row) const;
    Block Normalised(size_t index) const;

    /// TRUE when some block holds the cell.
    BOOL IsSelected(int col, long row) const;
    /// TRUE when some block reaches into the column, or into the row: the same answer as walking every
    /// selected cell for one in that column or row, in time that grows with the blocks only.
    BOOL IsColTouched(int col) const;
    BOOL IsRowTouched(long row) const;

    /// Walks the selected cells block by block, row by row; a cell shared by blocks is reported for the
    /// first of them only. UG_ERROR when there are no more cells (or no blocks).
    int EnumFirstSelected(int* col, long* row);
    int EnumNextSelected(int* col, long* row);
    int EnumFirstBlock(int* startCol, long* startRow, int* endCol, long* endRow);
    int EnumNextBlock(int* startCol, long* startRow, int* endCol, long* endRow);

private:
    struct Anchored
    {
        int anchorCol;
        long anchorRow;
        int farCol;
        long farRow;
    };
    bool InEarlierBlock(size_t block, int col, long row) const;
    int ReportFrom(size_t block, int col, long row, int* outCol, long* outRow);

    int m_mode = UG_MULTISELECT_OFF;
    int m_lastCol = 0;
    std::vector<Anchored> m_blocks;
    size_t m_enumBlock = 0;
    int m_enumCol = 0;
    long m_enumRow = 0;
    size_t m_enumBlockOnly = 0;
};
