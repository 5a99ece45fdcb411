// The room avatar's animation vocabulary: one animator state-name hash per state, the layer a
// state plays on and the cross-fade timing of each, which every animation request of the room
// uses.
//
//   const auto timing = PlayerClip::GetTransitionDuration(PlayerClip::HashWalk);
//   animator.CrossFade(PlayerClip::HashWalk, timing.Duration, layer, timing.TimeOffset, timing.TransitionTime);
#pragma once

#include <string_view>

namespace Modules::MaskedBall {

// Cross-fade timing, each value normalised to the state's length.
struct TransitionDuration final {
    float Duration = 0;
    float TransitionTime = 0;
    float TimeOffset = 0;

    friend bool operator==(const TransitionDuration&, const TransitionDuration&) = default;
};

struct PlayerAnimatorParam final {
    // The animator's bool parameter that ends an embrace.
    static constexpr std::string_view EmbraceCancel = "embrace_cancel";
};

class PlayerClip final {
public:
    PlayerClip() = delete;

    [[nodiscard]] static int Hash(std::string_view stateName);

    static const int HashMask1None;
    static const int HashMaskStopRight;
    static const int HashMaskStopLeft;
    static const int HashGayHandR;
    static const int HashGayHandL;
    static const int HashHeterosexualHandR;
    static const int HashHeterosexualHandL;
    static const int HashGayHandLChance;
    static const int HashGayHandRChance;
    static const int HashHeterosexualHandLChance;
    static const int HashHeterosexualHandRChance;
    static const int HashIdle;
    static const int HashWalk;
    static const int HashHi;
    static const int HashFingerGuessing;
    static const int HashSpreadHisHands;
    static const int HashCircle;
    static const int HashCool;
    static const int HashDance;
    static const int HashSentFlowers;
    static const int HashInvitation;
    static const int HashInvitationIdle;
    static const int HashHighStoolStand;
    static const int HashHighStoolSit;
    static const int HashHighStoolSitIdle;
    static const int HashStoolStand;
    static const int HashStoolSit;
    static const int HashStoolSitIdle;
    static const int HashDrinkBeer;
    static const int HashDrinkMojito;
    static const int HashDrinkMojitoCheers;
    static const int HashDrinkMargarita;
    static const int HashDrinkMargaritaCheers;
    static const int HashDrinkMargaritaSpecial;
    static const int HashTakeUpBeer;
    static const int HashTakeUpMojito;
    static const int HashTakeUpMargarita;
    static const int HashDiceKeep;
    static const int HashDiceLook;
    static const int HashDiceShake;
    static const int HashDiceLayDown;
    static const int HashStartDice;
    static const int HashEmbrace;        // "embrace_normal"
    static const int HashEmbraceCancel;  // "embrace_normal_cancel"
    static const int HashEmbraceSweet;
    static const int HashEmbraceSweetCancel;
    static const int HashEmbraceMutual;
    static const int HashEmbraceMutualCancel;
    static const int HashHoldHandsInvite;
    static const int HashEmbraceInvite;
    static const int HashEmbraceInviteCancel;

    // The layer a state plays on; states without a layer of their own play on the base layer,
    // or on layer 1 while the avatar sits.
    [[nodiscard]] static int GetLayerIndex(int clipHash, bool isSitDown);
    [[nodiscard]] static TransitionDuration GetTransitionDuration(int clipHash);
};

} // namespace Modules::MaskedBall
