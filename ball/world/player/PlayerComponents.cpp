#include "ball/world/player/PlayerComponents.h"

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerCircleRender.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "uikit/UIKitComponents.h"

namespace Modules::MaskedBall {

void RegisterPlayerComponents(TesselEngine::ComponentRegistry& registry) {
    PlayerBehavior::Register(registry);
    PlayerTransformCtrl::Register(registry);
    PlayerFollow::Register(registry);
    PlayerCircleRender::Register(registry);
    // The head plate's chat bubble is rich text with emoji pictures.
    QuenFramework::UI::RegisterUIKitComponents(registry);
}

} // namespace Modules::MaskedBall
