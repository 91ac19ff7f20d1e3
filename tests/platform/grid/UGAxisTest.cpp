// Geometry of one grid dimension: sizes, locked indexes, hit testing and the visible range.
#include <UGAxis.h>

#include <gtest/gtest.h>

namespace
{
// Ten indexes of 20 pixels, index 3 sized to 50 and index 5 hidden, two locked.
CUGAxis SampleAxis()
{
    // The count comes before the single sizes, because SetSize refuses an index outside it.
    CUGAxis axis;
    axis.SetDefaultSize(20);
    axis.SetCount(10);
    axis.SetSize(3, 50);
    axis.SetSize(5, 0);
    axis.SetLocked(2);
    return axis;
}
} // namespace

TEST(UGAxis, SizesAndSpans)
{
    CUGAxis axis = SampleAxis();
    EXPECT_EQ(20, axis.GetSize(0));
    EXPECT_EQ(50, axis.GetSize(3));
    EXPECT_EQ(0, axis.GetSize(5));
    // Reading outside the range gives 0, while setting a size there reports UG_ERROR.
    EXPECT_EQ(0, axis.GetSize(10));
    EXPECT_EQ(0, axis.GetSize(-1));
    EXPECT_EQ(UG_ERROR, axis.SetSize(10, 5));
    EXPECT_EQ(40, axis.GetLockedTotal());
    EXPECT_EQ(20 * 8 + 50, axis.Span(0, 10));
    // The end is exclusive: indexes 2, 3, 4 and the hidden 5 give 20 + 50 + 20 + 0.
    EXPECT_EQ(20 + 50 + 20, axis.Span(2, 6));
    EXPECT_EQ(0, axis.Span(6, 2));
    // A negative size is taken as 0, which hides the index.
    axis.SetSize(1, -7);
    EXPECT_EQ(0, axis.GetSize(1));
}

TEST(UGAxis, HitTestingJumpsFromLockedToFirstScrolled)
{
    const CUGAxis axis = SampleAxis();
    struct Case
    {
        int offset;
        long first;
        long index;
    };
    // Locked 0..1 at 0..39; scrolled from 3: index 3 at 40..89, 4 at 90..109, 5 hidden, 6 at 110..129.
    const Case cases[] = {{0, 3, 0},    {19, 3, 0},  {20, 3, 1},   {39, 3, 1},  {40, 3, 3},
                          {89, 3, 3},   {90, 3, 4},  {110, 3, 6},  {-1, 3, -1}, {40, 2, 2},
                          {229, 2, -1}, {209, 2, 9}, {229, 9, -1}, {40, 9, 9},  {1000, 3, -1}};
    // With 2 as the first scrolled index, 9 covers 190..209, so 209 hits it and 229 lies past the
    // end.
    for (const Case& c : cases)
        EXPECT_EQ(c.index, axis.IndexAt(c.offset, c.first)) << c.offset << " from " << c.first;
}

TEST(UGAxis, StartOffsetsAndVisibleRange)
{
    const CUGAxis axis = SampleAxis();
    // Locked indexes keep their place whatever the first scrolled index is.
    EXPECT_EQ(0, axis.StartOf(0, 4));
    EXPECT_EQ(20, axis.StartOf(1, 4));
    EXPECT_EQ(40, axis.StartOf(4, 4));
    EXPECT_EQ(60, axis.StartOf(6, 4));
    // An index scrolled out of view gets a start before the locked edge, here -10.
    EXPECT_EQ(40 - 50, axis.StartOf(3, 4));
    // From 4 in a 100-pixel window: 4 (40..59), 5 hidden, 6 (60..79), 7 (80..99).
    EXPECT_EQ(7, axis.LastVisible(4, 100));
    // One more pixel shows a sliver of 8, so a partly visible index counts.
    EXPECT_EQ(8, axis.LastVisible(4, 101));
    // The locked part fills all 40 pixels, so the answer is one less than the first scrolled
    // index.
    EXPECT_EQ(3, axis.LastVisible(4, 40));
    EXPECT_EQ(9, axis.LastVisible(2, 10000));
    // 100 pixels less 40 locked hold 7, 8 and 9 whole; 6 would not fit.
    EXPECT_EQ(7, axis.MaxFirstScrolled(100));
    // When everything fits, the result is the first index that is not locked.
    EXPECT_EQ(2, axis.MaxFirstScrolled(10000));
    // A single pixel holds no index whole, yet the last index is still given.
    EXPECT_EQ(9, axis.MaxFirstScrolled(41));
}

TEST(UGAxis, InsertRemoveAndMoveCarrySizes)
{
    CUGAxis axis = SampleAxis();
    // The two new indexes take the default size and push the 50 from 3 to 5 and the hidden one
    // from 5 to 7.
    ASSERT_EQ(UG_SUCCESS, axis.Insert(3, 2));
    EXPECT_EQ(12, axis.GetCount());
    EXPECT_EQ(20, axis.GetSize(3));
    EXPECT_EQ(50, axis.GetSize(5));
    EXPECT_EQ(0, axis.GetSize(7));
    ASSERT_EQ(UG_SUCCESS, axis.Remove(3));
    EXPECT_EQ(50, axis.GetSize(4));
    // The removal left 11 indexes, so 10 is the last valid one.
    EXPECT_EQ(UG_ERROR, axis.Remove(11));
    EXPECT_EQ(UG_ERROR, axis.Insert(12));

    // Moving 4 (50) to 8: 5..8 shift down by one, so hidden 6 is now at 5.
    ASSERT_EQ(UG_SUCCESS, axis.Move(4, 8));
    EXPECT_EQ(50, axis.GetSize(8));
    EXPECT_EQ(0, axis.GetSize(5));
    EXPECT_EQ(20, axis.GetSize(4));
    // Moving back to the front shifts 0..7 up by one, so the hidden 5 becomes 6.
    ASSERT_EQ(UG_SUCCESS, axis.Move(8, 0));
    EXPECT_EQ(50, axis.GetSize(0));
    EXPECT_EQ(0, axis.GetSize(6));
    EXPECT_EQ(UG_ERROR, axis.Move(0, 11));

    // Index 6 was hidden before the shrink and comes back with the default size.
    axis.SetCount(3);
    axis.SetCount(11);
    EXPECT_EQ(20, axis.GetSize(6)) << "sizes beyond a shrunk count are forgotten";
}

TEST(UGAxis, UniformSizesAndHiddenSkipping)
{
    CUGAxis axis = SampleAxis();
    // The search starts beside the given index and goes in the direction of the second argument.
    EXPECT_EQ(6, axis.NextShown(5, 1));
    EXPECT_EQ(4, axis.NextShown(5, -1));
    EXPECT_EQ(-1, axis.NextShown(10, 1));
    // Uniform mode overrides single sizes, so hidden 5 reads 20 again, and sizing any one index
    // sizes all: 10 times 30 is 300.
    axis.SetUniform(true);
    EXPECT_EQ(20, axis.GetSize(5));
    axis.SetSize(7, 30);
    EXPECT_EQ(30, axis.GetSize(0));
    EXPECT_EQ(300, axis.Span(0, 10));
}

TEST(UGAxis, MillionRowsCostNothingUntilSized)
{
    CUGAxis axis;
    axis.SetDefaultSize(20);
    axis.SetCount(1000000);
    axis.SetSize(999998, 40);
    EXPECT_EQ(20LL * 999999 + 40, axis.Span(0, 1000000));
    const long first = axis.MaxFirstScrolled(400);
    // The last two rows take 40 + 20 pixels and 17 rows of 20 fill the other 340, so 19 rows fit
    // exactly.
    EXPECT_EQ(1000000 - 19, first);
    EXPECT_EQ(999999, axis.LastVisible(first, 400));
    // The 40-pixel row covers 340..379 in this view, and 379 is its last pixel.
    EXPECT_EQ(999998, axis.IndexAt(17 * 20 + 39, first));
}
