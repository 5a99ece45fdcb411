/*
 * Plays one dice round from sitting down to standing up, with a partner whose moves are sent
 * through the host peer. PlayDiceRound alternates between the user's side, made of taps, touches
 * and a bus message, and the envelopes for the partner, and waits after each move until the
 * managers or the screen show its effect. The order is fixed, since each move needs the state the
 * one before it brought about. The first wait that runs out or tap that finds no widget ends the
 * walk with false, leaving the game in the state it had reached.
 */
#include "tools/demo/BallDice.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Dice/DiceResultView.h"
#include "ball/ui/Dice/DiceResultViewController.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Handheld.h"
#include "engine/UI/Text.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tools/demo/RealTime.h"
#include "tools/host_peer/HostPeer.h"

#include <cstdio>
#include <string>

namespace QuenDemo {

using ::Modules::MaskedBall::ActionManager;
using ::Modules::MaskedBall::DiceGameManager;
using ::Modules::MaskedBall::MaskedBallManager;
using QuenFramework::Scenes::MaskedBall::DiceGame::DiceResultViewController;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

constexpr std::uint32_t DiceSeatObject = 201;  // the dice table's first seat
constexpr double ShakeSeconds = 1.0;

void Send(QuenTools::Host::HostPeer& host, const std::vector<QuenTools::Host::OutgoingEnvelope>& envelopes) {
    for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
}

// {3, 1, 6} gives "3 1 6"; an empty list gives an empty text.
std::string Faces(const std::vector<std::int32_t>& faces) {
    std::string text;
    for (const auto face : faces) {
        if (!text.empty()) text.push_back(' ');
        text.append(std::to_string(face));
    }
    return text;
}

QuenFramework::Scenes::UI::SceneViewControllerStack* Screens() {
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<::Modules::MaskedBall::MaskedBallSceneController>();
    return scene != nullptr ? scene->ViewControllerStack() : nullptr;
}

// Null when there are no screens, when the stack is empty and when the top screen is of another
// type. Waiting for null therefore means "no longer on top", which a screen opened over it would
// satisfy as well.
template <class T>
T* Top() {
    auto* screens = Screens();
    return screens != nullptr && !screens->IsEmpty() ? dynamic_cast<T*>(&screens->Peek()) : nullptr;
}

// A widget of the dice controls, by name.
TesselEngine::GameObject* Control(std::string_view name) {
    auto* controls = TesselEngine::GameObject::Find("DIceGameActionUI");
    return controls != nullptr ? controls->FindDescendant(name) : nullptr;
}

// Asks for the whole chain of parents, so a widget that is active under a hidden panel does not
// count as shown.
bool Shown(const TesselEngine::GameObject* widget) { return widget != nullptr && widget->activeInHierarchy(); }

// The widget must have a RectTransform; the middle is the average of two opposite corners.
TesselEngine::Vector2 Middle(const TesselEngine::GameObject& widget) {
    const auto corners = widget.GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A finger on a widget the user sees; false when it is not on screen.
bool TapOn(const TesselEngine::GameObject* widget) {
    if (!Shown(widget)) return false;
    // Only hands over the touch and runs no frame, so true does not yet mean that the widget
    // reacted. Callers follow up with a wait.
    TesselEngine::InputScript::Tap(Middle(*widget));
    return true;
}

std::string TextOf(const TesselEngine::GameObject* widget) {
    // The true argument includes inactive children. A widget without a text gives an empty string.
    const auto* text = widget != nullptr ? widget->GetComponentInChildren<TesselEngine::Text>(true) : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// The role-control bar's dice button as the bar reports its press.
void PressDiceButton() {
    // Goes over the event bus instead of the screen. Nothing is reported when there is no bus, so
    // callers learn of it from the wait that follows.
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(Events::OnRoleControlDiceButtonClick, std::any()));
}

// The path starts below the popup's view. Null when the popup is not the top screen, which TapOn
// then turns into false.
TesselEngine::GameObject* ResultWidget(std::string_view path) {
    auto* popup = Top<DiceResultViewController>();
    auto* root = popup != nullptr && popup->View() != nullptr ? popup->View()->GameObject() : nullptr;
    auto* child = root != nullptr ? root->transform()->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

} // namespace

// The time limit holds for each wait by itself, not for the round as a whole.
bool PlayDiceRound(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, std::int32_t partner, double stepLimitSeconds,
                   const std::function<void()>& watch) {
    auto ball = host.Ball();
    if (ball == nullptr) return false;
    const auto until = [&](const std::function<bool()>& done) { return RunUntil(engine, stepLimitSeconds, done, watch); };
    // The condition is never met, so this simply lets the given time pass.
    const auto frames = [&](double seconds) { (void)RunUntil(engine, seconds, [] { return false; }, watch); };
    auto& dice = DiceGameManager::Get();
    auto& actions = ActionManager::Get();
    const std::int32_t self = QuenFramework::Modules::Foundation::MasterManager::TryGet()->UserID();
    using State = DiceGameManager::DiceGameState;

    std::printf("== the user sits down at the dice table\n");
    actions.SitDown(DiceSeatObject, nullptr);
    // Compares the seat object, so sitting down anywhere else does not pass.
    if (!until([&] { return actions.GetSitObjID(self) == DiceSeatObject; })) return false;
    std::printf("  dice  seated on dice seat 1\n");
    // The partner's seat is asked for only after the user's own is confirmed.
    Send(host, ball->DiceRequest(partner, "enterDiceGame", {{"_seatID", 2}}));
    if (!until([&] { return actions.IsSit(partner); })) return false;
    std::printf("  dice  %s sits on dice seat 2\n", MaskedBallManager::Get().GetUserName(partner).c_str());

    std::printf("== the user presses the dice button and taps the start button\n");
    PressDiceButton();
    if (!until([] { return Shown(Control("DiceStartGameBtn")); })) return false;
    if (!TapOn(Control("DiceStartGameBtn"))) return false;
    // The next line uses this widget without a null test, so the wait has to stay in front of it.
    if (!until([] { return Shown(Control("WaitingOtherPlayers")); })) return false;
    std::printf("  dice  waiting for the others, %s left\n", TextOf(Control("WaitingOtherPlayers")->FindDescendant("TimeText")).c_str());
    Send(host, ball->DiceRequest(partner, "joinDiceGame", {{"_type", 1}, {"_userName", MaskedBallManager::Get().GetUserName(partner)}}));
    if (!until([&] { return dice.IsJoined(partner); })) return false;
    std::printf("  dice  the partner joins; the joystick is %s\n", MaskedBallManager::Get().DisableDragJoystick ? "locked" : "free");
    Send(host, ball->DiceRoundStarts());
    // Both are awaited: the state shows that the round has begun, and the drag below needs the
    // image on screen to read its position.
    if (!until([&] { return dice.State() == State::Start && Shown(Control("DragImage")); })) return false;
    // The own dice or their list may be absent, in which case the line ends with no faces.
    std::printf("  dice  the round starts; the dice box is on screen; the own dice are %s\n",
                Faces(dice.MasterDiceInfo() ? dice.MasterDiceInfo()->List.value_or(std::vector<std::int32_t>{}) : std::vector<std::int32_t>{}).c_str());
    if (!until([] { return Shown(Control("OpenLookDice")); })) return false;

    std::printf("== the user drags the dice box for %.1f s, looks and opens\n", ShakeSeconds);
    // The counter keeps running across the program, so only the difference belongs to this shake.
    const auto vibrations = TesselEngine::Handheld::VibrationCount();
    // Read once before the drag, so the touch points stay fixed even if the image moves under the
    // finger.
    const auto centre = Middle(*Control("DragImage"));
    // The same finger number 0 is used until Ended, which makes all the touches one drag. A frame
    // follows each touch, so the phases arrive one by one.
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Began, centre);
    engine.Step(0);
    for (int i = 1; i <= 4; ++i) {
        // Offsets of 20, 40, 60 and 80 from the start.
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Moved, centre + TesselEngine::Vector2{0, 20.0f * static_cast<float>(i)});
        engine.Step(0);
    }
    // No Ended has been queued yet, so the finger stays down all this time.
    frames(ShakeSeconds);
    // Lifts at the last point of the drag, 80 above the start, so the release adds no movement.
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Ended, centre + TesselEngine::Vector2{0, 80});
    frames(0.3);
    std::printf("  dice  the phone vibrated %lld times\n", static_cast<long long>(TesselEngine::Handheld::VibrationCount() - vibrations));
    if (!TapOn(Control("LookOverDiceBtn"))) return false;
    // The look button turning non-interactable is the sign that the look was taken.
    if (!until([] { return !Control("LookOverDiceBtn")->GetComponent<TesselEngine::Button>()->interactable(); })) return false;
    std::printf("  dice  the user looks at his dice\n");
    if (!TapOn(Control("OpenDiceBtn"))) return false;
    using Alert = QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController;
    // Opening the dice asks for confirmation first. The alert must be on top before the next line
    // reaches into it.
    if (!until([] { return Top<Alert>() != nullptr; })) return false;
    if (!TapOn(Top<Alert>()->GameObject()->FindDescendant("ConfirmButton"))) return false;
    if (!until([] { return Top<DiceResultViewController>() != nullptr; })) return false;
    frames(0.1);
    for (const auto& row : Top<DiceResultViewController>()->Rows()) {
        std::printf("  dice  result row %d %s: %s\n", row->Number, MaskedBallManager::Get().GetUserName(row->Info.UserID).c_str(),
                    Faces(row->Info.List.value_or(std::vector<std::int32_t>{})).c_str());
    }
    std::string counts;
    // Adds one piece per face: a text "2" below child 3 adds " 3x2". If a widget is missing, the
    // count after the x is blank.
    for (int face = 1; face <= 6; ++face) counts += " " + std::to_string(face) + "x" + TextOf(ResultWidget("Background/Image/" + std::to_string(face)));
    std::printf("  dice  faces%s\n", counts.c_str());

    std::printf("== the user minimises the result and brings it back with the dice button\n");
    if (!TapOn(ResultWidget("Background/MiniButton"))) return false;
    if (!until([] { return Top<DiceResultViewController>() == nullptr; })) return false;
    std::printf("  dice  minimised: %s\n", dice.IsMinimize ? "yes" : "no");
    // The same button does different things by state: it led to the start button earlier, brings
    // the minimised result back here and raises the leaving alert below.
    PressDiceButton();
    if (!until([] { return Top<DiceResultViewController>() != nullptr; })) return false;
    std::printf("  dice  the result is back\n");

    std::printf("== the user leaves the dice table by the dice button\n");
    // The press is held back until the sit action is over.
    if (!until([&] { return !actions.IsMasterInSitAction(); })) return false;
    PressDiceButton();
    if (!until([] { return Top<Alert>() != nullptr; })) return false;
    if (!TapOn(Top<Alert>()->GameObject()->FindDescendant("ConfirmButton"))) return false;
    // Standing up and the joystick coming free are separate effects, and both must have happened.
    if (!until([&] { return !actions.IsSit(self) && !MaskedBallManager::Get().DisableDragJoystick; })) return false;
    std::printf("  dice  standing again; the joystick is free\n");
    // The popup may be gone by now, or still be up with its close type turned to Close. Only in
    // the second case is its button tapped below, and the last wait checks that it went.
    if (!until([] { return Top<DiceResultViewController>() == nullptr || Top<DiceResultViewController>()->GetCloseType() == DiceResultViewController::CloseType::Close; })) {
        return false;
    }
    if (Top<DiceResultViewController>() != nullptr && !TapOn(ResultWidget("Background/MiniButton"))) return false;
    if (!until([] { return Top<DiceResultViewController>() == nullptr; })) return false;
    std::printf("  dice  the result is closed\n");
    return true;
}

} // namespace QuenDemo
