/*
 * Shapes an elapsed fraction into an eased one. Evaluate pins both ends, then uses a base in-curve
 * directly or through Out or InOut, which derive the other two shapes from it.
 */
#include "engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine::Tweening {

namespace {

float Pow5(float x) { return x * x * x * x * x; }

// Rounding could take 1 - t * t below zero, and the root would be NaN.
float InCircOf(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }

// The power alone gives about 0.001 at t = 0, so zero is forced.
float InExpoOf(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }

// Mirrors an in-curve into its out- and in-out forms.
template <typename In>
float Out(In in, float t) { return 1 - in(1 - t); }

// For quad at t = 0.75: in(0.5) is 0.25, giving 1 - 0.125 = 0.875.
template <typename In>
float InOut(In in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto quad = [](float x) { return x * x; };
    const auto quint = [](float x) { return Pow5(x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return Out(quad, t);
        case Ease::InOutQuad: return InOut(quad, t);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return Out(quint, t);
        case Ease::InOutQuint: return InOut(quint, t);
        case Ease::InCirc: return InCircOf(t);
        case Ease::OutCirc: return Out(InCircOf, t);
        case Ease::InOutCirc: return InOut(InCircOf, t);
        case Ease::InExpo: return InExpoOf(t);
        case Ease::OutExpo: return Out(InExpoOf, t);
        case Ease::InOutExpo: return InOut(InExpoOf, t);
    }
    return t;
}

} // namespace TesselEngine::Tweening
