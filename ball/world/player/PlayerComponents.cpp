#include "ball/world/player/PlayerComponents.h"

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"

namespace Modules::MaskedBall {

void RegisterPlayerComponents(TesselEngine::ComponentRegistry& registry) {
    PlayerBehavior::Register(registry);
    PlayerTransformCtrl::Register(registry);
    PlayerFollow::Register(registry);
}

} // namespace Modules::MaskedBall
