/*
 * Samples two independent key lists, colours and alphas, at the same time value. SetKeys keeps
 * both lists non-empty and sorted by time, and Sample depends on that: it reads the first and last
 * key unchecked and ends its span at the first key not before t. Colours are blended as Rgb, so
 * the alpha of a colour key has no effect.
 */
#include "engine/Core/Gradient.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

// The keyed value at t: the ends outside the keys, blended or held between them.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        if (mode == GradientMode::Fixed) return get(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        // For t = 0.3 between keys at 0.2 and 0.6, k is 0.25.
        const float k = span > 0 ? (t - keys[i - 1].time) / span : 1;
        const Value a = get(keys[i - 1]);
        const Value b = get(keys[i]);
        return a + (b - a) * k;
    }
    return get(keys.back());
}

struct Rgb {
    float r, g, b;
    friend Rgb operator+(Rgb x, Rgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
    friend Rgb operator-(Rgb x, Rgb y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
    friend Rgb operator*(Rgb x, float k) { return {x.r * k, x.g * k, x.b * k}; }
};

} // namespace

Gradient::Gradient() { SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys.push_back({Color::white(), 0});
    if (alphaKeys.empty()) alphaKeys.push_back({1, 0});
    // Stable, so keys of equal time keep their given order and form a hard step: the first holds
    // at that time, the last starts the next span.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    // clamp would let a NaN through into the blend.
    const float t = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
    const Rgb rgb = Sample<GradientColorKey, Rgb>(_colorKeys, t, _mode, [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
    const float a = Sample<GradientAlphaKey, float>(_alphaKeys, t, _mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

} // namespace TesselEngine
