/*
 * Turns a die through its local transform and enters the component type under its name once,
 * however often Register runs.
 */
#include "ball/world/dice/Dice.h"

#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"

namespace Modules::MaskedBall {

void Dice::SetRotation(float x, float y, float z) { transform()->SetLocalEulerAngles({x, y, z}); }

void Dice::Register(TesselEngine::ComponentRegistry& registry) {
    if (!registry.IsRegistered("Dice")) registry.Register<Dice>("Dice");
}

} // namespace Modules::MaskedBall
