/*
 * Drives the screens of the ball through one member's card and checks the outcome on the host's
 * side. RunBallCards opens the card, taps its buttons and lets frames run, then judges each step
 * by whether the host has received one more request of the expected name than before. The widget
 * helpers look only at the screen on top of the stack, so every tap depends on which screen is
 * uppermost at that moment. A step that fails leaves its flag false in the returned walk.
 */
#include "tools/demo/BallCards.h"

#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/ui/Cards/MemberCardOpener.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tools/demo/RealTime.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace QuenDemo {

using namespace ::Modules::MaskedBall;
namespace Host = QuenTools::Host;

namespace {

constexpr double StepSeconds = 10;
constexpr int32_t Rose = 20001;

// Null when there is no ball scene controller, so callers must test the result.
QuenFramework::Scenes::UI::SceneViewControllerStack* Screens() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<MaskedBallSceneController>();
    return controller != nullptr ? controller->ViewControllerStack() : nullptr;
}

// Looked up afresh on each call, because a tap can open or close a screen and change the answer.
QuenFramework::Scenes::UI::SceneViewController* Top() {
    auto* screens = Screens();
    return screens != nullptr && !screens->IsEmpty() ? &screens->Peek() : nullptr;
}

TesselEngine::GameObject* Widget(const char* name) {
    auto* top = Top();
    return top != nullptr && top->GameObject() != nullptr ? top->GameObject()->FindDescendant(name) : nullptr;
}

// A finger on the middle of the top screen's widget; false when there is none.
bool TapOn(TesselEngine::Engine& engine, const char* name) {
    // One frame runs before the lookup, so the corners read below are those after that frame.
    engine.Step(0);
    auto* widget = Widget(name);
    auto* rect = widget != nullptr ? widget->GetComponent<TesselEngine::RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 40) and (180,
    // 80) give (140, 60).
    TesselEngine::InputScript::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    // The tap is scripted input; these frames let the engine take it in before the caller looks at
    // the effect.
    for (int frame = 0; frame < 3; ++frame) engine.Step(0);
    return true;
}

bool OpenCard(int32_t maskedID) {
    PlayerController* member = nullptr;
    auto* top = Top();
    if (top == nullptr || !MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member)) return false;
    // As the member list does for a tapped row.
    QuenFramework::Scenes::MaskedBall::MemberCards::OpenMemberCard(*top, member->Info());
    // No frame runs in between, so the card has to be on the stack by the time OpenMemberCard
    // returns. Any other screen on top counts as a failure.
    return dynamic_cast<QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController*>(Top()) != nullptr;
}

// Counts every such request the host holds so far, so one number alone proves nothing; callers
// compare it with an earlier count.
size_t Sent(Host::HostPeer& host, const std::string& func) {
    const auto frames = host.Frames();
    return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const auto& f) { return f.IsBridgeData(Host::BridgeType::CppRequest) && f.Name() == func; }));
}

} // namespace

// Returns with both flags false if the first card does not open.
BallCardsWalk RunBallCards(TesselEngine::Engine& engine, Host::HostPeer& host, const std::function<void()>& watch) {
    BallCardsWalk walk;
    std::printf("== the user opens Rose's card\n");
    if (!OpenCard(Rose)) {
        std::printf("  card  did not open\n");
        return walk;
    }
    engine.Step(0);
    if (auto* name = Widget("UserNameText")) std::printf("  card  %s\n", name->GetComponent<TesselEngine::Text>()->text().c_str());

    std::printf("== the user taps the card's gift button and sends a flower\n");
    // Counted before the tap: with 2 gifts already there, only a third one ends the wait below.
    const size_t gifts = Sent(host, "giveGift");
    if (TapOn(engine, "GiftButton") &&
        RunUntil(engine, StepSeconds, [] { return dynamic_cast<QuenFramework::Scenes::MaskedBall::Action::ActionViewController*>(Top()) != nullptr && Widget("SendButton") != nullptr; }, watch)) {
        (void)RunUntil(engine, 1.0, [] { return false; }, watch);  // the flowers' list comes in
        (void)TapOn(engine, "SendButton");
        // The tap's own result is ignored above, because the request reaching the host is what
        // counts.
        walk.gift = RunUntil(engine, StepSeconds, [&] { return Sent(host, "giveGift") > gifts; }, watch);
        std::printf("  host  %s\n", walk.gift ? "giveGift for Rose" : "no gift arrived");
        (void)RunUntil(engine, 1.0, [] { return false; }, watch);  // the banner and the flower play
        TesselEngine::InputScript::Tap({4, 4});                       // a touch outside closes the panel
        (void)RunUntil(engine, 0.5, [] { return false; }, watch);
    }

    std::printf("== the user likes Rose from her card too, then takes the like back\n");
    auto ball = host.Ball();
    // No countdown for this like, so that the room's later like is free to go.
    const int32_t duration = ball != nullptr ? ball->Snapshot().Elope.Duration : 0;
    if (ball != nullptr) ball->SetLikeDuration(0);
    const size_t likes = Sent(host, "maskedBallLike");
    // The card is opened anew, so this part does not rely on the gift part having left it on top.
    if (OpenCard(Rose) && TapOn(engine, "LikeButton")) {
        walk.like = RunUntil(engine, StepSeconds, [&] { return Sent(host, "maskedBallLike") > likes; }, watch);
        std::printf("  host  %s\n", walk.like ? "maskedBallLike for Rose" : "no like arrived");
        (void)RunUntil(engine, 1.0, [] { return false; }, watch);
        if (walk.like) {
            // The like is taken back by a direct request, not a tap. It travels under the same
            // name, so the wait below looks for a second one: from 4 before, the like makes 5 and
            // this makes 6.
            QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallLike(Rose, QuenFramework::Modules::MaskedBall::LikeOpType::Cancel);
            (void)RunUntil(engine, StepSeconds, [&] { return Sent(host, "maskedBallLike") > likes + 1; }, watch);
            (void)RunUntil(engine, 1.0, [] { return false; }, watch);
        }
    }
    // Stands outside the block above so that the duration returns even when the card did not open
    // or no like arrived.
    if (ball != nullptr) ball->SetLikeDuration(duration);
    std::printf("  member card: %s, %s\n", walk.gift ? "a flower given from Rose's card" : "no flower from the card",
                walk.like ? "Rose liked from her card" : "no like from the card");
    // Closes the top screen only if it is a member card; any other screen is left alone.
    if (auto* top = Top(); top != nullptr && dynamic_cast<QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController*>(top) != nullptr) {
        top->Close();
    }
    return walk;
}

} // namespace QuenDemo
