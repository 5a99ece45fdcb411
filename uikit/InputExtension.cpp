/*
 * Hit-tests a screen point through the current event system and judges only the front hit by its
 * object's name; the touch and mouse forms just supply the position.
 */
#include "uikit/InputExtension.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"

#include <vector>

using namespace TesselEngine;

bool InputExtension::Raycast(Vector2 position, const std::string& filterPrefix) {
    EventSystem* events = EventSystem::current();
    if (events == nullptr) return false;
    PointerEventData data;
    data.position = position;
    std::vector<RaycastResult> hits;
    events->RaycastAll(data, hits);
    // Every hit our event system reports comes from the canvas graphics hit test.
    if (hits.empty() || !hits.front().isValid()) return false;
    // An empty prefix begins every name, so with one the answer is false for any hit.
    return !hits.front().gameObject->name().starts_with(filterPrefix);
}

bool InputExtension::IsRaycastUI(const Touch& touch, const std::string& filter) { return Raycast(touch.position, filter); }

bool InputExtension::IsMouseRaycastUI(const std::string& filter) {
    const Vector3 mouse = Input::mousePosition();
    return Raycast({mouse.x, mouse.y}, filter);
}
