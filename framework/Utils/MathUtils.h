// Float comparisons and angle helpers in single precision.
#pragma once

#include "engine/Objects/Vector.h"

#include <limits>

namespace QuenFramework::Utils {

class MathUtils final {
public:
    static constexpr float FloatEpsilon = 0.00001f;
    // The smallest positive single, the engine's float epsilon.
    static constexpr float EngineEpsilon = std::numeric_limits<float>::denorm_min();

    // Equal within a millionth of the larger magnitude, or within 8 engine epsilons.
    [[nodiscard]] static bool FloatEqual(float a, float b);
    // Strictly inside (-FloatEpsilon, FloatEpsilon).
    [[nodiscard]] static bool IsFloatZero(float x);
    [[nodiscard]] static float RadianToDegree(float r);
    // One step of 2*pi toward (-pi, pi]; a value further out is not reduced further.
    [[nodiscard]] static float RadianModPI(float r);
    // (sin r, 0, cos r): the horizontal unit direction of a heading r.
    [[nodiscard]] static TesselEngine::Vector3 RadianToVector3NoY(float r);
};

} // namespace QuenFramework::Utils
