// Solvers for small equations: the real roots of a quadratic and a square system of linear equations.
#pragma once

#include <afxtempl.h>

namespace kqcommon
{

/// The real roots of a·x² + b·x + c = 0, appended to roots (which is not emptied): (−b + √d) / 2a, then
/// (−b − √d) / 2a; a double root is appended twice. Returns 0, with roots untouched, when |a| ≤ 1e-6 (a
/// linear equation is not solved), when the discriminant is negative, or when a root is not finite.
AFX_EXT_API int GetEquationResult(double a, double b, double c, CArray<double, double>& roots);

/// Solves the n × n system whose rows stand in m one after another, each as the n coefficients followed by
/// the row's constant (so m holds n·(n + 1) numbers; m is not changed). On success x1 to xn are inserted, in
/// order, in front of whatever out held, and 1 is returned. Returns 0, with out unchanged, when n < 1, when
/// m has the wrong count, when the system is singular, or when a solution is not finite. Elimination takes
/// the largest pivot of each column, so tiny leading coefficients do not ruin the result.
AFX_EXT_API int GetEquationResult(const CArray<double, double>& m, int n, CArray<double, double>& out);

} // namespace kqcommon
