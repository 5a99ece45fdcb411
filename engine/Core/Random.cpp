#include "engine/Core/Random.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TesselEngine {

Random::Random(Engine& engine) : _generator(engine.Settings().randomSeed) {}

Random& Random::Current() { return Engine::Current().Service<Random>(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
    return draw(Current()._generator);
}

float Random::Range(float a, float b) {
    if (a == b) return a;
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    // The closed interval: the next float past the top, so that the top itself can be drawn.
    std::uniform_real_distribution<float> draw(low, std::nextafter(high, std::numeric_limits<float>::max()));
    return std::min(draw(Current()._generator), high);
}

void Random::InitState(uint32_t seed) { Current()._generator.seed(seed); }

} // namespace TesselEngine
