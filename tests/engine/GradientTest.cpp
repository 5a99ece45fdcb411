// Colour gradients and keyframe curves as effects and tweens read them.
#include "engine/Animation/AnimationCurve.h"
#include "engine/Core/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

using namespace TesselEngine;

// Evaluates small gradients and curves at chosen times and compares the results with values worked
// out by hand. Keys are partly given out of order, so both types must sort them before looking for
// the segment around a time.
TEST(Gradient, BlendsColourAndAlphaKeysSeparatelyAndClampsTime) {
    Gradient g;
    // The colour keys carry alpha 1, yet the expected alpha follows the separate alpha keys.
    g.SetKeys({{Color{1, 0, 0, 1}, 0.5f}, {Color{0, 0, 1, 1}, 1}, {Color{0, 0, 0, 1}, 0}}, {{0, 0}, {1, 1}});
    struct Case { float t; Color expected; };
    // At 0.25 the colour is halfway from black to red while alpha is a quarter of the way. Times
    // below 0 and NaN read as 0, times above 1 as 1.
    const Case cases[] = {
        {0, {0, 0, 0, 0}}, {0.25f, {0.5f, 0, 0, 0.25f}}, {0.5f, {1, 0, 0, 0.5f}}, {0.75f, {0.5f, 0, 0.5f, 0.75f}},
        {1, {0, 0, 1, 1}}, {-3, {0, 0, 0, 0}}, {7, {0, 0, 1, 1}}, {std::numeric_limits<float>::quiet_NaN(), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6);
    }
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the next key without blending: red from 0.5 and alpha 1 from the key at 1.
    EXPECT_EQ(g.Evaluate(0.25f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    // The slope is 4 / 2 = 2, so time 0.5 gives 1.
    const auto linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(9), 4);
    const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    AnimationCurve shaped({{1, 0, 0, 1}, {0, 0, 0, 1}});  // unsorted on purpose
    shaped.AddKey({0.5f, 0, 0, 0});
    ASSERT_EQ(shaped.length(), 3);
    EXPECT_FLOAT_EQ(shaped.keys()[1].time, 0.5f);
    // Tangents shape a flat segment into a hump: (s^3 - 2s^2 + s) * 1 + (s^3 - s^2) * -1.
    AnimationCurve hump({{0, 0, 0, 1}, {1, 0, -1, 0}});
    // At s = 0.5 each tangent term adds 0.125.
    EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 0.25f);
    // An infinite outgoing tangent holds the first value, 3, until the next key.
    AnimationCurve step({{0, 3, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 3);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}
