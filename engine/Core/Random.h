// The engine's one seeded random source. Game logic draws only from here, so a run launched with
// the same seed (LaunchSettings::randomSeed) draws the same numbers; tests choose the seed.
//
//   if (TesselEngine::Random::Range(0, 100) <= 9) PlayIdle();   // one chance in ten
#pragma once

#include <cstdint>
#include <random>

namespace TesselEngine {

class Engine;

class Random final {
public:
    explicit Random(Engine& engine);

    // The running engine's source.
    [[nodiscard]] static Random& Current();

    // A uniformly drawn integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // A uniformly drawn float between the bounds, both included; either order.
    [[nodiscard]] static float Range(float a, float b);
    // Starts the sequence again from this seed.
    static void InitState(uint32_t seed);

private:
    std::mt19937 _generator;
};

} // namespace TesselEngine
