// On an overlay object in the scene data: a click on the overlay itself is handed on to the
// first enabled button under it, so the overlay shows without blocking what lies beneath.
#pragma once

#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/Behaviour.h"

namespace QuenFramework::Scenes {

class EventsPassBehaviour final : public TesselEngine::Behaviour, public TesselEngine::IPointerClickHandler {
public:
    EventsPassBehaviour() = default;
    EventsPassBehaviour(const EventsPassBehaviour& other) : Behaviour(other) {}

    void OnPointerClick(TesselEngine::PointerEventData& eventData) override;
};

} // namespace QuenFramework::Scenes
