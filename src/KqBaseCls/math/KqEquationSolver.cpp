/*
 * Solves quadratics by the closed formula and square linear systems by Gaussian elimination,
 * writing to the caller's array only once every result is known to be finite. The linear solver
 * checks the size of the flat input and copies it into a working matrix, because elimination
 * overwrites its coefficients. SolveAugmented first reduces that matrix to a triangle, then finds
 * the unknowns from the last row up.
 */
#include "KqEquationSolver.h"

#include <KqBaseCls/math/KqCommonNumber.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{

/// Gaussian elimination with partial pivoting on an augmented matrix of n rows of n + 1 numbers.
/// Returns false when a column has no non-zero pivot or a solution is not finite.
bool SolveAugmented(std::vector<double>& a, int n, std::vector<double>& x)
{
    const int width = n + 1;
    auto at = [&](int row, int col) -> double& { return a[static_cast<size_t>(row) * width + col]; };
    for (int col = 0; col < n; ++col)
    {
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(at(row, col)) > std::fabs(at(pivot, col)))
                pivot = row;
        // The pivot is the largest entry left in the column, so zero here means that no row can
        // supply one and there is no unique solution.
        if (at(pivot, col) == 0.0)
            return false;
        // Entries left of col are not read again, so the swap and the elimination both start at
        // col.
        if (pivot != col)
            for (int k = col; k < width; ++k)
                std::swap(at(pivot, k), at(col, k));
        for (int row = col + 1; row < n; ++row)
        {
            const double factor = at(row, col) / at(col, col);
            if (factor == 0.0)
                continue;
            for (int k = col; k < width; ++k)
                at(row, k) -= factor * at(col, k);
        }
    }
    x.assign(static_cast<size_t>(n), 0.0);
    for (int row = n - 1; row >= 0; --row)
    {
        double sum = at(row, n);
        for (int k = row + 1; k < n; ++k)
            sum -= at(row, k) * x[static_cast<size_t>(k)];
        x[static_cast<size_t>(row)] = sum / at(row, row);
        if (!std::isfinite(x[static_cast<size_t>(row)]))
            return false;
    }
    return true;
}

} // namespace

namespace kqcommon
{

int GetEquationResult(double a, double b, double c, CArray<double, double>& roots)
{
    const double d = b * b - 4 * a * c;
    // Written as !(d >= 0) so that a NaN discriminant is refused too.
    if (CompareDbl(a, 0) == 0 || !(d >= 0))
        return 0;
    const double s = std::sqrt(d);
    const double first = (-b + s) / (2 * a);
    const double second = (-b - s) / (2 * a);
    if (!std::isfinite(first) || !std::isfinite(second))
        return 0;
    roots.Add(first);
    roots.Add(second);
    return 1;
}

int GetEquationResult(const CArray<double, double>& m, int n, CArray<double, double>& out)
{
    if (n < 1 || m.GetSize() != static_cast<INT_PTR>(n) * (n + 1))
        return 0;
    std::vector<double> matrix(static_cast<size_t>(m.GetSize()));
    for (INT_PTR i = 0; i < m.GetSize(); ++i)
        matrix[static_cast<size_t>(i)] = m[i];
    std::vector<double> x;
    if (!SolveAugmented(matrix, n, x))
        return 0;
    // Inserting at i keeps the order: x = {1, 2} with out = {9} gives {1, 2, 9}.
    for (int i = 0; i < n; ++i)
        out.InsertAt(i, x[static_cast<size_t>(i)]);
    return 1;
}

} // namespace kqcommon
