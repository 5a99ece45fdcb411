// The dice table's controls, the last heads-up child of the room's root view: the start button,
// the invitation to join with its countdown, the starter's waiting view, the dice box picture the
// player drags to shake, and the open and look buttons. It follows the dice game manager's events
// and answers the role-control bar's dice button (event OnRoleControlDiceButtonClick).
//
//   AddChildViewController<DiceGame::DiceGameActionViewController>();
#pragma once

#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <memory>

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

class DiceGameActionView;

class DiceGameActionViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    enum class ViewState : int32_t { None = 0, StartDiceGame = 1, Invitation = 2, WaitingOtherPlayers = 3, OpenLookDice = 4 };

    // The join countdown loses this much at every physics step.
    static constexpr float CountdownStep = 0.02f;
    // The dice box is shown this long before the players may shake it.
    static constexpr double OpeningSeconds = 5;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    // The role-control bar's dice button (also reached through its event).
    void OnClickDiceGameButton();

    [[nodiscard]] DiceGameActionView* View() const { return _diceGameActionView; }

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void RefreshViewCtrl(ViewState state);
    void StartCountdown(float duration, float totalDuration);
    void StopCountdown();
    TesselEngine::Routine Countdown(float duration, float totalDuration);
    TesselEngine::Routine Opening();
    void OnClickStartDiceGame();
    void OnInvitationOkBtn();
    void OnInvitationNoBtn();
    void OnClickLookDiceResult();
    void OnClickOpenDice();

    DiceGameActionView* _diceGameActionView = nullptr;
    TesselEngine::Coroutine _countdown;
    uint64_t _countdownGeneration = 0;  // a stopped countdown never writes again
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // routines check it after each wait
};

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
