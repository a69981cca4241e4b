/*
 * Checks the curve, matrix and weighted choice helpers against values that can be worked out by
 * hand, along with how the curves are read from text and written back.
 */
#include <gtest/gtest.h>

#include "core/animation_curve.h"
#include "core/bezier.h"
#include "core/matrix2x2.h"
#include "core/random_choice.h"

namespace YarroSDK {
namespace {

TEST(AnimationCurve, SkipsBrokenKeysAndHoldsItsEnds) {
    const AnimationCurve square = Common::CurveDeserealize("\n1:1:2:2;no:key;;0:0:0:0\n");

    EXPECT_EQ(Common::CurveSerilize(square), "0:0:0:0;1:1:2:2");
    // With slopes 0 and 2 at its ends, the cubic between the keys is exactly t squared.
    EXPECT_FLOAT_EQ(square.Evaluate(0.3f), 0.09f);
    EXPECT_EQ(square.Evaluate(-1), 0);
    EXPECT_EQ(square.Evaluate(2), 1);
    EXPECT_TRUE(Common::CurveDeserealize("").keys().empty());
    EXPECT_EQ(Common::CurveDeserealize(std::nullopt), AnimationCurve::Linear(0, 0, 1, 0));
}

TEST(HermiteSpline, SortsItsKeysAndReadsWhatItWrites) {
    const HermiteSpline spline = HermiteSpline::Parse("3,5:20:0:0;1.5:10:0:0");

    EXPECT_EQ(spline.Evaluate(0), 10);
    // A quarter of the way from 1.5 to 3.5, the flat-ended cubic has covered 0.15625 of the rise
    // of 10.
    EXPECT_FLOAT_EQ(spline.Evaluate(2), 11.5625f);
    EXPECT_EQ(spline.Evaluate(9), 20);
    EXPECT_EQ(spline.serializedText(), "1.5:10:0:0;3.5:20:0:0;");
    EXPECT_EQ(HermiteSpline::Parse(spline.serializedText()), spline);
    EXPECT_THROW(HermiteSpline::Parse("1:2:3"), std::invalid_argument);
    EXPECT_THROW(HermiteSpline::Parse("1:2:3:4;;5:6:7:8"), std::invalid_argument);
    EXPECT_EQ(HermiteKeyframe::ParseString("-0,25"), -0.25f);
    EXPECT_THROW(HermiteSpline().Evaluate(0), std::out_of_range);
}

TEST(HermiteSpline, SmoothTangentsFollowTheNeighbours) {
    HermiteSpline spline({{0, 0}, {1, 2}, {4, 2}});
    spline.SmoothTangents();
    // The middle slope spans both neighbours, (2 - 0) / (4 - 0) = 0.5; the end keys have only one
    // to go by.
    EXPECT_EQ(spline.serializedText(), "0:0:2:2;1:2:0.5:0.5;4:2:0:0;");
}

TEST(Bezier, TheTangentIsTheCurvesSlope) {
    const auto at = [](float t) { return Bezier::BezierCubic(1.f, 4.f, -2.f, 3.f, t); };
    EXPECT_NEAR(Bezier::BezierCubicTangent(1.f, 4.f, -2.f, 3.f, 0.3f), (at(0.301f) - at(0.299f)) / 0.002f,
                0.01);
}

TEST(Matrix2x2, TheRightFactorActsFirst) {
    // The vector is stretched to (2, 0) and then turned to (0, 2). The other order would give (0,
    // 1).
    const Vector2 turned = Matrix2x2::Rotation(kPi / 2) * Matrix2x2{2, 0, 0, 1} * Vector2(1, 0);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 2, 1e-6);
}

TEST(RandomChoice, AFractionFallsOnItsShareOfTheWeight) {
    struct Item {
        int weight = 0;
        int GetWeight() const { return weight; }
    };
    const std::vector<Item> items{{2}, {5}, {3}};

    // Of a total of 10, 0.24 gives 2.4 and still falls on the weight of 2, while 2.6 goes to the
    // next item.
    for (const auto& [fraction, index] : {std::pair{0.f, 0u}, {0.24f, 0}, {0.26f, 1}, {1.f, 2}, {2.f, 0}}) {
        EXPECT_EQ(GetRandomIndexByWeight(items, fraction), index) << fraction;
    }
    // Past the total, this returns a default item, not the first one, whose weight is 2.
    EXPECT_EQ(GetRandomByWeight(items, 2).weight, 0);
}

}  // namespace
}  // namespace YarroSDK
