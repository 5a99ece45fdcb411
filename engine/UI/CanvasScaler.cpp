/*
 * Works out how many screen pixels one canvas unit takes, and has the canvas on the same object
 * laid out again when a setting changes. The canvas in turn calls ComputeScaleFactor from its
 * ApplyLayout.
 */
#include "engine/UI/CanvasScaler.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Screen.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

float CanvasScaler::ComputeScaleFactor() const {
    // ConstantPhysicalSize takes this path too, and so behaves like ConstantPixelSize.
    if (_uiScaleMode != ScaleMode::ScaleWithScreenSize) return _scaleFactor > 0 ? _scaleFactor : 1.0f;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    const float w = static_cast<float>(Screen::width()) / _referenceResolution.x;
    const float h = static_cast<float>(Screen::height()) / _referenceResolution.y;
    // Keeps zero out of the logarithms below and out of the result, which the canvas divides by.
    if (w <= 0 || h <= 0) return 1;
    switch (_screenMatchMode) {
    // The smaller ratio leaves the canvas at least as large as the reference on both axes; Shrink,
    // with the larger, leaves it at most as large.
    case ScreenMatchMode::Expand: return std::min(w, h);
    case ScreenMatchMode::Shrink: return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes doubling and halving cancel out: w = 2, h = 0.5 and match 0.5 give
    // 2 ^ 0 = 1, where a plain average would give 1.25.
    const float logWeighted = std::log2(w) + (std::log2(h) - std::log2(w)) * match;
    return std::pow(2.0f, logWeighted);
}

void CanvasScaler::Relayout() {
    if (!isActiveAndEnabled()) return;
    if (auto* canvas = GetComponent<Canvas>()) canvas->ApplyLayout();
}

} // namespace TesselEngine
