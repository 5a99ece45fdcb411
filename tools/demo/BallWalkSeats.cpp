#include "tools/demo/BallWalkSeats.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/actions/MaskedBallMutexUtil.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "tools/demo/RealTime.h"
#include "tools/host_peer/HostPeer.h"

#include <cstdio>
#include <string>

namespace QuenDemo {

namespace {

using namespace ::Modules::MaskedBall;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;

constexpr double StepLimitSeconds = 20;
constexpr uint32_t Stool = 101;        // "Seat_Stool_01"
constexpr uint16_t DanceAction = 6;    // "Dance" of the room's actions
constexpr double HandInHandSeconds = 2.0;
const TesselEngine::Vector3 OpenFloor{2, 0, 1};  // clear of the seats and the walker's way

PlayerController* MemberWithMaskID(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

std::string At(const PlayerController& member) {
    const auto* object = member.GameObject();
    if (object == nullptr) return "(no avatar)";
    const auto p = object->transform()->position();
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

TesselEngine::Vector2 JoystickCentre() {
    const auto* stick = TesselEngine::GameObject::Find("Joystick");
    if (stick == nullptr) return {165, 140};
    const auto corners = stick->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

bool SitAndStand(TesselEngine::Engine& engine, PlayerController& own, const std::function<void()>& watch, BallSeatsOutcome& outcome) {
    auto* stool = TesselEngine::GameObject::Find("Seat_Stool_01");
    if (stool == nullptr || own.TransformCtrl() == nullptr) return false;
    std::printf("== the own avatar walks to the stool\n");
    bool arrived = false;
    own.TransformCtrl()->AutoNavToPosition(stool->transform()->position() + TesselEngine::Vector3{0, 0, -0.6f}, 0.1f, [&] { arrived = true; });
    if (!RunUntil(engine, StepLimitSeconds, [&] { return arrived; }, watch)) return false;
    std::printf("  room  the own avatar stands by the stool at %s\n", At(own).c_str());

    auto& actions = ActionManager::Get();
    if (MaskedBallMutexUtil::IsMutex(own, MaskedBallMutexUtil::Option::Sit)) return false;
    bool sat = false;
    std::printf("== the user presses sit\n");
    actions.SitDown(Stool, [&] { sat = true; });
    outcome.sat = RunUntil(engine, StepLimitSeconds, [&] { return sat; }, watch) && actions.IsSit(own.Info()->MaskedID);
    std::printf("  room  %s at %s\n", outcome.sat ? "the own avatar sits on the stool" : "the own avatar did not sit", At(own).c_str());
    if (!outcome.sat) return false;

    bool stood = false;
    std::printf("== the user presses stand\n");
    actions.StandUp([&] { stood = true; });
    outcome.stood = RunUntil(engine, StepLimitSeconds, [&] { return stood; }, watch) && !actions.IsSit(own.Info()->MaskedID);
    std::printf("  room  %s\n", outcome.stood ? "the own avatar stands again" : "the own avatar did not stand up");
    if (!outcome.stood) return false;
    std::printf("== the own avatar walks back to the open floor\n");
    arrived = false;
    own.TransformCtrl()->AutoNavToPosition(OpenFloor, 0.1f, [&] { arrived = true; });
    const bool back = RunUntil(engine, StepLimitSeconds, [&] { return arrived; }, watch);
    std::printf("  room  the own avatar %s %s\n", back ? "stands at" : "did not get back, at", At(own).c_str());
    return back;
}

} // namespace

BallSeatsOutcome RunBallSeats(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch) {
    BallSeatsOutcome outcome;
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    PlayerController* own = master != nullptr ? MemberWithMaskID(master->UserID()) : nullptr;
    PlayerController* partner = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithSeatID(3, partner)) partner = nullptr;
    if (own == nullptr || partner == nullptr || own->PlayerBehavior() == nullptr) {
        std::printf("== no own avatar or no member on seat 3: seats and invitations skipped\n");
        return outcome;
    }
    if (!SitAndStand(engine, *own, watch, outcome)) return outcome;

    const int32_t partnerID = partner->Info()->MaskedID;
    std::printf("== the user dances for %s (seat 3)\n", partner->Info()->GetName().c_str());
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendAction(DanceAction, 3, partnerID);
    outcome.acted = RunUntil(engine, StepLimitSeconds, [&] { return own->PlayerBehavior()->IsPlayClip(PlayerClip::HashDance); }, watch);
    std::printf("  room  %s\n", outcome.acted ? "the own avatar dances" : "no dance played");
    (void)RunUntil(engine, 1.0, [] { return false; }, watch);

    std::printf("== the user invites %s to hold hands\n", partner->Info()->GetName().c_str());
    MaskedBallCppRequest::MaskedBallActionInvite(MaskedBallCppRequest::ActionInviteID::Hands, partnerID,
                                                 MaskedBallCppRequest::SendActionInviteOpType::Invite);
    if (!RunUntil(engine, StepLimitSeconds, [&] { return own->PlayerBehavior()->state.IsInInvite; }, watch)) return outcome;
    std::printf("  host  %s accepts\n", partner->Info()->GetName().c_str());
    if (auto ball = host.Ball()) {
        for (const auto& envelope : ball->MemberAnswersInvite(partnerID, true)) host.SendEnvelope(envelope);
    }
    if (!RunUntil(engine, StepLimitSeconds, [&] { return own->PlayerBehavior()->state.IsInHoldHands; }, watch)) return outcome;
    (void)RunUntil(engine, StepLimitSeconds, [&] { return own->PlayerFollow() != nullptr && own->PlayerFollow()->IsTargetFollow(); }, watch);
    std::printf("  room  hand in hand: you at %s, %s at %s\n", At(*own).c_str(), partner->Info()->GetName().c_str(), At(*partner).c_str());

    std::printf("== the user pushes the joystick up for %.1f s\n", HandInHandSeconds);
    const auto start = partner->GameObject()->transform()->position();
    const auto centre = JoystickCentre();
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Began, centre);
    engine.Step(0);
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Moved, centre + TesselEngine::Vector2{0, 90});
    (void)RunUntil(engine, HandInHandSeconds, [] { return false; }, watch);
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Ended, centre + TesselEngine::Vector2{0, 90});
    (void)RunUntil(engine, 0.5, [] { return false; }, watch);
    const float followed = TesselEngine::Vector3::Distance(start, partner->GameObject()->transform()->position());
    outcome.handInHand = followed > 0.5f && partner->PlayerBehavior()->state.IsInHoldHands;
    std::printf("  room  you at %s, %s followed %.2f m to %s\n", At(*own).c_str(), partner->Info()->GetName().c_str(), followed, At(*partner).c_str());

    std::printf("== the user lets go of %s's hand\n", partner->Info()->GetName().c_str());
    MaskedBallCppRequest::MaskedBallDealActionInvite(MaskedBallCppRequest::ActionInviteID::Hands, partnerID,
                                                     MaskedBallCppRequest::ActionInviteDealOpType::Refuse);
    (void)RunUntil(engine, StepLimitSeconds, [&] { return !own->PlayerBehavior()->state.IsInHoldHands; }, watch);
    return outcome;
}

} // namespace QuenDemo
