// Walk coordinates on the wire: int32 in steps of 0.0001 (metres, and degrees for the yaw).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace QuenFramework::API::GRSResponse::PacketDef {

inline constexpr float WalkScale = 10000.0f;

// value * 10000 in single precision, truncated toward zero. NaN gives 0 and values beyond the
// int32 range saturate: a plain conversion of those is undefined behaviour.
[[nodiscard]] inline int32_t QuantizeWalk(float value) {
    const float scaled = value * WalkScale;
    if (std::isnan(scaled)) return 0;
    if (scaled >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (scaled < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

[[nodiscard]] inline float DequantizeWalk(int32_t value) { return static_cast<float>(value) / WalkScale; }

} // namespace QuenFramework::API::GRSResponse::PacketDef
