// An RGBA colour with components 0..1.
#pragma once

namespace TesselEngine {

// Four plain floats that default to opaque white. Nothing here clamps them to the range, and ==
// compares them exactly.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    [[nodiscard]] static Color white() { return {1, 1, 1, 1}; }
    [[nodiscard]] static Color black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static Color clear() { return {0, 0, 0, 0}; }
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace TesselEngine
