// Multi-selection blocks: anchors, enumeration without repeats, and the block-level tests that the
// selection shading relies on.
#include <UGMultiSelect.h>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
// Drives the enumeration pair until a call stops returning UG_SUCCESS. Cells go into a vector
// rather than a set, so a repeated cell or a changed order shows up in the comparison. An empty
// selection gives an empty vector.
std::vector<std::pair<int, long>> AllSelected(CUGMultiSelect& sel)
{
    std::vector<std::pair<int, long>> cells;
    int col;
    long row;
    for (int rc = sel.EnumFirstSelected(&col, &row); rc == UG_SUCCESS; rc = sel.EnumNextSelected(&col, &row))
        cells.emplace_back(col, row);
    return cells;
}
} // namespace

TEST(UGMultiSelect, BlocksKeepTheirAnchorAndNormalise)
{
    CUGMultiSelect sel;
    sel.SetSelectMode(UG_MULTISELECT_CELL);
    int sc, ec;
    long sr, er;
    EXPECT_EQ(UG_ERROR, sel.GetCurrentBlock(&sc, &sr, &ec, &er));
    sel.StartBlock(3, 5);
    // The end lies left of and above the anchor, so the block comes back with sorted corners 1, 2,
    // 3, 5 while the anchor stays at 3, 5.
    sel.EndBlock(1, 2);
    ASSERT_EQ(UG_SUCCESS, sel.GetCurrentBlock(&sc, &sr, &ec, &er));
    EXPECT_EQ((std::vector<long>{1, 2, 3, 5}), (std::vector<long>{sc, sr, ec, er}));
    int ac;
    long ar;
    sel.GetBlockAnchor(&ac, &ar);
    EXPECT_EQ(3, ac);
    EXPECT_EQ(5, ar);
    sel.StartBlock(7, 7);
    // StartBlock alone already makes a block of one cell; no EndBlock is needed for it to be
    // counted.
    EXPECT_EQ(2, sel.GetNumberBlocks());
    EXPECT_TRUE(sel.IsSelected(2, 4));
    EXPECT_TRUE(sel.IsSelected(7, 7));
    EXPECT_FALSE(sel.IsSelected(4, 4));
    sel.ClearAll();
    EXPECT_EQ(0, sel.GetNumberBlocks());
    EXPECT_FALSE(sel.IsSelected(2, 4));
}

TEST(UGMultiSelect, EnumerationVisitsEachSelectedCellOnce)
{
    CUGMultiSelect sel;
    sel.SetSelectMode(UG_MULTISELECT_CELL);
    sel.StartBlock(0, 0);
    sel.EndBlock(1, 1);
    sel.StartBlock(2, 2); // overlaps the first block at (1, 1)
    sel.EndBlock(1, 1);
    sel.StartBlock(5, 9);
    // Order is block by block, and row by row within a block. The first block gives four cells,
    // the second only three because (1, 1) was already visited, and the last gives one.
    const std::vector<std::pair<int, long>> expected = {{0, 0}, {1, 0}, {0, 1}, {1, 1},
                                                        {2, 1}, {1, 2}, {2, 2}, {5, 9}};
    EXPECT_EQ(expected, AllSelected(sel));
    int col;
    long row;
    EXPECT_EQ(UG_ERROR, sel.EnumNextSelected(&col, &row)) << "the walk stays ended";

    std::vector<std::vector<long>> blocks;
    int sc, ec;
    long sr, er;
    for (int rc = sel.EnumFirstBlock(&sc, &sr, &ec, &er); rc == UG_SUCCESS;
         rc = sel.EnumNextBlock(&sc, &sr, &ec, &er))
        blocks.push_back({sc, sr, ec, er});
    // Walking the blocks, unlike walking the cells, keeps the overlap: the second block is
    // reported in full, with its corners sorted.
    EXPECT_EQ((std::vector<std::vector<long>>{{0, 0, 1, 1}, {1, 1, 2, 2}, {5, 9, 5, 9}}), blocks);
}

TEST(UGMultiSelect, RowModeSpansAllColumns)
{
    CUGMultiSelect sel;
    sel.SetSelectMode(UG_MULTISELECT_ROW);
    sel.SetLastCol(2);
    // The start column 1 does not narrow the selection; in row mode columns 0 to 2 all belong to
    // it.
    sel.StartBlock(1, 4);
    EXPECT_EQ((std::vector<std::pair<int, long>>{{0, 4}, {1, 4}, {2, 4}}), AllSelected(sel));
}

// The touched-row and touched-column answers must equal a walk over every selected cell.
TEST(UGMultiSelect, TouchTestsAgreeWithCellWalk)
{
    CUGMultiSelect sel;
    sel.SetSelectMode(UG_MULTISELECT_CELL);
    sel.StartBlock(2, 3);
    sel.EndBlock(4, 6);
    sel.StartBlock(9, 1);
    sel.StartBlock(6, 12);
    sel.EndBlock(5, 10);
    std::set<int> cols;
    std::set<long> rows;
    for (auto [c, r] : AllSelected(sel))
    {
        cols.insert(c);
        rows.insert(r);
    }
    // The blocks touch columns 2 to 6 and 9, so the range covers the gap at 7 and 8 and an index
    // on either side.
    for (int c = -1; c < 12; ++c)
        EXPECT_EQ(cols.contains(c), sel.IsColTouched(c) != FALSE) << "column " << c;
    for (long r = -1; r < 15; ++r)
        EXPECT_EQ(rows.contains(r), sel.IsRowTouched(r) != FALSE) << "row " << r;
}

TEST(UGMultiSelect, HugeBlockCostsNoMemoryPerCell)
{
    CUGMultiSelect sel;
    sel.SetSelectMode(UG_MULTISELECT_CELL);
    sel.StartBlock(0, 0);
    sel.EndBlock(50, 999999);
    EXPECT_TRUE(sel.IsSelected(50, 999999));
    EXPECT_TRUE(sel.IsRowTouched(654321));
    int col;
    long row;
    ASSERT_EQ(UG_SUCCESS, sel.EnumFirstSelected(&col, &row));
    // From (0, 0), 50 steps reach (50, 0) and the 51st wraps to (0, 1).
    for (int i = 0; i < 51; ++i)
        sel.EnumNextSelected(&col, &row);
    EXPECT_EQ(0, col);
    EXPECT_EQ(1, row);
}
