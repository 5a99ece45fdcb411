// Float comparisons and angle helpers.
#include "framework/Utils/MathUtils.h"

#include <gtest/gtest.h>

using QuenFramework::Utils::MathUtils;

// Pins the tolerances and conventions of the float helpers with tables of inputs and expected
// results. Equality is tried with the operands in both orders, because a tolerance taken from one
// of them could make the answer depend on the order.
TEST(MathUtils, ComparesFloatsRelativeToTheirMagnitude) {
    struct Case { float a, b; bool equal; };
    const Case cases[] = {
        {0, 0, true}, {1, 1, true}, {1, 1.0000005f, true}, {1, 1.000002f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false}, {0, 1e-44f, true}, {0, 1e-6f, false}, {-1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(MathUtils::FloatEqual(c.a, c.b), c.equal);
        EXPECT_EQ(MathUtils::FloatEqual(c.b, c.a), c.equal);
    }
}

TEST(MathUtils, ZeroTestIsStrictOnBothSides) {
    EXPECT_TRUE(MathUtils::IsFloatZero(0));
    EXPECT_TRUE(MathUtils::IsFloatZero(0.0000099f));
    EXPECT_TRUE(MathUtils::IsFloatZero(-0.0000099f));
    EXPECT_FALSE(MathUtils::IsFloatZero(MathUtils::FloatEpsilon));
    EXPECT_FALSE(MathUtils::IsFloatZero(-MathUtils::FloatEpsilon));
}

TEST(MathUtils, ConvertsAndWrapsAnglesOneStep) {
    EXPECT_FLOAT_EQ(MathUtils::RadianToDegree(3.1415927f), 180.0f);
    struct Case { float r, want; };
    // One turn is taken off at most once: 7 - 2 pi is about 0.71681, while 20 becomes 13.716814,
    // which is still above pi. Both pi and -pi come back unchanged, so neither end of the range is
    // folded onto the other.
    const Case cases[] = {
        {7.0f, 0.7168145f}, {-7.0f, -0.7168145f}, {20.0f, 13.716814f}, {3.1415927f, 3.1415927f}, {-3.1415927f, -3.1415927f}, {1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_FLOAT_EQ(MathUtils::RadianModPI(c.r), c.want);
    }
}

TEST(MathUtils, HeadingsBecomeHorizontalUnitDirections) {
    struct Case { const char* name; float r; TesselEngine::Vector3 want; };
    const Case cases[] = {
        {"0 faces +z", 0, {0, 0, 1}},
        {"pi/2 faces +x", 1.5707964f, {1, 0, 0}},
        {"pi faces -z", 3.1415927f, {0, 0, -1}},
        {"-pi/2 faces -x", -1.5707964f, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = MathUtils::RadianToVector3NoY(c.r);
        // A float holds pi only approximately, so a component that should be 0 can come out
        // slightly off and gets a tolerance. y must be exactly 0.
        EXPECT_NEAR(v.x, c.want.x, 1e-6);
        EXPECT_EQ(v.y, 0);
        EXPECT_NEAR(v.z, c.want.z, 1e-6);
    }
}
