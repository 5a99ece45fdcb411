// One die of the dice box's saucer: the dice box turns it to show a face.
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class Dice final : public TesselEngine::Behaviour {
public:
    // The die's local rotation from Euler angles in degrees.
    void SetRotation(float x, float y, float z);

    static void Register(TesselEngine::ComponentRegistry& registry);
};

} // namespace Modules::MaskedBall
