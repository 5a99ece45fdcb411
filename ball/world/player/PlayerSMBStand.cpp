#include "ball/world/player/PlayerSMBStand.h"

namespace Modules::MaskedBall {

void PlayerSMBStand::OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    const auto context = owner->GetContext<StandContext>();
    // Copied first: the action may replace the context that holds it.
    if (context && context->OnStateExit) {
        const auto action = context->OnStateExit;
        action();
    }
}

} // namespace Modules::MaskedBall
