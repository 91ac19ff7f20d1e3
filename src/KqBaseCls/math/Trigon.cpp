#include "Trigon.h"

#include <KqBaseCls/math/KqCommonNumber.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2;
/// How far rounding may carry a value past the bound of a domain before it counts as a real violation.
constexpr double kDomainSlack = 1e-9;

bool IsZero(double v)
{
    return kqcommon::CompareDbl(v, 0) == 0;
}

bool IsVertical(double slope)
{
    return kqcommon::CompareDbl(slope, kHalfPi) == 0;
}

/// √v, with a value that rounding made slightly negative (relative to scale) taken as 0.
double RootOf(double v, double scale)
{
    if (v < 0 && v >= -kDomainSlack * (scale > 1 ? scale : 1))
        return 0;
    return std::sqrt(v);
}

/// v pulled back into [−1, 1] when rounding carried it just past a bound; left as it is otherwise.
double UnitClamped(double v)
{
    if (v > 1 && v <= 1 + kDomainSlack)
        return 1;
    if (v < -1 && v >= -1 - kDomainSlack)
        return -1;
    return v;
}

double Acos(double v)
{
    return std::acos(UnitClamped(v));
}

double Asin(double v)
{
    return std::asin(UnitClamped(v));
}

/// The single-precision arcsine of a quotient, as the one-vertical-face case computes it.
double AsinSingle(double quotient)
{
    const float q = static_cast<float>(quotient);
    return static_cast<float>(Asin(q));
}

double FiniteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

/// Stores two results only when both are finite; the int result of the operation.
int StorePair(double first, double second, double& out1, double& out2)
{
    if (!std::isfinite(first) || !std::isfinite(second))
        return 0;
    out1 = first;
    out2 = second;
    return 1;
}

} // namespace

namespace Trigon
{

int IsLegal(double a, double b, double c)
{
    return (a + b > c && b + c > a && c + a > b) ? 1 : 0;
}

double GetArea(double a, double b, double c)
{
    if (!IsLegal(a, b, c))
        return 0.0;
    const double s = (a + b + c) / 2;
    const double product = (s - a) * s * (s - b) * (s - c);
    return FiniteOrZero(RootOf(product, s * s * s * s));
}

double GetC(double a, double b, double C)
{
    const double square = a * a + b * b - 2 * a * b * std::cos(C);
    return FiniteOrZero(RootOf(square, a * a + b * b));
}

double GetAng(double a, double b, double c)
{
    if (!IsLegal(a, b, c))
        return 0.0;
    return FiniteOrZero(Acos((a * a + b * b - c * c) / (2 * a * b)));
}

double GetChord(double a, double b)
{
    return FiniteOrZero(std::sqrt(a * a + b * b));
}

double GetB(double c, double a)
{
    if (!(a < c))
        return 0.0;
    return FiniteOrZero(std::sqrt(c * c - a * a));
}

double GetOuterCircleRadius(double a, double A)
{
    return FiniteOrZero(a / (2 * std::sin(A)));
}

double GetInnerCircleRadius(double a, double b, double c)
{
    if (!IsLegal(a, b, c))
        return 0.0;
    return FiniteOrZero(GetArea(a, b, c) / ((a + b + c) / 2));
}

int GetDistToAngPt(double ang, double a, double b, double& da, double& db)
{
    if (ang > kPi)
        ang = 2 * kPi - ang;
    // A full turn folds to 0 as well: both leave no angle to measure in.
    if (std::fabs(ang) <= 1e-6)
        return 0;
    const double phi = kPi - ang;
    const double c = GetC(a, b, phi);
    const double r = GetOuterCircleRadius(c, phi);
    const double diameterSquare = 4 * r * r;
    return StorePair(RootOf(diameterSquare - a * a, diameterSquare),
                     RootOf(diameterSquare - b * b, diameterSquare), da, db);
}

int GetPyramidAng(double plan, double s1, double s2, double& ang1, double& ang2)
{
    const bool firstVertical = IsVertical(s1);
    const bool secondVertical = IsVertical(s2);
    if (firstVertical && secondVertical)
        return 0;
    if (firstVertical || secondVertical)
    {
        // The vertical face stands on one eave; the hip leans over the other face's eave.
        const double slope = firstVertical ? s2 : s1;
        const double k = 1 / std::sin(slope);
        const double hip = GetChord((1 / std::tan(slope)) / std::sin(plan), 1);
        if (IsZero(hip))
            return 0;
        const double alongVertical = AsinSingle(1 / hip);
        double alongSloped = AsinSingle(k / hip);
        if (plan > kHalfPi)
            alongSloped = kPi - alongSloped;
        return firstVertical ? StorePair(alongVertical, alongSloped, ang1, ang2)
                             : StorePair(alongSloped, alongVertical, ang1, ang2);
    }
    const double x1 = 1 / std::tan(s1);
    const double x2 = 1 / std::tan(s2);
    const double phi = kPi - plan;
    const double c = GetC(x1, x2, phi);
    if (IsZero(c))
        return 0;
    const double planDistance = 2 * GetOuterCircleRadius(c, phi);
    const double hip = GetChord(planDistance, 1);
    if (IsZero(hip))
        return 0;
    double p1 = 0;
    double p2 = 0;
    if (s2 < s1)
    {
        p1 = Asin(x1 / planDistance);
        p2 = plan - p1;
    }
    else
    {
        p2 = Asin(x2 / planDistance);
        p1 = plan - p2;
    }
    return StorePair(Acos(std::cos(p1) * planDistance / hip), Acos(std::cos(p2) * planDistance / hip), ang1,
                     ang2);
}

} // namespace Trigon
