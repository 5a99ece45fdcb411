// The dice box's component types in the template registry, so that the dice-box template can
// carry them. Called by the room's scene before the dice box is made.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

void RegisterDiceComponents(TesselEngine::ComponentRegistry& registry);

} // namespace Modules::MaskedBall
