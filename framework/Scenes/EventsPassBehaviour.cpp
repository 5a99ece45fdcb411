/*
 * Repeats the raycast at the click position and walks the hits in order until one carries a usable
 * button.
 */
#include "framework/Scenes/EventsPassBehaviour.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/UI/Button.h"

#include <vector>

namespace QuenFramework::Scenes {

void EventsPassBehaviour::OnPointerClick(TesselEngine::PointerEventData& eventData) {
    auto* eventSystem = TesselEngine::EventSystem::current();
    if (eventSystem == nullptr) return;
    std::vector<TesselEngine::RaycastResult> hits;
    eventSystem->RaycastAll(eventData, hits);
    // Ignores a click whose first hit is another object, such as a child of the overlay.
    if (hits.empty() || hits.front().gameObject.Get() != gameObject()) return;
    const TesselEngine::GameObject* current = eventData.pointerCurrentRaycast.gameObject.Get();
    for (const auto& hit : hits) {
        TesselEngine::GameObject* target = hit.gameObject.Get();
        if (target == nullptr || target == current || !target->activeSelf()) continue;
        // Looks on the hit object only, so a button's label is passed over until the button itself
        // is hit.
        auto* button = target->GetComponent<TesselEngine::Button>();
        if (button == nullptr || !button->enabled()) continue;
        button->OnPointerClick(eventData);
        // Stops here so one click presses one button.
        return;
    }
}

} // namespace QuenFramework::Scenes
