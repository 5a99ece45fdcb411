/*
 * Decides whether an avatar's present state forbids a room operation. Each call works the verdict
 * out afresh from the avatar's behaviour flags, playing clip and navigation walk, and for some
 * operations from the dice game and the pending sit task. Those last two are read from
 * ActionManager and concern the own user, whichever avatar is passed in.
 */
#include "ball/world/actions/MaskedBallMutexUtil.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Localization/LocalizedString.h"

namespace Modules::MaskedBall {

namespace {

// An unset hook counts as no game started; it is tested first because calling an empty
// std::function throws.
bool DiceStarted() {
    const auto& started = ActionManager::Get().IsDiceGameStarted;
    return started && started();
}

bool SitTask() { return ActionManager::Get().IsMasterInSitAction(); }

bool NavWalking(const PlayerController& target) {
    const auto* ctrl = target.TransformCtrl();
    return ctrl != nullptr && ctrl->IsNavWalking();
}

bool HandChanceClip(const PlayerBehavior& behavior) {
    return behavior.IsPlayClip(PlayerClip::HashGayHandLChance) || behavior.IsPlayClip(PlayerClip::HashGayHandRChance) ||
           behavior.IsPlayClip(PlayerClip::HashHeterosexualHandLChance) || behavior.IsPlayClip(PlayerClip::HashHeterosexualHandRChance);
}

} // namespace

// An avatar without a behaviour is forbidden nothing, not even while it walks, because this test
// precedes the table.
bool MaskedBallMutexUtil::IsMutexExc(const PlayerController& target, Option option) {
    const auto* behavior = target.PlayerBehavior();
    if (behavior == nullptr) return false;
    const auto& s = behavior->state;
    switch (option) {
    case Option::Action:
        // Holding hands blocks here only while the walk clip plays, so a couple standing still may
        // act unless another condition holds.
        return (s.IsInHoldHands && behavior->IsPlayClip(PlayerClip::HashWalk)) || HandChanceClip(*behavior) || s.IsInElope || s.IsDrink ||
               s.IsFlowers || DiceStarted() || s.IsInEmbrace || s.IsInInvite || NavWalking(target);
    case Option::SendFlower:
        return s.IsInElope || s.IsDrink || s.IsFlowers || DiceStarted() || s.IsInEmbrace || s.IsInHoldHands || s.IsInInvite || NavWalking(target);
    case Option::BuyWineToMaster:
        return s.IsInElope || DiceStarted() || NavWalking(target) || s.IsInEmbrace || s.IsInHoldHands || s.IsInInvite;
    case Option::BuyWineToOthers: return NavWalking(target);
    // The pending sit or stand task is tested for this option alone; holding hands and an
    // invitation do not block it.
    case Option::DrinkWine: return s.IsInElope || SitTask() || NavWalking(target) || DiceStarted() || s.IsInEmbrace;
    case Option::Elope: return s.IsDrink || s.IsInEmbrace || s.IsInInvite || NavWalking(target) || s.IsInHoldHands;
    case Option::Embrace:
    case Option::HoldHands: return s.IsInEmbrace || s.IsInHoldHands || s.IsInInvite || NavWalking(target);
    // Sit and Stand differ in the navigation walk alone: it forbids sitting down but not standing
    // up.
    case Option::Sit: return s.IsDrink || s.IsInEmbrace || NavWalking(target) || s.IsInInvite || s.IsInHoldHands;
    case Option::Stand: return s.IsDrink || s.IsInEmbrace || s.IsInInvite || s.IsInHoldHands;
    }
    return false;
}

bool MaskedBallMutexUtil::IsMutex(const PlayerController& target, Option option) {
    if (!IsMutexExc(target, option)) return false;
    TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get("masked_ball_unable_exc"));
    return true;
}

} // namespace Modules::MaskedBall
