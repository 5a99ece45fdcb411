/*
 * Carries a drink through its animator state. Enter marks the member as drinking and fetches the
 * DrinkContext that the later callbacks share; the update waits for a set point in the clip and
 * changes the glass once; pre-exit restores what the drink changed and then runs the context's
 * exit action. The special margarita takes its own branch in each of these steps.
 */
#include "ball/world/player/PlayerSMBDrink.h"

#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/player/PlayerSMBSupport.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"

namespace Modules::MaskedBall {

// The flag reads inverted: false begins a drink, true ends it.
void PlayerSMBDrink::IsDrinkState(bool notDrink) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr || owner->Info() == nullptr) return;
    auto& info = *owner->Info();
    if (SMBSupport::IsOwnMember(info)) {
        // The joystick is blocked only on the drinker's own client; when the drink ends, the dice
        // game's Joined(0) decides whether it stays blocked.
        if (MaskedBallManager* room = SMBSupport::Room()) room->DisableDragJoystick = notDrink ? DiceGameQuery::Current().Joined(0) : true;
    }
    owner->state.IsDrink = !notDrink;
    // Only an ending drink with no wine left removes the glass; with a WineCnt of 1 it stays in
    // the hand.
    if (notDrink && info.WineCnt <= 0) {
        if (PlayerDressUp* dressUp = owner->DressUp()) dressUp->DetachWineGlass();
        owner->PlayAnimation(PlayerClip::HashMaskStopRight);
    }
}

void PlayerSMBDrink::OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    if (PlayerTransformCtrl* ctrl = owner->transformCtrl.Get()) ctrl->isWalking = false;
    IsDrinkState(false);
    _drinkContext = owner->GetContext<DrinkContext>();
    _isDrinkOver = false;
    if (stateInfo.shortNameHash == PlayerClip::HashDrinkMargaritaSpecial) {
        _isSpecial = true;
        return;
    }
    owner->PlayAnimation(PlayerClip::HashMaskStopRight);
    if (PlayerDressUp* dressUp = owner->DressUp()) dressUp->SetMaskActive(false);
}

void PlayerSMBDrink::OnSLStateNoTransitionUpdate(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    if (_isDrinkOver) return;
    PlayerBehavior* owner = Owner();
    if (owner == nullptr || owner->Info() == nullptr || _drinkContext == nullptr) return;
    const auto& info = *owner->Info();
    if (_isSpecial) {
        // For any other gender the special drink changes no glass here, however far the clip has
        // run.
        if (info.Gender != 1 || stateInfo.normalizedTime < SpecialSwapTime) return;
        // The swapped glass is named after the wine's prefab, so "Cup" becomes "Cup_1"; pre-exit
        // puts the plain one back.
        if (PlayerDressUp* dressUp = owner->DressUp()) dressUp->WineGlass(_drinkContext->WineInfo.Prefab + "_1");
        _isDrinkOver = true;
        return;
    }
    // Both values are fractions of the clip: a WineLessenTime of 0.4 in a 5 s clip is reached
    // after 2 s. The flag below then stops later frames from lessening the glass again.
    if (stateInfo.normalizedTime < _drinkContext->WineLessenTime) return;
    if (PlayerDressUp* dressUp = owner->DressUp()) dressUp->DrinkingProgress();
    _isDrinkOver = true;
}

void PlayerSMBDrink::OnSLStatePreExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr || owner->Info() == nullptr) return;
    const auto& info = *owner->Info();
    PlayerDressUp* dressUp = owner->DressUp();
    const std::string prefab = _drinkContext != nullptr ? _drinkContext->WineInfo.Prefab : std::string();
    if (!_isSpecial) {
        if (info.WineCnt <= 0) {
            if (dressUp != nullptr) dressUp->DetachWineGlass();
            owner->PlayAnimation(PlayerClip::HashMaskStopRight);
            owner->PlayAnimation(PlayerClip::HashMask1None);
        } else if (!DiceGameQuery::Current().InGame(info.MaskedID) && _drinkContext != nullptr) {
            owner->PlayAnimation(_drinkContext->WineInfo.AnimName);
        }
        if (dressUp != nullptr) dressUp->SetMaskActive(true);
        IsDrinkState(true);
    } else {
        if (info.Gender == 1 && dressUp != nullptr) dressUp->WineGlass(prefab);
        // A female member's drink goes on into the ordinary margarita that follows, whose end
        // ends it; an embrace or a hand-holding ends it here.
        if (owner->state.IsInEmbrace || owner->state.IsInHoldHands) IsDrinkState(true);
    }
    if (_drinkContext == nullptr) return;
    if (_drinkContext->OnStateExit) {
        // Copied out and cleared before it runs, so it runs once, and an action that sets a new
        // OnStateExit does not have it wiped afterwards.
        const auto action = _drinkContext->OnStateExit;
        _drinkContext->OnStateExit = nullptr;
        action();
    }
    // Back to the clip's end, so a reused context that sets no time of its own does not inherit
    // this drink's earlier point.
    _drinkContext->WineLessenTime = 1;
}

} // namespace Modules::MaskedBall
