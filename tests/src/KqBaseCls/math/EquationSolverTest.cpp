// Quadratic roots and square linear systems, against hand-solved equations.
#include <KqBaseCls/math/KqEquationSolver.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{

// Replaces whatever the array holds, so a test decides exactly what the solver finds in its input
// and output before the call.
void Fill(CArray<double, double>& array, const std::vector<double>& values)
{
    array.RemoveAll();
    for (double v : values)
        array.Add(v);
}

std::vector<double> VectorOf(const CArray<double, double>& array)
{
    std::vector<double> values;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        values.push_back(array[i]);
    return values;
}

TEST(GetEquationResult, QuadraticRootsAreAppendedInOrderOrNotAtAll)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double a, b, c;
        int result;
        std::vector<double> roots;
    };
    // For 1, -3, 2 the discriminant is 9 - 8 = 1, so the roots are (3 + 1) / 2 = 2 and (3 - 1) / 2
    // = 1, larger first. For 2, 0, -8 it is 64, which gives 8 / 4 = 2 and then -2.
    const Case cases[] = {
        {1, -3, 2, 1, {2, 1}},  {1, -2, 1, 1, {1, 1}}, // a double root comes twice
        {2, 0, -8, 1, {2, -2}}, {1, 0, 1, 0, {}},      // no real root
        {1e-7, 1, 1, 0, {}},                           // a linear equation is not solved
        {0, 2, 1, 0, {}},       {1, nan, 1, 0, {}},    // no success with a root that is not a number
    };
    for (const Case& c : cases)
    {
        CArray<double, double> roots;
        // The 99 stands for a caller's earlier content: it must stay in front of new roots and be
        // all that is left when there are none.
        Fill(roots, {99});
        EXPECT_EQ(c.result, kqcommon::GetEquationResult(c.a, c.b, c.c, roots))
            << c.a << " " << c.b << " " << c.c;
        std::vector<double> expected{99};
        expected.insert(expected.end(), c.roots.begin(), c.roots.end());
        EXPECT_EQ(expected, VectorOf(roots)) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(GetEquationResult, LinearSystemsInsertTheSolutionInFront)
{
    struct Case
    {
        const char* what;
        std::vector<double> matrix;
        int n;
        std::vector<double> solution;
    };
    // The matrix lies row by row, n coefficients and then the constant: {2, 6} means 2x = 6. In
    // the tiny-coefficient row, dividing by 1e-20 would round 1 - 1e20 and 2 - 1e20 to the same
    // number and give x1 = 0. The right answer, 1, needs the rows swapped first.
    const Case cases[] = {
        {"one unknown", {2, 6}, 1, {3}},
        {"x1 + x2 = 3, x1 - x2 = 1", {1, 1, 3, 1, -1, 1}, 2, {2, 1}},
        {"pivot in the second row", {0, 1, 2, 1, 1, 3}, 2, {1, 2}},
        {"tiny leading coefficient", {1e-20, 1, 1, 1, 1, 2}, 2, {1, 1}},
        {"three unknowns", {2, 1, -1, 8, -3, -1, 2, -11, -2, 1, 2, -3}, 3, {2, 3, -1}},
    };
    for (const Case& c : cases)
    {
        CArray<double, double> m;
        Fill(m, c.matrix);
        CArray<double, double> out;
        Fill(out, {7, 8});
        ASSERT_EQ(1, kqcommon::GetEquationResult(m, c.n, out)) << c.what;
        // Stops the test here on a wrong size, because the reads below index up to the last
        // element.
        ASSERT_EQ(static_cast<INT_PTR>(c.solution.size() + 2), out.GetSize()) << c.what;
        for (size_t i = 0; i < c.solution.size(); ++i)
            EXPECT_NEAR(c.solution[i], out[static_cast<INT_PTR>(i)], 1e-12) << c.what << " x" << i + 1;
        EXPECT_EQ(7, out[out.GetSize() - 2]) << c.what;
        EXPECT_EQ(8, out[out.GetSize() - 1]) << c.what;
        EXPECT_EQ(c.matrix, VectorOf(m)) << c.what << ": the matrix is not changed";
    }
}

TEST(GetEquationResult, LinearSystemsWithoutASolutionLeaveTheOutputAlone)
{
    struct Case
    {
        const char* what;
        std::vector<double> matrix;
        int n;
    };
    // The first row has five numbers where n = 2 needs 2 * 3 = 6. The all-zero column asks for x2
    // = 2 and x2 = 3 at once, and in the dependent rows the second equation is twice the first.
    const Case cases[] = {
        {"count other than n(n+1)", {1, 1, 3, 1, -1}, 2},     {"no unknowns", {}, 0},
        {"first column all zeros", {0, 1, 2, 0, 1, 3}, 2},    {"dependent rows", {1, 2, 3, 2, 4, 6}, 2},
        {"no finite solution", {1e-300, 1e300, 1, 1e300}, 1},
    };
    for (const Case& c : cases)
    {
        CArray<double, double> m;
        Fill(m, c.matrix);
        CArray<double, double> out;
        Fill(out, {5});
        EXPECT_EQ(0, kqcommon::GetEquationResult(m, c.n, out)) << c.what;
        EXPECT_EQ(std::vector<double>{5}, VectorOf(out)) << c.what;
    }
}

} // namespace
