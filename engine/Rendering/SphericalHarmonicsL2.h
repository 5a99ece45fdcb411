// Second-order spherical harmonics: nine coefficients for each of red, green and blue, in the
// usual real-basis order (0: constant; 1, 2, 3: y, z, x; 4..8: xy, yz, 3z²-1, xz, x²-y²).
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/UI/Color.h"

#include <array>

namespace TesselEngine {

struct SphericalHarmonicsL2 {
    std::array<std::array<float, 9>, 3> coefficients{};  // [channel: 0 r, 1 g, 2 b][coefficient]

    [[nodiscard]] float operator()(int channel, int coefficient) const {
        return coefficients[static_cast<size_t>(channel)][static_cast<size_t>(coefficient)];
    }
    [[nodiscard]] float& operator()(int channel, int coefficient) {
        return coefficients[static_cast<size_t>(channel)][static_cast<size_t>(coefficient)];
    }
    void Clear() { coefficients = {}; }

    // The radiance in a unit direction: each channel's coefficients weighted by the basis
    // functions with their normalisation constants; alpha 1.
    [[nodiscard]] Color Evaluate(Vector3 direction) const {
        const float x = direction.x, y = direction.y, z = direction.z;
        const std::array<float, 9> basis{0.282095f,         0.488603f * y,       0.488603f * z, 0.488603f * x,
                                         1.092548f * x * y, 1.092548f * y * z,   0.315392f * (3 * z * z - 1),
                                         1.092548f * x * z, 0.546274f * (x * x - y * y)};
        float rgb[3] = {0, 0, 0};
        for (size_t ch = 0; ch < 3; ++ch) {
            for (size_t i = 0; i < 9; ++i) rgb[ch] += coefficients[ch][i] * basis[i];
        }
        return {rgb[0], rgb[1], rgb[2], 1};
    }
    friend bool operator==(const SphericalHarmonicsL2&, const SphericalHarmonicsL2&) = default;
};

} // namespace TesselEngine
