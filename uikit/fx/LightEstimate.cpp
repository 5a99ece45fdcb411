/*
 * Reduces an interpolated light probe to one vector, with a unit direction in xyz and the
 * luminance along it in w.
 */
#include "uikit/fx/LightEstimate.h"

#include "engine/Rendering/LightProbes.h"

#include <algorithm>

using namespace TesselEngine;

namespace LightEstimate {

Vector3 SafeNormalize(Vector3 v) {
    const float len = v.magnitude();
    return len > 0.00001f ? v / len : Vector3{};
}

Vector4 FromProbes(Vector3 position, const Renderer* renderer) {
    SphericalHarmonicsL2 sh;
    LightProbes::GetInterpolatedProbe(position + Vector3::up(), renderer, sh);
    auto luminance = [&](int k) { return 0.3f * sh(0, k) + 0.59f * sh(1, k) + 0.11f * sh(2, k); };
    Vector3 d = SafeNormalize({luminance(3), luminance(1), luminance(2)});
    // Limits how low the light can point. From (0.8, -0.6, 0) y becomes 0.5, and normalizing gives
    // about (0.85, 0.53, 0). A zero direction, from a probe without a dominant side, becomes
    // straight up.
    d.y = std::clamp(d.y, 0.5f, 1.0f);
    d = SafeNormalize(d);
    const Color c = sh.Evaluate(d);
    return {d.x, d.y, d.z, 0.299f * c.r + 0.587f * c.g + 0.114f * c.b};
}

} // namespace LightEstimate
