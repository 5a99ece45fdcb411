/*
 * Turns animator state names into hashes once, during static initialisation, and maps those hashes
 * to a layer and a cross-fade timing. Both lookups compare the hash with fixed lists from top to
 * bottom and keep no state. A hash found in no list gets a fallback instead of an error. A new
 * state therefore needs its constant here and, where a fallback does not suit it, an entry in that
 * lookup.
 */
#include "ball/world/player/PlayerClip.h"

#include "engine/Animation/Animator.h"

#include <algorithm>
#include <initializer_list>

namespace Modules::MaskedBall {

int PlayerClip::Hash(std::string_view stateName) { return TesselEngine::Animator::StringToHash(stateName); }

// These are computed at run time, in the order written. A static initialiser in another source
// file may run earlier and read 0, so read them only from code that runs after start-up.
const int PlayerClip::HashMask1None = Hash("mask1_none");
const int PlayerClip::HashMaskStopRight = Hash("mask_stop_right");
const int PlayerClip::HashMaskStopLeft = Hash("mask_stop_left");
const int PlayerClip::HashGayHandR = Hash("gay_hand_r");
const int PlayerClip::HashGayHandL = Hash("gay_hand_l");
const int PlayerClip::HashHeterosexualHandR = Hash("heterosexual_hand_r");
const int PlayerClip::HashHeterosexualHandL = Hash("heterosexual_hand_l");
const int PlayerClip::HashGayHandLChance = Hash("gay_hand_l_chance");
const int PlayerClip::HashGayHandRChance = Hash("gay_hand_r_chance");
const int PlayerClip::HashHeterosexualHandLChance = Hash("heterosexual_hand_l_chance");
const int PlayerClip::HashHeterosexualHandRChance = Hash("heterosexual_hand_r_chance");
const int PlayerClip::HashIdle = Hash("idle");
const int PlayerClip::HashWalk = Hash("walk");
const int PlayerClip::HashHi = Hash("hi");
const int PlayerClip::HashFingerGuessing = Hash("finger_guessing");
const int PlayerClip::HashSpreadHisHands = Hash("spread_his_hands");
const int PlayerClip::HashCircle = Hash("circle");
const int PlayerClip::HashCool = Hash("cool");
const int PlayerClip::HashDance = Hash("dance");
const int PlayerClip::HashSentFlowers = Hash("sent_flowers");
const int PlayerClip::HashInvitation = Hash("invitation");
const int PlayerClip::HashInvitationIdle = Hash("invitation_idle");
const int PlayerClip::HashHighStoolStand = Hash("high_stool_stand");
const int PlayerClip::HashHighStoolSit = Hash("high_stool_sit");
const int PlayerClip::HashHighStoolSitIdle = Hash("high_stool_sit_idle");
const int PlayerClip::HashStoolStand = Hash("stool_stand");
const int PlayerClip::HashStoolSit = Hash("stool_sit");
const int PlayerClip::HashStoolSitIdle = Hash("stool_sit_idle");
const int PlayerClip::HashDrinkBeer = Hash("drink_beer");
const int PlayerClip::HashDrinkMojito = Hash("drink_mojito");
const int PlayerClip::HashDrinkMojitoCheers = Hash("drink_mojito_cheers");
const int PlayerClip::HashDrinkMargarita = Hash("drink_margarita");
const int PlayerClip::HashDrinkMargaritaCheers = Hash("drink_margarita_cheers");
const int PlayerClip::HashDrinkMargaritaSpecial = Hash("drink_margarita_special");
const int PlayerClip::HashTakeUpBeer = Hash("take_up_beer");
const int PlayerClip::HashTakeUpMojito = Hash("take_up_mojito");
const int PlayerClip::HashTakeUpMargarita = Hash("take_up_margarita");
const int PlayerClip::HashDiceKeep = Hash("dice_keep");
const int PlayerClip::HashDiceLook = Hash("dice_look");
const int PlayerClip::HashDiceShake = Hash("dice_shake");
const int PlayerClip::HashDiceLayDown = Hash("dice_lay_down");
const int PlayerClip::HashStartDice = Hash("start_dice");
const int PlayerClip::HashEmbrace = Hash("embrace_normal");
const int PlayerClip::HashEmbraceCancel = Hash("embrace_normal_cancel");
const int PlayerClip::HashEmbraceSweet = Hash("embrace_sweet");
const int PlayerClip::HashEmbraceSweetCancel = Hash("embrace_sweet_cancel");
const int PlayerClip::HashEmbraceMutual = Hash("embrace_mutual");
const int PlayerClip::HashEmbraceMutualCancel = Hash("embrace_mutual_cancel");
const int PlayerClip::HashHoldHandsInvite = Hash("hold_hands_invite");
const int PlayerClip::HashEmbraceInvite = Hash("embrace_invite");
const int PlayerClip::HashEmbraceInviteCancel = Hash("embrace_invite_cancel");

namespace {

bool OneOf(int hash, std::initializer_list<int> hashes) { return std::find(hashes.begin(), hashes.end(), hash) != hashes.end(); }

} // namespace

// The sitting flag matters only for states that no list names: walk gives 0 standing and 1
// sitting, while take_up_beer gives 2 either way.
int PlayerClip::GetLayerIndex(int clipHash, bool isSitDown) {
    if (OneOf(clipHash, {HashMaskStopLeft, HashGayHandL, HashHeterosexualHandL})) return 3;
    if (OneOf(clipHash, {HashMaskStopRight, HashTakeUpBeer, HashTakeUpMojito, HashTakeUpMargarita, HashGayHandR, HashHeterosexualHandR})) return 2;
    if (clipHash == HashMask1None) return 1;
    // Listed although 0 is also the standing fallback: for a seated avatar, stool_sit_idle would
    // otherwise land on layer 1 instead of the base layer.
    if (OneOf(clipHash, {HashStoolSit, HashHighStoolSit, HashStoolStand, HashHighStoolStand, HashHighStoolSitIdle, HashStoolSitIdle,
                         HashHoldHandsInvite, HashEmbraceInvite})) {
        return 0;
    }
    return isSitDown ? 1 : 0;
}

// The braces fill Duration, TransitionTime and TimeOffset in that order, whereas CrossFade takes
// the time offset before the transition time, so pass the members by name. For take_up_beer the
// result is a duration of 0.1, a transition time of 0.2 and no offset.
TransitionDuration PlayerClip::GetTransitionDuration(int clipHash) {
    if (OneOf(clipHash, {HashHi, HashFingerGuessing, HashSpreadHisHands, HashSentFlowers, HashCircle, HashDance, HashCool})) return {0.25f, 0.25f, 0};
    if (OneOf(clipHash, {HashTakeUpBeer, HashTakeUpMojito, HashTakeUpMargarita})) return {0.1f, 0.2f, 0};
    // The one timing here whose transition time is 0.
    if (clipHash == HashMaskStopRight) return {0.25f, 0, 0};
    if (clipHash == HashWalk) return {0.1f, 0.1f, 0};
    // Same numbers as the fallback at the end, but held separately, so changing the fallback
    // leaves idle as it is.
    if (clipHash == HashIdle) return {0.05f, 0.05f, 0};
    if (OneOf(clipHash, {HashEmbrace, HashInvitation, HashHoldHandsInvite, HashEmbraceInvite, HashEmbraceSweet, HashEmbraceMutual})) return {0.2f, 0.2f, 0};
    return {0.05f, 0.05f, 0};
}

} // namespace Modules::MaskedBall
