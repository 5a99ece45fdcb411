#include "engine/UI/Graphic.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransformUtility.h"

namespace TesselEngine {

Canvas* Graphic::canvas() const { return gameObject() != nullptr ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

} // namespace TesselEngine
