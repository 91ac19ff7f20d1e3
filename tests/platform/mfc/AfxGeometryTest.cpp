// Points, sizes and rectangles: their arithmetic, and that they are the system's records.
#include <afxwin.h>
#include <gtest/gtest.h>

// Equal sizes mean the classes add no data to the system structures, so pointers to them and
// arrays of them can be handed to system calls as they are.
static_assert(sizeof(CRect) == sizeof(RECT) && sizeof(CPoint) == sizeof(POINT) &&
              sizeof(CSize) == sizeof(SIZE));

TEST(AfxGeometry, RectangleOperations)
{
    struct Case
    {
        const char* name;
        CRect result;
        CRect expected;
    };
    const CRect r(10, 20, 110, 70);
    CRect inflated = r;
    inflated.InflateRect(5, 2);
    CRect deflated = r;
    // Each side has its own amount, moving inwards: 10 + 1, 20 + 2, 110 - 3 and 70 - 4 give
    // (11,22,107,66).
    deflated.DeflateRect(1, 2, 3, 4);
    CRect moved = r;
    moved.MoveToXY(0, 0);
    // Left and right, and top and bottom, are in the wrong order here, and NormalizeRect swaps
    // each pair.
    CRect normalised(50, 60, 10, 20);
    normalised.NormalizeRect();
    const Case cases[] = {
        {"offset by point", r + CPoint(1, 2), CRect(11, 22, 111, 72)},
        {"offset by size", r - CSize(10, 20), CRect(0, 0, 100, 50)},
        {"inflate", inflated, CRect(5, 18, 115, 72)},
        {"deflate each side", deflated, CRect(11, 22, 107, 66)},
        {"intersect", r & CRect(100, 60, 200, 200), CRect(100, 60, 110, 70)},
        {"disjoint intersect", r & CRect(500, 500, 600, 600), CRect(0, 0, 0, 0)},
        {"union", r | CRect(0, 0, 5, 5), CRect(0, 0, 110, 70)},
        {"move keeps the size", moved, CRect(0, 0, 100, 50)},
        {"normalise", normalised, CRect(10, 20, 50, 60)},
        {"from point and size", CRect(CPoint(3, 4), CSize(10, 20)), CRect(3, 4, 13, 24)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.result) << c.name;

    EXPECT_EQ(100, r.Width());
    EXPECT_EQ(50, r.Height());
    // The middle of 10 and 110 is 60, and that of 20 and 70 is 45.
    EXPECT_EQ(CPoint(60, 45), r.CenterPoint());
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 70))) << "right and bottom edges are outside";
    // Empty needs only a width or height of zero, here the width. Null needs all four coordinates
    // to be zero.
    EXPECT_TRUE(CRect(5, 5, 5, 10).IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());

    // TopLeft and BottomRight are the rectangle's own corners.
    CRect corners(0, 0, 10, 10);
    // BottomRight returns a reference into the rectangle, so the assignment changes right and
    // bottom in place.
    corners.BottomRight() = CPoint(30, 40);
    EXPECT_EQ(CRect(0, 0, 30, 40), corners);
    // The conversion gives the address of the object itself, so no copy has to be kept alive.
    LPRECT raw = corners;
    EXPECT_EQ(30, raw->right);
}

TEST(AfxGeometry, PointAndSizeArithmetic)
{
    EXPECT_EQ(CSize(7, -3), CPoint(10, 2) - CPoint(3, 5));
    EXPECT_EQ(CPoint(13, 7), CPoint(10, 2) + CSize(3, 5));
    EXPECT_EQ(CSize(4, 6), CSize(1, 2) + CSize(3, 4));
    EXPECT_EQ(CPoint(-1, -2), -CPoint(1, 2));
    // Mouse coordinates come signed from a message's lParam.
    EXPECT_EQ(CPoint(-5, 300), CPoint(static_cast<LPARAM>(MAKELPARAM(-5, 300))));
}
