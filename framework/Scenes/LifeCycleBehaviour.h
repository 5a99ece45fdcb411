// On a view's root object: a click that lands on the view's own background (not on one of its
// children) runs the one empty-area close listener.
#pragma once

#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/Behaviour.h"

#include <functional>

namespace QuenFramework::Scenes {

class LifeCycleBehaviour final : public TesselEngine::Behaviour, public TesselEngine::IPointerClickHandler {
public:
    LifeCycleBehaviour() = default;
    LifeCycleBehaviour(const LifeCycleBehaviour& other) : Behaviour(other), _touchEmptyClose(other._touchEmptyClose) {}

    // Replaces the listener (there is one at most).
    void AddTouchEmptyCloseListener(std::function<void()> action) { _touchEmptyClose = std::move(action); }

    void OnPointerClick(TesselEngine::PointerEventData& eventData) override;

private:
    std::function<void()> _touchEmptyClose;
};

} // namespace QuenFramework::Scenes
