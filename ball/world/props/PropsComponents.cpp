/*
 * Gathers the props' registrations in one call; a new prop component for the scene's templates is
 * added to this list.
 */
#include "ball/world/props/PropsComponents.h"

#include "ball/world/props/CameraSetting.h"
#include "ball/world/props/GateCtrl.h"
#include "ball/world/props/LookAtScene.h"

namespace Modules::MaskedBall {

void RegisterPropsComponents(TesselEngine::ComponentRegistry& registry) {
    CameraSetting::Register(registry);
    GateCtrl::Register(registry);
    LookAtScene::Register(registry);
}

} // namespace Modules::MaskedBall
