// On the drinking states: the drink's flag and joystick lock, the mask taken off and put back,
// the glass emptied by one step at the context's time (the special margarita swaps a male
// member's glass instead), and the glass-holding clip or the empty hand once the drink ends.
#pragma once

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/SceneLinkedSMB.h"

#include <memory>

namespace Modules::MaskedBall {

class PlayerSMBDrink final : public SceneLinkedSMB<PlayerBehavior> {
public:
    // Normalised time of the special margarita at which a male member's glass is swapped.
    static constexpr float SpecialSwapTime = 0.381f;

    using SceneLinkedSMB<PlayerBehavior>::OnSLStateEnter;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateNoTransitionUpdate;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStatePreExit;
    void OnSLStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStateNoTransitionUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStatePreExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Sets the avatar's drinking flag to !notDrink; for the own member the joystick is locked
    // while drinking and afterwards as long as the own user plays in the dice game.
    void IsDrinkState(bool notDrink);

    [[nodiscard]] bool IsSpecial() const { return _isSpecial; }

private:
    std::shared_ptr<DrinkContext> _drinkContext;
    bool _isDrinkOver = false;
    bool _isSpecial = false;  // once entered as the special margarita, for good
};

} // namespace Modules::MaskedBall
