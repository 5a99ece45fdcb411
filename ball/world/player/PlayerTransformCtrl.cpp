#include "ball/world/player/PlayerTransformCtrl.h"

#include "engine/Templates/ComponentRegistry.h"

namespace Modules::MaskedBall {

void PlayerTransformCtrl::Initialize(const MaskedBallMemberInfo& info) { (void)info; }

void PlayerTransformCtrl::UpdateWalkState(bool isWalk) { (void)isWalk; }

void PlayerTransformCtrl::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("PlayerTransformCtrl")) return;
    registry.Register<PlayerTransformCtrl>("PlayerTransformCtrl");
}

} // namespace Modules::MaskedBall
