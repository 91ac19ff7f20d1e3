#include "UGMultiSelect.h"

#include <algorithm>

void CUGMultiSelect::SetSelectMode(int mode)
{
    m_mode = mode;
    ClearAll();
}

void CUGMultiSelect::ClearAll()
{
    m_blocks.clear();
    m_enumBlock = m_enumBlockOnly = 0;
}

void CUGMultiSelect::StartBlock(int col, long row)
{
    m_blocks.push_back({col, row, col, row});
}

void CUGMultiSelect::EndBlock(int col, long row)
{
    if (m_blocks.empty())
    {
        StartBlock(col, row);
        return;
    }
    m_blocks.back().farCol = col;
    m_blocks.back().farRow = row;
}

CUGMultiSelect::Block CUGMultiSelect::Normalised(size_t index) const
{
    const Anchored& a = m_blocks[index];
    Block b{std::min(a.anchorCol, a.farCol), std::min(a.anchorRow, a.farRow), std::max(a.anchorCol, a.farCol),
            std::max(a.anchorRow, a.farRow)};
    if (m_mode & UG_MULTISELECT_ROW)
    {
        b.startCol = 0;
        b.endCol = m_lastCol;
    }
    return b;
}

int CUGMultiSelect::GetCurrentBlock(int* startCol, long* startRow, int* endCol, long* endRow) const
{
    if (m_blocks.empty())
        return UG_ERROR;
    const Block b = Normalised(m_blocks.size() - 1);
    *startCol = b.startCol;
    *startRow = b.startRow;
    *endCol = b.endCol;
    *endRow = b.endRow;
    return UG_SUCCESS;
}

int CUGMultiSelect::GetBlockAnchor(int* col, long* row) const
{
    if (m_blocks.empty())
        return UG_ERROR;
    *col = m_blocks.back().anchorCol;
    *row = m_blocks.back().anchorRow;
    return UG_SUCCESS;
}

BOOL CUGMultiSelect::IsSelected(int col, long row) const
{
    for (size_t i = 0; i < m_blocks.size(); ++i)
        if (Normalised(i).Contains(col, row))
            return TRUE;
    return FALSE;
}

BOOL CUGMultiSelect::IsColTouched(int col) const
{
    for (size_t i = 0; i < m_blocks.size(); ++i)
    {
        const Block b = Normalised(i);
        if (col >= b.startCol && col <= b.endCol)
            return TRUE;
    }
    return FALSE;
}

BOOL CUGMultiSelect::IsRowTouched(long row) const
{
    for (size_t i = 0; i < m_blocks.size(); ++i)
    {
        const Block b = Normalised(i);
        if (row >= b.startRow && row <= b.endRow)
            return TRUE;
    }
    return FALSE;
}

bool CUGMultiSelect::InEarlierBlock(size_t block, int col, long row) const
{
    for (size_t i = 0; i < block; ++i)
        if (Normalised(i).Contains(col, row))
            return true;
    return false;
}

// Reports the first cell at or after (col, row) in reading order of `block` and later blocks that no
// earlier block holds, and leaves the cursor on it.
int CUGMultiSelect::ReportFrom(size_t block, int col, long row, int* outCol, long* outRow)
{
    for (; block < m_blocks.size(); ++block)
    {
        const Block b = Normalised(block);
        if (col < b.startCol || row < b.startRow)
        {
            col = b.startCol;
            row = b.startRow;
        }
        for (; row <= b.endRow; ++row, col = b.startCol)
            for (; col <= b.endCol; ++col)
                if (!InEarlierBlock(block, col, row))
                {
                    m_enumBlock = block;
                    m_enumCol = *outCol = col;
                    m_enumRow = *outRow = row;
                    return UG_SUCCESS;
                }
        col = -1;
        row = -1;
    }
    m_enumBlock = m_blocks.size();
    return UG_ERROR;
}

int CUGMultiSelect::EnumFirstSelected(int* col, long* row)
{
    if (m_blocks.empty())
        return UG_ERROR;
    const Block b = Normalised(0);
    return ReportFrom(0, b.startCol, b.startRow, col, row);
}

int CUGMultiSelect::EnumNextSelected(int* col, long* row)
{
    if (m_enumBlock >= m_blocks.size())
        return UG_ERROR;
    const Block b = Normalised(m_enumBlock);
    if (m_enumCol < b.endCol)
        return ReportFrom(m_enumBlock, m_enumCol + 1, m_enumRow, col, row);
    if (m_enumRow < b.endRow)
        return ReportFrom(m_enumBlock, b.startCol, m_enumRow + 1, col, row);
    return ReportFrom(m_enumBlock + 1, -1, -1, col, row);
}

int CUGMultiSelect::EnumFirstBlock(int* startCol, long* startRow, int* endCol, long* endRow)
{
    m_enumBlockOnly = 0;
    return EnumNextBlock(startCol, startRow, endCol, endRow);
}

int CUGMultiSelect::EnumNextBlock(int* startCol, long* startRow, int* endCol, long* endRow)
{
    if (m_enumBlockOnly >= m_blocks.size())
        return UG_ERROR;
    const Block b = Normalised(m_enumBlockOnly++);
    *startCol = b.startCol;
    *startRow = b.startRow;
    *endCol = b.endCol;
    *endRow = b.endRow;
    return UG_SUCCESS;
}
