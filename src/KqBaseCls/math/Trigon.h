// Plane-triangle geometry and two roof constructions built on it: the feet of a point at given distances
// from the arms of an angle, and the true angles between a hip and its two eaves.
#pragma once

#include <afx.h>

/// Lengths are in any one unit, angles in radians. Functions that return a double return 0.0 when the
/// triangle is not legal or the result would not be a finite number; functions that return int return 0,
/// with their outputs untouched, in the same cases. Values that rounding puts just outside the domain of a
/// square root, an arcsine or an arccosine are taken as the nearest bound.
namespace Trigon
{

/// 1 when every side is shorter than the sum of the other two (a degenerate triangle is not legal).
AFX_EXT_API int IsLegal(double a, double b, double c);
/// The area by Heron's formula.
AFX_EXT_API double GetArea(double a, double b, double c);
/// The side opposite the angle C enclosed by the sides a and b (law of cosines).
AFX_EXT_API double GetC(double a, double b, double C);
/// The angle opposite the side c.
AFX_EXT_API double GetAng(double a, double b, double c);
/// The hypotenuse of the legs a and b.
AFX_EXT_API double GetChord(double a, double b);
/// The other leg of a right triangle with hypotenuse c and leg a; 0.0 when a ≥ c.
AFX_EXT_API double GetB(double c, double a);
/// The circumradius from a side and its opposite angle.
AFX_EXT_API double GetOuterCircleRadius(double a, double A);
/// The inradius.
AFX_EXT_API double GetInnerCircleRadius(double a, double b, double c);

/// For the point at distance a from the first arm and b from the second arm of the angle ang, da and db
/// receive the distances from the vertex along each arm to the foot of the perpendicular. An angle above π
/// is measured the other way round (2π − ang). Returns 0 for an angle within 1e-6 of 0.
AFX_EXT_API int GetDistToAngPt(double ang, double a, double b, double& da, double& db);

/// Two eaves meet at the plan angle plan; faces rise from them at the slope angles s1 and s2 and meet in a
/// hip from the corner to an apex at height 1. ang1 and ang2 receive the angles in space between the hip
/// and the first and second eave. Returns 0 when both faces are vertical (within 1e-6 of π/2) or the hip
/// degenerates. With one vertical face the angles are computed in single precision.
AFX_EXT_API int GetPyramidAng(double plan, double s1, double s2, double& ang1, double& ang2);

} // namespace Trigon
