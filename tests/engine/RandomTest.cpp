// The engine's seeded random source: the seed of the launch settings fixes the sequence.
#include "engine/Core/Random.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace TesselEngine;

namespace {

std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 100));
    return draws;
}

std::vector<int> DrawsOfEngineSeeded(uint32_t seed) {
    LaunchSettings settings;
    settings.randomSeed = seed;
    Engine engine(settings);
    return Draws(50);
}

} // namespace

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    EXPECT_EQ(DrawsOfEngineSeeded(7), DrawsOfEngineSeeded(7));
    EXPECT_NE(DrawsOfEngineSeeded(7), DrawsOfEngineSeeded(8));
}

TEST(Random, DrawsStayInTheirRangeAndCoverIt) {
    Engine engine;
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(3, 13);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 13);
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

// Float draws between two bounds include both ends, in whichever order the bounds come.
TEST(Random, FloatDrawsStayBetweenTheBoundsInEitherOrder) {
    Engine engine;
    float low = 10, high = -10;
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Range(2.5f, -1.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, -1.4f);
    EXPECT_GT(high, 2.4f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}
