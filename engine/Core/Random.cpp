#include "engine/Core/Random.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace TesselEngine {

Random::Random(Engine& engine) : _generator(engine.Settings().randomSeed) {}

Random& Random::Current() { return Engine::Current().Service<Random>(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
    return draw(Current()._generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    if (maxInclusive == minInclusive) return minInclusive;
    std::uniform_real_distribution<float> draw(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1));
    return std::min(draw(Current()._generator), maxInclusive);
}

void Random::InitState(uint32_t seed) { Current()._generator.seed(seed); }

} // namespace TesselEngine
