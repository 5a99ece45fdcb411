/*
 * Reacts to the left button only, and only while interactable: a press makes this object the event
 * system's selection, and a click runs the onClick listeners.
 */
#include "engine/UI/Button.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/EventSystem/PointerEventData.h"

namespace TesselEngine {

void Button::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    // Without a current event system the press selects nothing.
    if (auto* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    _onClick.Invoke();
}

} // namespace TesselEngine
