// The farm's per-frame component on a screen's object: after each frame's updates it places the
// land overlays that screen fills.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "farm/QuenGame/FarmOverlays.h"

namespace QuenGame {

class FarmBehaviour final : public TesselEngine::Behaviour {
public:
    FarmBehaviour() = default;
    FarmBehaviour(const FarmBehaviour& other) : Behaviour(other) {}

    FarmOverlays Overlays;

protected:
    void LateUpdate() override { Overlays.LateUpdate(); }
};

} // namespace QuenGame
