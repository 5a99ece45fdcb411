// The dice table's controls on screen: the start button, the invitation with its OK and No
// buttons and countdown, the starter's waiting view with its own countdown, the open and look
// buttons, and the dice box picture (its "RawImage" shows the own dice box's camera).
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

class DiceGameActionView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "DiceGame/DIceGameActionUI";

    // Binds the dice box's picture and hides every control.
    explicit DiceGameActionView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Button* DiceStartGameBtn() const { return _diceStartGameBtn.Get(); }
    [[nodiscard]] TesselEngine::GameObject* InvitationView() const { return _invitationView.Get(); }
    [[nodiscard]] TesselEngine::Button* InvitationOkBtn() const { return _invitationOkBtn.Get(); }
    [[nodiscard]] TesselEngine::Button* InvitationNoBtn() const { return _invitationNoBtn.Get(); }
    [[nodiscard]] TesselEngine::Slider* InvitationTimeSlider() const { return _invitationTimeSlider.Get(); }
    [[nodiscard]] TesselEngine::Text* InvitationTimeText() const { return _invitationTimeText.Get(); }
    [[nodiscard]] TesselEngine::GameObject* WaitingOtherPlayers() const { return _waitingOtherPlayers.Get(); }
    [[nodiscard]] TesselEngine::Slider* WaitingOtherPlayersTimeSlider() const { return _waitingOtherPlayersTimeSlider.Get(); }
    [[nodiscard]] TesselEngine::Text* WaitingOtherPlayersTimeText() const { return _waitingOtherPlayersTimeText.Get(); }
    [[nodiscard]] TesselEngine::GameObject* OpenLookDice() const { return _openLookDice.Get(); }
    [[nodiscard]] TesselEngine::Button* OpenDiceBtn() const { return _openDiceBtn.Get(); }
    [[nodiscard]] TesselEngine::Button* LookOverDiceBtn() const { return _lookOverDiceBtn.Get(); }
    [[nodiscard]] TesselEngine::GameObject* DiceBoxView() const { return _diceBoxView.Get(); }

private:
    TesselEngine::Ref<TesselEngine::Button> _diceStartGameBtn;
    TesselEngine::Ref<TesselEngine::GameObject> _invitationView;
    TesselEngine::Ref<TesselEngine::Button> _invitationOkBtn;
    TesselEngine::Ref<TesselEngine::Button> _invitationNoBtn;
    TesselEngine::Ref<TesselEngine::Slider> _invitationTimeSlider;
    TesselEngine::Ref<TesselEngine::Text> _invitationTimeText;
    TesselEngine::Ref<TesselEngine::GameObject> _waitingOtherPlayers;
    TesselEngine::Ref<TesselEngine::Slider> _waitingOtherPlayersTimeSlider;
    TesselEngine::Ref<TesselEngine::Text> _waitingOtherPlayersTimeText;
    TesselEngine::Ref<TesselEngine::GameObject> _openLookDice;
    TesselEngine::Ref<TesselEngine::Button> _openDiceBtn;
    TesselEngine::Ref<TesselEngine::Button> _lookOverDiceBtn;
    TesselEngine::Ref<TesselEngine::GameObject> _diceBoxView;
};

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
