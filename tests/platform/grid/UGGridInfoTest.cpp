// The grid information without windows: column translation and moves, default layering, the cell
// store, sorting, finding and joins.
#include <UGGridInfo.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The result is indexed by position and holds the data column shown there, so {1, 0, 2} means that
// the first two columns have changed places.
std::vector<int> Translations(const CUGGridInfo& gi)
{
    std::vector<int> t;
    for (int p = 0; p < gi.GetNumberCols(); ++p)
        t.push_back(gi.GetColTranslation(p));
    return t;
}

std::wstring TextAt(const CUGGridInfo& gi, int col, long row)
{
    CUGCell cell;
    if (gi.GetCell(col, row, &cell) != UG_SUCCESS)
        return L"<invalid>";
    return cell.GetText() ? cell.GetText() : L"<none>";
}

// The column is a position, not a data column, and the pointer is used unchecked, so the position
// has to exist.
void Write(CUGGridInfo& gi, int col, long row, const wchar_t* text)
{
    gi.EditCell(col, row)->SetText(text);
}
} // namespace

TEST(UGGridInfo, MovesCarryTranslationAndWidth)
{
    CUGGridInfo gi;
    gi.SetNumberCols(5);
    gi.m_cols.SetSize(4, 33);
    struct Move
    {
        int from, to;
        BOOL before;
        int result;
        std::vector<int> order;
    };
    // Each move starts from the order that the one before it left. Position 5 is one past the end:
    // as a target it is accepted with "before", which puts the column last, and refused with
    // "after". As a source it is refused, and a refused move leaves the order as it was.
    const Move moves[] = {
        {1, 0, TRUE, UG_SUCCESS, {1, 0, 2, 3, 4}},  // the column right of 0 moved in front of it
        {0, 1, FALSE, UG_SUCCESS, {0, 1, 2, 3, 4}}, // and back: after position 1
        {4, 0, TRUE, UG_SUCCESS, {4, 0, 1, 2, 3}},  {0, 5, TRUE, UG_SUCCESS, {0, 1, 2, 3, 4}},
        {0, 5, FALSE, UG_ERROR, {0, 1, 2, 3, 4}},   {5, 0, TRUE, UG_ERROR, {0, 1, 2, 3, 4}},
        {2, 2, TRUE, UG_SUCCESS, {0, 1, 2, 3, 4}},  {3, 4, FALSE, UG_SUCCESS, {0, 1, 2, 4, 3}},
    };
    for (const Move& m : moves)
    {
        EXPECT_EQ(m.result, gi.MoveColPosition(m.from, m.to, m.before)) << m.from << "->" << m.to;
        EXPECT_EQ(m.order, Translations(gi)) << m.from << "->" << m.to;
    }
    // The 33 pixels were set for data column 4. The last move put that column at position 3, and
    // sizes are asked for by position.
    EXPECT_EQ(33, gi.m_cols.GetSize(3)) << "the width follows the data column";
}

TEST(UGGridInfo, CellsAreStoredUnderTheDataColumn)
{
    CUGGridInfo gi;
    gi.SetNumberCols(3);
    gi.SetNumberRows(4);
    Write(gi, 2, 1, L"c2");
    // The order is now 2, 0, 1, so the text written at position 2 is found at position 0, while
    // position 2 shows data column 1, which is still empty.
    gi.MoveColPosition(2, 0, TRUE);
    EXPECT_EQ(L"c2", TextAt(gi, 0, 1));
    EXPECT_EQ(L"<none>", TextAt(gi, 2, 1));
    // Dropping the last position keeps its data: a later position that shows data column 1 finds it.
    Write(gi, 2, 3, L"c1");
    gi.SetNumberCols(2);
    EXPECT_EQ(L"<invalid>", TextAt(gi, 2, 3));
    gi.SetNumberCols(3);
    // The translation is set explicitly, so the check doesn't depend on which data column a newly
    // added position shows. Column 1 is shown here by position 2, where "c1" was written before
    // the position was dropped.
    gi.SetColTranslation(2, 1);
    EXPECT_EQ(L"c1", TextAt(gi, 2, 3));
    EXPECT_EQ(UG_ERROR, gi.SetColTranslation(3, 0));
    // The side heading column isn't translated: -1 maps to itself.
    EXPECT_EQ(-1, gi.GetColTranslation(-1));
}

TEST(UGGridInfo, DefaultsLayerUnderStoredCells)
{
    CUGGridInfo gi;
    gi.SetNumberCols(2);
    gi.SetNumberRows(2);
    gi.m_gridDefault.SetBackColor(RGB(1, 2, 3));
    gi.m_hdgDefault.SetBackColor(RGB(9, 9, 9));
    CUGCell def;
    // The default is read, changed and set back, so the column gets a text colour on top of
    // whatever it had.
    gi.GetColDefault(1, &def);
    def.SetTextColor(RGB(0, 0, 200));
    gi.SetColDefault(1, &def);
    gi.EditCell(1, 1)->SetBackColor(RGB(7, 7, 7));
    gi.EditCell(1, -1)->SetText(L"标题");

    CUGCell cell;
    // Nothing is stored at (0, 0) and column 0 has no default of its own, so the grid default
    // shows through.
    gi.GetCell(0, 0, &cell);
    EXPECT_EQ(RGB(1, 2, 3), cell.GetBackColor());
    gi.GetCell(1, 0, &cell);
    EXPECT_EQ(RGB(0, 0, 200), cell.GetTextColor());
    // The stored cell sets just the background, so the two colours come from different layers: 7,
    // 7, 7 from the cell and the text colour from the column default.
    gi.GetCell(1, 1, &cell);
    EXPECT_EQ(RGB(7, 7, 7), cell.GetBackColor());
    EXPECT_EQ(RGB(0, 0, 200), cell.GetTextColor());
    gi.GetCell(1, -1, &cell);
    EXPECT_EQ(RGB(9, 9, 9), cell.GetBackColor()) << "heading cells lie over the heading default";
    EXPECT_STREQ(L"标题", cell.GetText());
    EXPECT_EQ(UG_ERROR, gi.GetCell(-2, 0, &cell));
    EXPECT_EQ(UG_ERROR, gi.GetCell(0, -2, &cell));
    EXPECT_EQ(UG_ERROR, gi.GetCell(2, 0, &cell));

    // The range reaches to 5, past the two rows and two columns, and is accepted. The heading cell
    // in row -1 lies outside it and keeps its text.
    gi.ResetCells(0, 5, 0, 1);
    gi.GetCell(1, 1, &cell);
    EXPECT_EQ(RGB(1, 2, 3), cell.GetBackColor());
    EXPECT_EQ(1, gi.m_data.CountCells()) << "only the heading cell is left";
}

TEST(UGGridInfo, InsertAndDeleteShiftDataColumns)
{
    CUGGridInfo gi;
    gi.SetNumberCols(3);
    gi.SetNumberRows(1);
    for (int c = 0; c < 3; ++c)
        Write(gi, c, 0, std::to_wstring(c).c_str());
    ASSERT_EQ(UG_SUCCESS, gi.InsertCol(1));
    // The translation is still 0, 1, 2, 3 because the data columns themselves are renumbered: "1"
    // and "2" move to data columns 2 and 3, and the new column 1 is empty.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Translations(gi));
    EXPECT_EQ(L"<none>", TextAt(gi, 1, 0));
    EXPECT_EQ(L"1", TextAt(gi, 2, 0));
    // A position equal to the column count is valid for an insert and appends, making five
    // columns.
    ASSERT_EQ(UG_SUCCESS, gi.InsertCol(4));
    EXPECT_EQ(4, gi.GetColTranslation(4));
    // With column 0 gone the others shift left: the empty column comes first, then "1" and "2".
    // Four columns remain, so 4 is out of range for a delete, and 5 for an insert.
    ASSERT_EQ(UG_SUCCESS, gi.DeleteCol(0));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Translations(gi));
    EXPECT_EQ(L"1", TextAt(gi, 1, 0));
    EXPECT_EQ(L"2", TextAt(gi, 2, 0));
    EXPECT_EQ(UG_ERROR, gi.DeleteCol(4));
    EXPECT_EQ(UG_ERROR, gi.InsertCol(5));
}

TEST(UGGridInfo, SortMovesCellsAndKeepsEveryRow)
{
    CUGGridInfo gi;
    gi.SetNumberCols(2);
    gi.SetNumberRows(5);
    const wchar_t* keys[] = {L"d", L"b", nullptr, L"a", L"c"};
    for (long r = 0; r < 5; ++r)
    {
        if (keys[r])
            Write(gi, 1, r, keys[r]);
        // Column 0 keeps the original row number of each row, which later shows whether it moved
        // together with its key. Row 2 gets no key, so it also tests rows without text.
        gi.EditCell(0, r)->SetNumber(r);
    }
    gi.m_rows.SetSize(0, 44);
    // After the move the keys are at position 0 but still in data column 1, so the sort has to
    // translate the position it is given.
    gi.MoveColPosition(1, 0, TRUE); // sort by the key column, now at position 0
    const int cols[] = {0};
    auto byText = [](CUGCell* a, CUGCell* b, int)
    {
        // Rows without text go after those with text, and two such rows count as equal, which
        // keeps the answers consistent in both directions.
        if (!a->GetText() || !b->GetText())
            return a->GetText() ? -1 : (b->GetText() ? 1 : 0);
        return wcscmp(a->GetText(), b->GetText());
    };
    ASSERT_EQ(UG_SUCCESS, gi.SortBy(cols, 1, UG_SORT_ASCENDING, byText));
    const wchar_t* sorted[] = {L"a", L"b", L"c", L"d", L"<none>"};
    // "a" was in row 3, "b" in 1, "c" in 4 and "d" in 0; the row without a key, 2, comes last.
    const wchar_t* rowsOf[] = {L"3", L"1", L"4", L"0", L"2"};
    for (long r = 0; r < 5; ++r)
    {
        EXPECT_EQ(sorted[r], TextAt(gi, 0, r));
        EXPECT_EQ(rowsOf[r], TextAt(gi, 1, r));
    }
    EXPECT_EQ(44, gi.m_rows.GetSize(0)) << "heights stay with the row positions";
    // A sort by no columns is refused, and so is one by column 2 when there are just 0 and 1.
    EXPECT_EQ(UG_ERROR, gi.SortBy(cols, 0, 0, byText));
    const int bad[] = {2};
    EXPECT_EQ(UG_ERROR, gi.SortBy(bad, 1, 0, byText));
}

// A comparison that answers at random (as a client's sort slot may) still leaves every row once.
TEST(UGGridInfo, SortWithInconsistentAnswersKeepsEveryRow)
{
    CUGGridInfo gi;
    gi.SetNumberCols(2);
    gi.SetNumberRows(300);
    for (long r = 0; r < 300; ++r)
    {
        Write(gi, 0, r, std::to_wstring(r).c_str());
        gi.EditCell(1, r)->SetNumber(r * 2);
    }
    // A fixed start value gives the same series of answers in each run, so a failure can be
    // repeated.
    unsigned seed = 3103;
    const int cols[] = {0};
    ASSERT_EQ(UG_SUCCESS, gi.SortBy(cols, 1, 0,
                                    [&](CUGCell*, CUGCell*, int)
                                    {
                                        seed = seed * 1103515245u + 12345u;
                                        // Gives -1, 0 or 1 regardless of the cells. Such answers
                                        // break the ordering that `std::sort` requires, where the
                                        // behaviour would be undefined.
                                        return static_cast<int>((seed >> 16) % 3) - 1;
                                    }));
    std::vector<bool> seen(300, false);
    for (long r = 0; r < 300; ++r)
    {
        const long original = std::stol(TextAt(gi, 0, r));
        ASSERT_FALSE(seen[original]) << "row " << original << " twice";
        seen[original] = true;
        CUGCell cell;
        gi.GetCell(1, r, &cell);
        EXPECT_EQ(original * 2, cell.GetNumber()) << "the row's cells moved together";
    }
}

TEST(UGGridInfo, FindWalksPositionsInOrder)
{
    CUGGridInfo gi;
    gi.SetNumberCols(3);
    // Four cells are filled in a million rows, so a search that visited each position would be
    // slow.
    gi.SetNumberRows(1000000);
    Write(gi, 2, 5, L"Apple pie");
    Write(gi, 0, 7, L"apple");
    Write(gi, 1, 7, L"APPLE");
    Write(gi, 0, 999999, L"apple");
    struct Case
    {
        const wchar_t* text;
        long flags;
        int startCol;
        long startRow;
        int col;
        long row;
        int result;
    };
    const long all = UG_FIND_ALLCOLUMNS, anyCase = UG_FIND_CASEINSENSITIVE;
    // The search goes row by row and leaves out the start cell: from (0, 7) it finds (1, 7) if
    // case is ignored. Upwards from (0, 999999) it meets (1, 7) before (0, 7). Without
    // `UG_FIND_ALLCOLUMNS` it stays in the start column. Starts just outside the grid, such as
    // (-1, -1) or (3, 1000000), take in its first or last cell. "Apple pie" matches with
    // `UG_FIND_PARTIAL` alone, and a failed search leaves the start values unchanged.
    const Case cases[] = {
        {L"apple", all, -1, -1, 0, 7, UG_SUCCESS},
        {L"apple", all | anyCase, -1, -1, 0, 7, UG_SUCCESS},
        {L"apple", all | anyCase | UG_FIND_PARTIAL, -1, -1, 2, 5, UG_SUCCESS},
        {L"apple", all | anyCase, 0, 7, 1, 7, UG_SUCCESS},
        {L"apple", all, 0, 7, 0, 999999, UG_SUCCESS},
        {L"apple", all | UG_FIND_UP, 3, 1000000, 0, 999999, UG_SUCCESS},
        {L"apple", all | anyCase | UG_FIND_UP, 0, 999999, 1, 7, UG_SUCCESS},
        {L"apple", 0, 0, 7, 0, 999999, UG_SUCCESS},
        {L"apple", 0, 1, -1, 1, -1, UG_ERROR},
        {L"pear", all, -1, -1, -1, -1, UG_ERROR},
    };
    for (const Case& c : cases)
    {
        int col = c.startCol;
        long row = c.startRow;
        EXPECT_EQ(c.result, gi.Find(c.text, &col, &row, c.flags)) << c.flags << " from " << c.startRow;
        EXPECT_EQ(c.col, col) << c.flags << " from " << c.startRow;
        EXPECT_EQ(c.row, row) << c.flags << " from " << c.startRow;
    }
}

TEST(UGGridInfo, JoinsReplaceOverlappingJoins)
{
    CUGGridInfo gi;
    gi.SetNumberCols(5);
    gi.SetNumberRows(5);
    // The corners are given in reverse. The range read back starts at (1, 1), so joins are stored
    // with their corners in order.
    ASSERT_EQ(UG_SUCCESS, gi.JoinCells(3, 3, 1, 1));
    int col = 2, ec;
    long row = 3, er;
    // `col` and `row` go in as a cell anywhere in the join and come back as its top left corner,
    // so they are set again before the next call.
    ASSERT_TRUE(gi.GetJoinRange(&col, &row, &ec, &er));
    EXPECT_EQ((std::vector<long>{1, 1, 3, 3}), (std::vector<long>{col, row, ec, er}));
    // The new join shares just the cell (3, 3) with the old one, and that is enough to undo the
    // old join as a whole.
    ASSERT_EQ(UG_SUCCESS, gi.JoinCells(3, 3, 4, 4));
    col = 1;
    row = 1;
    EXPECT_FALSE(gi.GetJoinRange(&col, &row, &ec, &er)) << "the overlapped join is undone";
    EXPECT_EQ(UG_ERROR, gi.JoinCells(0, 0, 5, 1));
    // A join can be undone from any of its cells, here the bottom right one. The second call finds
    // no join there and fails.
    EXPECT_EQ(UG_SUCCESS, gi.UnJoinCells(4, 4));
    EXPECT_EQ(UG_ERROR, gi.UnJoinCells(4, 4));
}

namespace
{
// Six columns of 50 pixels and ten rows of 20, one of each locked, in a 160 x 70 window scrolled to
// column 2 and row 3: columns 0, 2, 3, 4 and rows 0, 3, 4, 5 show.
CUGGridInfo ScrolledGrid()
{
    CUGGridInfo gi;
    gi.SetNumberCols(6);
    gi.SetNumberRows(10);
    gi.m_cols.SetDefaultSize(50);
    gi.m_rows.SetDefaultSize(20);
    gi.m_cols.SetLocked(1);
    gi.m_rows.SetLocked(1);
    gi.m_gridWidth = 160;
    gi.m_gridHeight = 70;
    gi.m_leftCol = 2;
    gi.m_topRow = 3;
    // The last visible column and row are worked out from the sizes, locks and scroll position, so
    // this has to follow all the settings above. Past the locked 50 pixels, columns 2 to 4 end at
    // 100, 150 and 200, and the window ends at 160, so column 4 is the last. Rows 3 to 5 end at
    // 40, 60 and 80, so row 5 is the last in 70 pixels.
    gi.UpdateVisibleRange();
    return gi;
}
} // namespace

TEST(UGGridGeometry, VisibleCellsAreLockedThenScrolled)
{
    CUGGridInfo gi = ScrolledGrid();
    EXPECT_EQ(4, gi.m_rightCol);
    EXPECT_EQ(5, gi.m_bottomRow);
    // Column 1 and 2 joined with rows 2 to 4: the join shows at its first visited cell, (2, 3).
    gi.JoinCells(1, 2, 2, 4);
    std::vector<CUGGridInfo::CellPlace> cells;
    gi.GetVisibleCells(cells);
    std::vector<std::vector<long>> got;
    for (const auto& c : cells)
        got.push_back({c.col, c.row, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom});
    // Cells come row by row, locked ones first. The join appears once, under its corner (1, 2),
    // and (2, 4) is left out. Its rectangle counts the hidden column 1 and row 2, so it starts at
    // 0, 0, beneath the locked cells. Edges aren't clipped to the window: column 4 ends at 200 and
    // row 5 at 80.
    const std::vector<std::vector<long>> expected = {
        {0, 0, 0, 0, 50, 20},    {2, 0, 50, 0, 100, 20},   {3, 0, 100, 0, 150, 20},  {4, 0, 150, 0, 200, 20},
        {0, 3, 0, 20, 50, 40},   {1, 2, 0, 0, 100, 60},    {3, 3, 100, 20, 150, 40}, {4, 3, 150, 20, 200, 40},
        {0, 4, 0, 40, 50, 60},   {3, 4, 100, 40, 150, 60}, {4, 4, 150, 40, 200, 60}, {0, 5, 0, 60, 50, 80},
        {2, 5, 50, 60, 100, 80}, {3, 5, 100, 60, 150, 80}, {4, 5, 150, 60, 200, 80}};
    EXPECT_EQ(expected, got);
}

TEST(UGGridGeometry, PointsAndScrollingIntoView)
{
    CUGGridInfo gi = ScrolledGrid();
    int col;
    long row;
    ASSERT_TRUE(gi.GetCellFromPoint(60, 25, &col, &row));
    EXPECT_EQ(2, col);
    EXPECT_EQ(3, row);
    ASSERT_TRUE(gi.GetCellFromPoint(10, 5, &col, &row));
    EXPECT_EQ(0, col);
    EXPECT_EQ(0, row);
    // Rows 3 to 9 would end at 160 even in a taller window, so no row lies at 500.
    EXPECT_FALSE(gi.GetCellFromPoint(10, 500, &col, &row));

    EXPECT_FALSE(gi.ScrollIntoView(3, 4)) << "already whole";
    // Row 5 ends at 80, past the height of 70, so the view also moves down by one row.
    EXPECT_TRUE(gi.ScrollIntoView(4, 5)); // column 4 ends at 200 > 160: one step right
    EXPECT_EQ(3, gi.m_leftCol);
    EXPECT_EQ(4, gi.m_topRow);
    // Column 1 lies left of the view and becomes the first scrolled column. With row 8 on top, row
    // 9 ends at 60 and fits; with row 7 on top it would end at 80.
    EXPECT_TRUE(gi.ScrollIntoView(1, 9));
    EXPECT_EQ(1, gi.m_leftCol);
    EXPECT_EQ(8, gi.m_topRow) << "the end of the scroll range";
    EXPECT_FALSE(gi.ScrollIntoView(0, 0)) << "locked cells always show";
    // The corners are again given in reverse. Columns 1 and 2 now follow the locked one, from 50
    // to 150, and rows 8 and 9 run from 20 to 60.
    const RECT r = gi.GetRangeRect(2, 9, 1, 8);
    EXPECT_EQ((std::vector<long>{50, 20, 150, 60}), (std::vector<long>{r.left, r.top, r.right, r.bottom}));
}
