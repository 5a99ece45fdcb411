#include "ball/world/player/PlayerSMBSit.h"

namespace Modules::MaskedBall {

void PlayerSMBSit::OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    const auto context = owner->GetContext<SitContext>();
    // Copied first: the action may replace the context that holds it.
    if (context && context->OnStateExit) {
        const auto action = context->OnStateExit;
        action();
    }
}

} // namespace Modules::MaskedBall
