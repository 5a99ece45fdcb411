#include "engine/UI/Toggle.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Objects/GameObject.h"

namespace TesselEngine {

void Toggle::Awake() {
    if (!_graphic && !_graphicPath.empty()) {
        if (Transform* found = transform()->Find(_graphicPath)) _graphic = found->GetComponent<Graphic>();
    }
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = _graphic.Get()) mark->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

} // namespace TesselEngine
