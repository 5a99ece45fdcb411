// A button: a click of the left pointer on it (or on a child without a click handler of its
// own) invokes onClick while the button is interactable, active and enabled. A press on it is
// its own (a parent that listens for presses does not take it) and selects it in the event system.
#pragma once

#include "engine/EventSystem/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/SpriteState.h"
#include "engine/UI/UIEvent.h"

namespace TesselEngine {

class Button : public Selectable, public IPointerDownHandler, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    [[nodiscard]] UIEvent<>& onClick() { return _onClick; }
    [[nodiscard]] const SpriteState& spriteState() const { return _spriteState; }
    void SetSpriteState(SpriteState state) { _spriteState = std::move(state); }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> _onClick;
    SpriteState _spriteState;
};

} // namespace TesselEngine
