// Triangle geometry and the two roof constructions, against values worked out by hand.
#include <KqBaseCls/math/Trigon.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

TEST(Trigon, TriangleFunctions)
{
    EXPECT_EQ(0, Trigon::IsLegal(1, 2, 3));
    EXPECT_EQ(1, Trigon::IsLegal(3, 4, 5));
    EXPECT_NEAR(6, Trigon::GetArea(3, 4, 5), kTol);
    EXPECT_EQ(0.0, Trigon::GetArea(1, 2, 3));
    EXPECT_NEAR(1, Trigon::GetInnerCircleRadius(3, 4, 5), kTol);
    EXPECT_EQ(0.0, Trigon::GetInnerCircleRadius(1, 1, 5));
    EXPECT_NEAR(kPi / 2, Trigon::GetAng(3, 4, 5), kTol);
    EXPECT_NEAR(kPi / 3, Trigon::GetAng(1, 1, 1), kTol);
    EXPECT_EQ(0.0, Trigon::GetAng(1, 1, 2));
    EXPECT_NEAR(5, Trigon::GetC(3, 4, kPi / 2), kTol);
    EXPECT_NEAR(5, Trigon::GetChord(3, 4), kTol);
    EXPECT_NEAR(4, Trigon::GetB(5, 3), kTol);
    EXPECT_EQ(0.0, Trigon::GetB(3, 5));
    EXPECT_EQ(0.0, Trigon::GetB(3, 3));
    EXPECT_NEAR(2.5, Trigon::GetOuterCircleRadius(5, kPi / 2), kTol);
}

TEST(Trigon, RoundingAtTheEdgeOfADomainGivesTheBoundNotNaN)
{
    // Equal sides with no angle between them: the square under the root comes out a hair below zero.
    for (double side : {0.1, 0.3, 1.7, 12345.678})
    {
        const double c = Trigon::GetC(side, side, 1e-9);
        EXPECT_TRUE(std::isfinite(c)) << side;
        EXPECT_NEAR(0, c, 1e-6) << side;
    }
    // A needle triangle whose cosine rounds past 1.
    const double flat = Trigon::GetAng(1e8, 1e8 + 1, 1.0000001);
    EXPECT_TRUE(std::isfinite(flat));
}

TEST(Trigon, NoFunctionReturnsAnInfiniteOrNaNResult)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(0.0, Trigon::GetOuterCircleRadius(5, 0));
    EXPECT_EQ(0.0, Trigon::GetC(nan, 1, 1));
    EXPECT_EQ(0.0, Trigon::GetChord(1.5e308, 1.5e308)) << "a chord beyond the range of a double";
    double da = -1, db = -1;
    // The angle π leaves the two perpendiculars parallel: no point lies at both distances.
    EXPECT_EQ(0, Trigon::GetDistToAngPt(kPi, 1, 2, da, db));
    EXPECT_EQ(-1, da);
    EXPECT_EQ(-1, db);
}

TEST(Trigon, LengthsFarFromOneNeitherOverflowNorUnderflowOnTheWay)
{
    // The 3-4-5 triangle and the square's diagonal at scales whose squares a double cannot hold.
    for (double unit : {1e200, 1e-200, 1e154, 1e-160})
    {
        const struct
        {
            const char* name;
            double value;
            double expected;
        } cases[] = {
            {"GetChord", Trigon::GetChord(unit, unit), std::sqrt(2.0) * unit},
            {"GetChord 3 4", Trigon::GetChord(3 * unit, 4 * unit), 5 * unit},
            {"GetC", Trigon::GetC(3 * unit, 4 * unit, kPi / 2), 5 * unit},
            {"GetB", Trigon::GetB(5 * unit, 3 * unit), 4 * unit},
            {"GetAng", Trigon::GetAng(3 * unit, 4 * unit, 5 * unit), kPi / 2},
            {"GetInnerCircleRadius", Trigon::GetInnerCircleRadius(3 * unit, 4 * unit, 5 * unit), unit},
        };
        for (const auto& c : cases)
            EXPECT_NEAR(1, c.value / c.expected, 1e-12) << c.name << " at " << unit;
        double da = 0, db = 0;
        ASSERT_EQ(1, Trigon::GetDistToAngPt(kPi / 2, 3 * unit, 4 * unit, da, db)) << unit;
        EXPECT_NEAR(1, da / (4 * unit), 1e-12) << unit;
        EXPECT_NEAR(1, db / (3 * unit), 1e-12) << unit;
    }
    // An area is a square of lengths: 6e200 is a double although the squares of the sides are not.
    EXPECT_NEAR(1, Trigon::GetArea(3e100, 4e100, 5e100) / 6e200, 1e-12);
    EXPECT_NEAR(1, Trigon::GetArea(3e-100, 4e-100, 5e-100) / 6e-200, 1e-12);
}

TEST(Trigon, DistancesToTheFeetOfAPointInAnAngle)
{
    double da = 0, db = 0;
    ASSERT_EQ(1, Trigon::GetDistToAngPt(kPi / 2, 3, 4, da, db));
    EXPECT_NEAR(4, da, kTol);
    EXPECT_NEAR(3, db, kTol);
    ASSERT_EQ(1, Trigon::GetDistToAngPt(3 * kPi / 2, 3, 4, da, db));
    EXPECT_NEAR(4, da, kTol);
    EXPECT_NEAR(3, db, kTol);
    // 60 degrees, the point on the bisector at distance 1 from both arms: √3 along each arm.
    ASSERT_EQ(1, Trigon::GetDistToAngPt(kPi / 3, 1, 1, da, db));
    EXPECT_NEAR(std::sqrt(3.0), da, kTol);
    EXPECT_NEAR(std::sqrt(3.0), db, kTol);

    da = db = -1;
    EXPECT_EQ(0, Trigon::GetDistToAngPt(0, 3, 4, da, db));
    EXPECT_EQ(0, Trigon::GetDistToAngPt(2 * kPi, 3, 4, da, db));
    EXPECT_EQ(-1, da);
    EXPECT_EQ(-1, db);
}

TEST(Trigon, HipAnglesOfARoofCorner)
{
    double a1 = -1, a2 = -1;
    ASSERT_EQ(1, Trigon::GetPyramidAng(kPi / 2, kPi / 4, kPi / 4, a1, a2));
    EXPECT_NEAR(std::acos(1 / std::sqrt(3.0)), a1, kTol);
    EXPECT_NEAR(0.9553166, a2, 1e-6);

    // One face vertical over a square corner, the other at 45 degrees: the hip lies in the vertical face,
    // rising at 45 degrees along its eave and square to the other eave. The quotient of the right angle
    // is 1 exactly and rounds past it in single precision: the angle must still come out, not NaN.
    ASSERT_EQ(1, Trigon::GetPyramidAng(kPi / 2, kPi / 2, kPi / 4, a1, a2));
    EXPECT_NEAR(kPi / 4, a1, 1e-6);
    EXPECT_NEAR(kPi / 2, a2, 1e-3);
    EXPECT_TRUE(std::isfinite(a2));
    ASSERT_EQ(1, Trigon::GetPyramidAng(kPi / 2, kPi / 4, kPi / 2, a1, a2));
    EXPECT_NEAR(kPi / 2, a1, 1e-3);
    EXPECT_NEAR(kPi / 4, a2, 1e-6);

    // An obtuse plan of 120 degrees, the first face vertical, the second at 45: the hip's plan length is
    // 1 / sin 120° = 2/√3, so the hip is √(7/3) long; along the vertical face it rises at asin(√(3/7)),
    // and it leans back over the sloped face's eave, which it meets at π − asin(√2 · √(3/7)).
    ASSERT_EQ(1, Trigon::GetPyramidAng(2 * kPi / 3, kPi / 2, kPi / 4, a1, a2));
    EXPECT_NEAR(std::asin(std::sqrt(3.0 / 7)), a1, 1e-6);
    EXPECT_NEAR(kPi - std::asin(std::sqrt(6.0 / 7)), a2, 1e-6);
    // The same corner seen from the other side.
    ASSERT_EQ(1, Trigon::GetPyramidAng(2 * kPi / 3, kPi / 4, kPi / 2, a1, a2));
    EXPECT_NEAR(kPi - std::asin(std::sqrt(6.0 / 7)), a1, 1e-6);
    EXPECT_NEAR(std::asin(std::sqrt(3.0 / 7)), a2, 1e-6);

    a1 = a2 = -1;
    EXPECT_EQ(0, Trigon::GetPyramidAng(kPi / 2, kPi / 2, kPi / 2, a1, a2));
    EXPECT_EQ(-1, a1);
    EXPECT_EQ(-1, a2);
}

} // namespace
