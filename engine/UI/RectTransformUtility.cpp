/*
 * Maps screen points into a rectangle's local space and builds the containment test on that
 * mapping.
 */
#include "engine/UI/RectTransformUtility.h"

namespace TesselEngine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    const Vector3 scale = rect.lossyScale();
    // A zero scale has no inverse; localPoint is left unwritten then, so callers must check the
    // result.
    if (scale.x == 0 || scale.y == 0) return false;
    const Vector3 local = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, rect.position().z});
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return rect.rect().Contains(local);
}

} // namespace TesselEngine
