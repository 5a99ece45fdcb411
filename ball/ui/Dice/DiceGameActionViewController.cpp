/*
 * Turns dice game events and button presses into one visible panel at a time, and sends the
 * player's choices on as requests. A join notice shows the invitation or the waiting view and
 * starts a countdown that feeds both; a start notice runs the opening with the dice box; a result
 * notice opens the result popup and clears the table. Panel changes go through RefreshViewCtrl,
 * while the dice box is also switched directly. State that outlasts a single press, such as being
 * minimised, lives in DiceGameManager, which the result popup shares. Routines and the open-dice
 * prompt hold a weak reference to _alive and check it before touching the controller again.
 */
#include "ball/ui/Dice/DiceGameActionViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Dice/DiceDragDrop.h"
#include "ball/ui/Dice/DiceGameActionView.h"
#include "ball/ui/Dice/DiceResultViewController.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Core/EventMessage.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/Utils/Format.h"

#include <cmath>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

using ::Modules::MaskedBall::ActionManager;
using ::Modules::MaskedBall::DiceGameManager;
using ::Modules::MaskedBall::MaskedBallManager;
using QuenFramework::API::CppResponse::DiceGameCppRequest;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using Models = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameKickoutInfo;

namespace {

// Gives an empty name when there is no MasterManager, and the requests are still sent with it.
std::string OwnName() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? MaskedBallManager::Get().GetUserName(master->UserID()) : std::string();
}

void Show(TesselEngine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Whole seconds as the countdown shows them: rounded, no decimals.
std::string Seconds(float seconds) { return QuenFramework::Utils::Format("{0:F0}s", seconds); }

// Used for the log line only. The switch has no default, so a compiler can warn when a state is
// added, and the last return covers values outside the enum.
const char* StateName(DiceGameManager::DiceGameState state) {
    using State = DiceGameManager::DiceGameState;
    switch (state) {
    case State::Default: return "Default";
    case State::Join: return "Join";
    case State::Start: return "Start";
    case State::Finish: return "Finish";
    }
    return "Unknown";
}

} // namespace

// The component type is registered before the prefab is added, the same order the result popup
// uses for its cell.
void DiceGameActionViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    DiceDragDrop::Register(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(DiceGameActionView::Template));
}

void DiceGameActionViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<DiceGameActionView>(*GameObjectCache());
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty. The other
    // methods use it without a null check, so they depend on OnCreate having run.
    _diceGameActionView = view.get();
    SetContentView(std::move(view));
    auto& controls = *_diceGameActionView;
    if (auto* button = controls.DiceStartGameBtn()) button->onClick().AddListener([this] { OnClickStartDiceGame(); });
    if (auto* button = controls.InvitationOkBtn()) button->onClick().AddListener([this] { OnInvitationOkBtn(); });
    if (auto* button = controls.InvitationNoBtn()) button->onClick().AddListener([this] { OnInvitationNoBtn(); });
    if (auto* button = controls.LookOverDiceBtn()) button->onClick().AddListener([this] { OnClickLookDiceResult(); });
    if (auto* button = controls.OpenDiceBtn()) button->onClick().AddListener([this] { OnClickOpenDice(); });
    // These are the same event types that HandleEventMessage switches on; a new event needs an
    // entry in both places.
    for (int type : {Events::OnNotifyDiceGameResult, Events::OnRoleControlDiceButtonClick, Events::OnNotifyDiceGameJoin,
                     Events::OnNotifyDiceGameStart, Events::OnExitDiceGame, Events::OnLookDiceGame, Events::OnRefreshSceneNotify,
                     Events::OnNotifyDiceGameKickout}) {
        RegisterEventMessage(type);
    }
}

void DiceGameActionViewController::OnDestroy() {
    // _alive goes first, so a routine or prompt that still wakes up finds its weak reference
    // expired. The opening routine's handle is not kept, which makes that check its only stop.
    _alive.reset();
    StopCountdown();
}

// Shows the panel that belongs to the state and hides the other three. The dice box is separate:
// only None hides it, so it stays visible when Opening moves on to OpenLookDice. Each call also
// makes the look button usable again after OnLookDiceGame has disabled it.
void DiceGameActionViewController::RefreshViewCtrl(ViewState state) {
    auto& controls = *_diceGameActionView;
    auto* start = controls.DiceStartGameBtn() != nullptr ? controls.DiceStartGameBtn()->gameObject() : nullptr;
    if (state == ViewState::StartDiceGame) {
        // Asking for the start button while it is already visible hides it, so repeated presses of
        // the dice button toggle it: shown, hidden, shown.
        Show(start, start != nullptr && !start->activeSelf());
    } else {
        Show(start, false);
    }
    Show(controls.InvitationView(), state == ViewState::Invitation);
    Show(controls.WaitingOtherPlayers(), state == ViewState::WaitingOtherPlayers);
    Show(controls.OpenLookDice(), state == ViewState::OpenLookDice);
    if (state == ViewState::None) Show(controls.DiceBoxView(), false);
    if (auto* look = controls.LookOverDiceBtn()) look->SetInteractable(true);
}

void DiceGameActionViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    switch (message.Type) {
    case Events::OnNotifyDiceGameJoin: {
        // The pointer form of any_cast returns null when the payload has another type, so an
        // unexpected message is ignored rather than throwing.
        const auto* ready = std::any_cast<DiceGameManager::DiceGameReadyInfo>(&message.Data);
        if (ready == nullptr) return;
        const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
        // The notice reaches the starter too. He is recognised by his own user ID and waits for
        // the others instead of being invited to his own round.
        const bool starter = master != nullptr && ready->UserID == master->UserID();
        RefreshViewCtrl(starter ? ViewState::WaitingOtherPlayers : ViewState::Invitation);
        // The old countdown must end before the new one begins, or two routines would write
        // different times to the same sliders and texts.
        StopCountdown();
        StartCountdown(static_cast<float>(ready->Duration), static_cast<float>(ready->TotalDuration));
        return;
    }
    case Events::OnNotifyDiceGameStart:
        if (auto* host = ViewControllerBehaviour()) host->StartCoroutine(Opening());
        return;
    case Events::OnLookDiceGame:
        if (auto* look = _diceGameActionView->LookOverDiceBtn()) look->SetInteractable(false);
        return;
    case Events::OnNotifyDiceGameResult: {
        const auto* result = std::any_cast<std::shared_ptr<DiceGameManager::DiceGameResultInfo>>(&message.Data);
        if (result == nullptr) return;
        // The popup opens only if none is up and showing is enabled. The popup clears
        // IsEnableShowResult when it is created, so a repeated notice does not open it again until
        // the flag is set elsewhere. The table is cleared in either case.
        if (!Contains<DiceResultViewController>() && DiceGameManager::Get().IsEnableShowResult) Popup<DiceResultViewController>(*result);
        RefreshViewCtrl(ViewState::None);
        return;
    }
    case Events::OnExitDiceGame:
    case Events::OnRefreshSceneNotify:
        RefreshViewCtrl(ViewState::None);
        return;
    case Events::OnNotifyDiceGameKickout: {
        const auto* kick = std::any_cast<DiceGameManager::DiceGameKickoutInfo>(&message.Data);
        if (kick == nullptr) return;
        // Other kickout types leave the current panel as it is.
        if (kick->Type == Models::KickoutType::NotJoined || kick->Type == Models::KickoutType::Kickout) RefreshViewCtrl(ViewState::None);
        return;
    }
    case Events::OnRoleControlDiceButtonClick:
        OnClickDiceGameButton();
        return;
    default:
        return;
    }
}

void DiceGameActionViewController::StartCountdown(float duration, float totalDuration) {
    auto* host = ViewControllerBehaviour();
    if (host != nullptr) _countdown = host->StartCoroutine(Countdown(duration, totalDuration));
}

void DiceGameActionViewController::StopCountdown() {
    // The generation is raised even when there is no host or valid handle, so a routine that could
    // not be stopped by handle still ends at its next wake-up.
    ++_countdownGeneration;
    auto* host = ViewControllerBehaviour();
    if (host != nullptr && _countdown.IsValid()) host->StopCoroutine(_countdown);
    _countdown = {};
}

// Drives the sliders and texts of both the invitation and the waiting view, so accepting the
// invitation or bringing it back after No shows the current time without a restart. A duration of
// 0 is drawn once as "0s"; a negative one draws nothing. Reaching the end only stops the updates,
// and the panels change through events or presses.
TesselEngine::Routine DiceGameActionViewController::Countdown(float duration, float totalDuration) {
    const std::weak_ptr<const char> alive(_alive);
    const uint64_t generation = _countdownGeneration;
    auto& controls = *_diceGameActionView;
    for (auto* slider : {controls.InvitationTimeSlider(), controls.WaitingOtherPlayersTimeSlider()}) {
        // The maximum is the whole joining time while the value starts at what is left, so with 6
        // of 10 seconds left the bar starts at 6 out of 10.
        if (slider != nullptr) slider->SetMaxValue(totalDuration);
    }
    float remaining = duration;
    while (remaining >= 0) {
        for (auto* slider : {controls.InvitationTimeSlider(), controls.WaitingOtherPlayersTimeSlider()}) {
            if (slider != nullptr) slider->SetValue(remaining);
        }
        const std::string text = Seconds(remaining);
        for (auto* label : {controls.InvitationTimeText(), controls.WaitingOtherPlayersTimeText()}) {
            if (label != nullptr) label->SetText(text);
        }
        co_await TesselEngine::WaitForFixedUpdate();
        // alive has to be tested first: reading _countdownGeneration touches the controller, which
        // may be gone after the wait.
        if (alive.expired() || generation != _countdownGeneration) co_return;
        // Time is counted in steps, not read from a clock. One second takes 50 steps of 0.02, so
        // the display keeps real time only while the physics step is 0.02 seconds.
        remaining -= CountdownStep;
    }
}

TesselEngine::Routine DiceGameActionViewController::Opening() {
    const std::weak_ptr<const char> alive(_alive);
    // None also hides the dice box, so this has to come before the box is shown.
    RefreshViewCtrl(ViewState::None);
    Show(_diceGameActionView->DiceBoxView(), true);
    co_await TesselEngine::WaitForSeconds(OpeningSeconds);
    if (alive.expired()) co_return;
    auto* dice = DiceGameManager::TryGet();
    // The wait is long enough for the manager to go away or for the player to leave the game.
    // Someone who is not in the round gets neither the open and look buttons nor the shaking.
    if (dice == nullptr || !dice->IsJoined(0)) co_return;
    RefreshViewCtrl(ViewState::OpenLookDice);
    dice->IsShakeDiceBox = true;
}

// Decides by the minimised flag first, then by the game's state and whether the player has joined.
// The order matters: a joined player is offered the way out in every state except Default, before
// the Start and Finish branches can answer with a toast.
void DiceGameActionViewController::OnClickDiceGameButton() {
    auto& dice = DiceGameManager::Get();
    const auto state = dice.State();
    using State = DiceGameManager::DiceGameState;
    QuenFramework::Log::QuenLogger::Info("MaskedBall OnClickDiceGameButton IsMinimize={0} state={1}", dice.IsMinimize ? "True" : "False",
                                         StateName(state));
    // Minimised means that something was put away, by the invitation's No button or by the result
    // popup. Finish brings back the result and Join the invitation, and both clear the flag. In
    // the other states, or in Finish without a result, the press does nothing and the flag stays
    // set.
    if (dice.IsMinimize) {
        if (state == State::Finish && dice.GetResult() != nullptr) {
            Popup<DiceResultViewController>(dice.GetResult());
            dice.IsMinimize = false;
        } else if (state == State::Join) {
            RefreshViewCtrl(ViewState::Invitation);
            dice.IsMinimize = false;
        }
        return;
    }
    if (state == State::Default) {
        RefreshViewCtrl(ViewState::StartDiceGame);
        return;
    }
    if (dice.IsJoined(0)) {
        // The confirm callback captures nothing, so it does not depend on this controller still
        // existing when the player answers.
        AlertView::AlertParams params(QuenFramework::LocalizedString::Get("masked_ball_dice_game_exit_tip"), nullptr,
                                      [] { ActionManager::Get().StandUp(std::function<void()>{}); });
        Popup<AlertView::AlertViewController>(std::move(params));
        return;
    }
    if (state == State::Start) {
        TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get("masked_ball_dice_game_is_started"));
        return;
    }
    if (state == State::Finish) {
        const auto& result = dice.GetResult();
        // A result whose Duration is not above zero has no pause left before the next round, so a
        // new game may be started. While the pause runs, the press only shows the toast.
        if (result == nullptr || !(result->Duration > 0)) {
            RefreshViewCtrl(ViewState::StartDiceGame);
        } else {
            TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get("masked_ball_dice_game_is_started"));
        }
    }
    // Join, neither joined nor minimised: the invitation is already up or was answered.
}

void DiceGameActionViewController::OnClickStartDiceGame() { DiceGameCppRequest::StartDiceGame(OwnName()); }

// The waiting view appears at once, without waiting for an answer to the request.
void DiceGameActionViewController::OnInvitationOkBtn() {
    RefreshViewCtrl(ViewState::WaitingOtherPlayers);
    DiceGameCppRequest::JoinDiceGame(1, OwnName());
}

// Sends no request. It only marks the game as minimised, so during Join the dice button can bring
// the invitation back.
void DiceGameActionViewController::OnInvitationNoBtn() {
    DiceGameManager::Get().IsMinimize = true;
    RefreshViewCtrl(ViewState::None);
}

void DiceGameActionViewController::OnClickLookDiceResult() { DiceGameCppRequest::LookDiceGameResult(); }

void DiceGameActionViewController::OnClickOpenDice() {
    const std::weak_ptr<const char> alive(_alive);
    // The prompt can outlive this controller. The request is static and is sent either way, but
    // the dice box is touched only while the controller is alive.
    AlertView::AlertParams params(QuenFramework::LocalizedString::Get("masked_ball_dice_open_comfirm"), nullptr, [this, alive] {
        DiceGameCppRequest::OpenDiceGame();
        if (!alive.expired()) Show(_diceGameActionView->DiceBoxView(), false);
    });
    Popup<AlertView::AlertViewController>(std::move(params));
}

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
