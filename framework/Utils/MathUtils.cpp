#include "framework/Utils/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace QuenFramework::Utils {

bool MathUtils::FloatEqual(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), EngineEpsilon * 8);
}

bool MathUtils::IsFloatZero(float x) { return x > -FloatEpsilon && x < FloatEpsilon; }

float MathUtils::RadianToDegree(float r) { return r * 57.29578f; }

TesselEngine::Vector3 MathUtils::RadianToVector3NoY(float r) { return {std::sin(r), 0, std::cos(r)}; }

float MathUtils::RadianModPI(float r) {
    if (r > 3.1415927f) return r - 6.2831855f;
    if (r < -3.1415927f) return r + 6.2831855f;
    return r;
}

} // namespace QuenFramework::Utils
