// An on/off switch: a click flips isOn while it is interactable; the graphic (a check mark)
// shows while on; every change raises onValueChanged with the new state.
#pragma once

#include "engine/EventSystem/EventHandlers.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

#include <string>

namespace TesselEngine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    [[nodiscard]] bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    [[nodiscard]] Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    [[nodiscard]] UIEvent<bool>& onValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void RemapReferences(const ObjectMap& map) override { _graphic = map.Remap(_graphic); }
    // Templates name the graphic by its path from the toggle; found when the toggle wakes.
    void SetGraphicPath(std::string path) { _graphicPath = std::move(path); }

protected:
    void Awake() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    UIEvent<bool> _onValueChanged;
    std::string _graphicPath;
};

} // namespace TesselEngine
