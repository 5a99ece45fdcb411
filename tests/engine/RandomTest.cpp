// The engine's seeded random source: the seed of the launch settings fixes the sequence.
#include "engine/Core/Random.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace TesselEngine;

namespace {

// Draws from the source of the running engine, so one must be alive. The values lie in 0 to 99, as
// the upper bound is excluded.
std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 100));
    return draws;
}

// The draws are taken before the local engine ends, and each call has its own engine, so two calls
// in one expression never overlap.
std::vector<int> DrawsOfEngineSeeded(uint32_t seed) {
    LaunchSettings settings;
    settings.randomSeed = seed;
    Engine engine(settings);
    return Draws(50);
}

} // namespace

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    EXPECT_EQ(DrawsOfEngineSeeded(7), DrawsOfEngineSeeded(7));
    // Two unrelated sequences of 50 draws from 100 values agree with a chance of 1 in 100^50, so
    // this does not fail by luck.
    EXPECT_NE(DrawsOfEngineSeeded(7), DrawsOfEngineSeeded(8));
}

TEST(Random, DrawsStayInTheirRangeAndCoverIt) {
    Engine engine;
    // One counter for each possible value, 3 to 12.
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(3, 13);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 13);
        // 3 counts in slot 0 and 12 in slot 9; the two ASSERTs above stop the test before a stray
        // value could index outside the vector.
        ++seen[static_cast<size_t>(value - 3)];
    }
    for (int count : seen) EXPECT_GT(count, 0);
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range answers its lower end";
}

TEST(Random, InitStateRestartsTheSequence) {
    Engine engine;
    Random::InitState(99);
    const auto first = Draws(20);
    Random::InitState(99);
    EXPECT_EQ(Draws(20), first);
}

// Floats fall between their bounds (both included, in either order); equal bounds answer that value.
TEST(Random, FloatDrawsStayBetweenTheirBounds) {
    Engine engine;
    struct Case {
        float a, b;
    };
    // The second case gives its bounds in reverse, the third has no width at all.
    const Case cases[] = {{0.0f, 1.0f}, {500.0f, -20.0f}, {3.5f, 3.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " .. " << c.b);
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        // Both start at the opposite end, so the draws have to pull them to the true bounds.
        float seenLow = high;
        float seenHigh = low;
        for (int i = 0; i < 2000; ++i) {
            const float value = Random::Range(c.a, c.b);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            seenLow = std::min(seenLow, value);
            seenHigh = std::max(seenHigh, value);
        }
        // The draws must come within one percent of each bound: 5.2 for the width of 520. For
        // equal bounds this reads 0 <= 0.
        EXPECT_LE(seenLow - low, (high - low) * 0.01f);
        EXPECT_LE(high - seenHigh, (high - low) * 0.01f);
    }
}
