#include "ExcelHeadingSelect.h"

namespace
{
bool Held(int key)
{
    return GetKeyState(key) < 0;
}
} // namespace

void KqStartLineSelection(CUGGridInfo& gi, bool rows, long line)
{
    CUGMultiSelect& select = gi.m_multiSelect;
    // A cell from a line and an index across it: (0, row) for rows, (col, 0) for columns.
    auto cell = [&](long along, long across, int* col, long* row)
    {
        *col = static_cast<int>(rows ? across : along);
        *row = rows ? along : across;
    };
    int col;
    long row;
    if (Held(VK_SHIFT))
    {
        int sc, ec;
        long sr, er;
        if (select.GetCurrentBlock(&sc, &sr, &ec, &er) != UG_SUCCESS)
        {
            sc = gi.m_currentCol;
            sr = gi.m_currentRow;
            select.StartBlock(rows ? 0 : sc, rows ? sr : 0);
        }
        else if (rows ? sc != 0 : sr != 0)
            select.StartBlock(rows ? 0 : sc, rows ? sr : 0);
    }
    else
    {
        cell(line, 0, &col, &row);
        gi.m_currentCol = col;
        gi.m_currentRow = row;
        if (!Held(VK_CONTROL))
            select.ClearAll();
        select.StartBlock(col, row);
    }
    KqExtendLineSelection(gi, rows, line);
}

namespace
{
// The far cell of a line: the last column of a row, the last row of a column.
void FarEnd(const CUGGridInfo& gi, bool rows, long line, int* col, long* row)
{
    *col = rows ? gi.GetNumberCols() - 1 : static_cast<int>(line);
    *row = rows ? line : gi.GetNumberRows() - 1;
}
} // namespace

void KqExtendLineSelection(CUGGridInfo& gi, bool rows, long line)
{
    int col;
    long row;
    FarEnd(gi, rows, line, &col, &row);
    gi.m_multiSelect.EndBlock(col, row);
}

void KqEndLineSelection(CUGGridInfo& gi, bool rows, long line)
{
    FarEnd(gi, rows, line, &gi.m_dragCol, &gi.m_dragRow);
}
