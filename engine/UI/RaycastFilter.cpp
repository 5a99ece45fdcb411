/*
 * Decides whether a graphic may take a hit by asking its canvas groups first and then each active
 * mask on the way up to the root.
 */
#include "engine/UI/RaycastFilter.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectMask2D.h"

namespace TesselEngine {

bool RaycastFilter::Passes(const Graphic& graphic, Vector2 screenPoint) {
    const GameObject* object = graphic.gameObject();
    if (object == nullptr) return true;
    if (!CanvasGroup::BlocksRaycasts(object)) return false;
    // Starts at the graphic's own object, so a mask beside it counts too.
    for (const GameObject* at = object; at != nullptr; at = at->parentObject()) {
        for (auto* mask : at->GetComponents<RectMask2D>()) {
            if (mask->IsAlive() && mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(screenPoint)) return false;
        }
    }
    return true;
}

} // namespace TesselEngine
