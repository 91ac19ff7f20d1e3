#include "Trigon.h"

#include <KqBaseCls/math/KqCommonNumber.h>

#include <cmath>
#include <initializer_list>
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

/// Lengths brought near 1 by one common power of two, so that their squares and products neither overflow
/// nor underflow where the result itself is representable. Only exponents change, so for lengths of
/// everyday size the arithmetic gives exactly the bits it gives unscaled.
class CommonScale
{
public:
    explicit CommonScale(std::initializer_list<double> lengths)
    {
        double largest = 0;
        for (double length : lengths)
            if (std::fabs(length) > largest)
                largest = std::fabs(length);
        if (std::isfinite(largest) && largest > 0)
            std::frexp(largest, &m_exponent);
    }
    double Down(double length) const { return std::ldexp(length, -m_exponent); }
    /// A result computed from scaled lengths, back at their scale; `power` 2 for an area.
    double Up(double value, int power = 1) const { return std::ldexp(value, power * m_exponent); }

private:
    int m_exponent = 0;
};

/// √(a² + b²) on scaled legs.
double ScaledChord(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

/// Heron's formula on scaled sides; the products are paired so that they stay small.
double ScaledArea(double a, double b, double c)
{
    const double s = (a + b + c) / 2;
    const double product = (s - a) * s * (s - b) * (s - c);
    return RootOf(product, s * s * s * s);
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
    const CommonScale scale{a, b, c};
    return FiniteOrZero(scale.Up(ScaledArea(scale.Down(a), scale.Down(b), scale.Down(c)), 2));
}

double GetC(double a, double b, double C)
{
    const CommonScale scale{a, b};
    const double x = scale.Down(a);
    const double y = scale.Down(b);
    const double square = x * x + y * y - 2 * x * y * std::cos(C);
    return FiniteOrZero(scale.Up(RootOf(square, x * x + y * y)));
}

double GetAng(double a, double b, double c)
{
    if (!IsLegal(a, b, c))
        return 0.0;
    const CommonScale scale{a, b, c};
    const double x = scale.Down(a);
    const double y = scale.Down(b);
    const double z = scale.Down(c);
    return FiniteOrZero(Acos((x * x + y * y - z * z) / (2 * x * y)));
}

double GetChord(double a, double b)
{
    const CommonScale scale{a, b};
    return FiniteOrZero(scale.Up(ScaledChord(scale.Down(a), scale.Down(b))));
}

double GetB(double c, double a)
{
    if (!(a < c))
        return 0.0;
    const CommonScale scale{c, a};
    const double h = scale.Down(c);
    const double x = scale.Down(a);
    return FiniteOrZero(scale.Up(std::sqrt(h * h - x * x)));
}

double GetOuterCircleRadius(double a, double A)
{
    return FiniteOrZero(a / (2 * std::sin(A)));
}

double GetInnerCircleRadius(double a, double b, double c)
{
    if (!IsLegal(a, b, c))
        return 0.0;
    // Area over half perimeter, both taken at the common scale, so that a radius is found even where the
    // area itself would not be representable.
    const CommonScale scale{a, b, c};
    const double x = scale.Down(a);
    const double y = scale.Down(b);
    const double z = scale.Down(c);
    return FiniteOrZero(scale.Up(ScaledArea(x, y, z) / ((x + y + z) / 2)));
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
    const CommonScale scale{2 * r, a, b};
    const double diameter = scale.Down(2 * r);
    const double diameterSquare = diameter * diameter;
    const double x = scale.Down(a);
    const double y = scale.Down(b);
    return StorePair(scale.Up(RootOf(diameterSquare - x * x, diameterSquare)),
                     scale.Up(RootOf(diameterSquare - y * y, diameterSquare)), da, db);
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
