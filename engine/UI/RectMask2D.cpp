/*
 * Tests a screen point against the mask's own rectangle; a mask whose transform is no
 * RectTransform accepts no point at all.
 */
#include "engine/UI/RectMask2D.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace TesselEngine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

} // namespace TesselEngine
