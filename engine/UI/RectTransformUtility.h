// Screen points against UI rectangles. Under an overlay canvas world space is screen space;
// the camera argument of the other canvas modes comes with cameras.
#pragma once

#include "engine/Objects/RectTransform.h"

namespace TesselEngine {

class RectTransformUtility final {
public:
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The screen point in the rectangle's local space; false when it cannot be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
};

} // namespace TesselEngine
