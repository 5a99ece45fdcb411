// The room props' component types for the scene's templates: the camera rig, the gates and the
// dice sign.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

// Registers "CameraSetting", "GateCtrl" and "LookAtScene"; names already there are kept.
void RegisterPropsComponents(TesselEngine::ComponentRegistry& registry);

} // namespace Modules::MaskedBall
