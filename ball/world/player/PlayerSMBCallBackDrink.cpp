/*
 * Takes the wine glass away when an animator state starts and gives it back when the state ends.
 * Exit does not rely on anything saved by enter: it looks the wine up again by its id and takes
 * both the glass and the holding clip from that row. Members without wine are left untouched.
 */
#include "ball/world/player/PlayerSMBCallBackDrink.h"

#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/player/PlayerSMBSupport.h"

#include <algorithm>
#include <initializer_list>

namespace Modules::MaskedBall {

void PlayerSMBCallBackDrink::OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr || owner->Info() == nullptr) return;
    // The invitation's idle pose follows the invitation, which has put the glass away already.
    if (stateInfo.shortNameHash == PlayerClip::HashInvitationIdle) return;
    if (!SMBSupport::HasWine(*owner->Info())) return;
    if (PlayerDressUp* dressUp = owner->DressUp()) dressUp->DetachWineGlass();
    if (!owner->state.IsInHoldHands) owner->PlayAnimation(PlayerClip::HashMaskStopRight);
}

void PlayerSMBCallBackDrink::OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    // These states lead on to the next put-away state: the glass stays away.
    const std::initializer_list<int> chained = {PlayerClip::HashInvitation, PlayerClip::HashInvitationIdle, PlayerClip::HashStartDice,
                                                PlayerClip::HashEmbraceInvite, PlayerClip::HashHoldHandsInvite};
    if (std::find(chained.begin(), chained.end(), stateInfo.shortNameHash) != chained.end()) return;
    PlayerBehavior* owner = Owner();
    if (owner == nullptr || owner->Info() == nullptr) return;
    const auto& info = *owner->Info();
    if (!SMBSupport::HasWine(info)) return;
    const auto* wine = SMBSupport::WineRow(info.WineID);
    if (wine == nullptr) return;
    // A dice game, a hand-holding or an embrace that is still going on keeps the glass away
    // although this state has ended.
    if (DiceGameQuery::Current().InGame(info.MaskedID)) return;
    if (owner->state.IsInHoldHands || owner->state.IsInEmbrace) return;
    if (PlayerDressUp* dressUp = owner->DressUp()) dressUp->WineGlass(wine->Prefab);
    // PlayerSMBDrink keeps IsDrink set while a drink runs; the glass then returns without its
    // holding clip, which would compete with the drink's animation.
    if (!owner->state.IsDrink) owner->PlayAnimation(wine->AnimName);
}

} // namespace Modules::MaskedBall
