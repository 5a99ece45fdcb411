/*
 * Puts both dice component types into the template registry; each type registers itself under its
 * own name.
 */
#include "ball/world/dice/DiceComponents.h"

#include "ball/world/dice/Dice.h"
#include "ball/world/dice/Vibrate.h"

namespace Modules::MaskedBall {

void RegisterDiceComponents(TesselEngine::ComponentRegistry& registry) {
    Dice::Register(registry);
    Vibrate::Register(registry);
}

} // namespace Modules::MaskedBall
