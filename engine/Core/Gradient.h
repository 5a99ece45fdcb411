// A colour gradient over 0..1: colour keys and alpha keys, blended linearly between keys (or
// held at the next key in Fixed mode). The default is opaque white throughout.
//
//   Gradient g;
//   g.SetKeys({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
//   Color mid = g.Evaluate(0.5f);   // grey
#pragma once

#include "engine/UI/Color.h"

#include <vector>

namespace TesselEngine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient final {
public:
    Gradient();

    // Keys are kept sorted by time; an empty list keeps one opaque white (or alpha 1) key.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    [[nodiscard]] const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    [[nodiscard]] const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    [[nodiscard]] GradientMode mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

    // The colour at time, clamped to 0..1.
    [[nodiscard]] Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace TesselEngine
