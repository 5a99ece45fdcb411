#include "engine/UI/Button.h"

#include "engine/EventSystem/PointerEventData.h"

namespace TesselEngine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    _onClick.Invoke();
}

} // namespace TesselEngine
