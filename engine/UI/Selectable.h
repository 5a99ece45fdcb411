// Base of the interactive widgets (Button, Slider): whether they take input now.
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {

class Selectable : public Behaviour {
public:
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, active and enabled.
    [[nodiscard]] bool IsInteractable() const { return _interactable && isActiveAndEnabled(); }

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool _interactable = true;
};

} // namespace TesselEngine
