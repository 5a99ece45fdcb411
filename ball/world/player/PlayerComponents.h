// The room avatar's component types in the template registry, so that the room's skeleton
// templates can carry them, and the state behaviours their controllers name. Called by the room's scene before its avatars are built.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

void RegisterPlayerComponents(TesselEngine::ComponentRegistry& registry);

} // namespace Modules::MaskedBall
