/*
 * Repeats the raycast for the click and runs the listener only if the first hit is this object
 * itself.
 */
#include "framework/Scenes/LifeCycleBehaviour.h"

#include "engine/EventSystem/EventSystem.h"

#include <vector>

namespace QuenFramework::Scenes {

void LifeCycleBehaviour::OnPointerClick(TesselEngine::PointerEventData& eventData) {
    auto* eventSystem = TesselEngine::EventSystem::current();
    if (eventSystem == nullptr) return;
    std::vector<TesselEngine::RaycastResult> hits;
    eventSystem->RaycastAll(eventData, hits);
    if (hits.empty() || hits.front().gameObject.Get() != gameObject()) return;
    // Calling an empty std::function would throw, so no listener means no action.
    if (_touchEmptyClose) _touchEmptyClose();
}

} // namespace QuenFramework::Scenes
