// Base of the interactive widgets (Button, Slider): whether they take input now.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/CanvasGroup.h"

namespace TesselEngine {

class Selectable : public Behaviour {
public:
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, active and enabled, and no canvas group above says otherwise.
    [[nodiscard]] bool IsInteractable() const { return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject()); }

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool _interactable = true;
};

} // namespace TesselEngine
