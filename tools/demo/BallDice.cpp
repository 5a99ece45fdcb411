#include "tools/demo/BallDice.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/Platform/Handheld.h"
#include "tools/demo/RealTime.h"
#include "tools/host_peer/HostPeer.h"

#include <cstdio>
#include <string>

namespace QuenDemo {

using ::Modules::MaskedBall::ActionManager;
using ::Modules::MaskedBall::DiceBoxGameObject;
using ::Modules::MaskedBall::DiceGameManager;
using ::Modules::MaskedBall::MaskedBallManager;
using QuenFramework::API::CppResponse::DiceGameCppRequest;

namespace {

constexpr std::uint32_t DiceSeatObject = 201;  // the dice table's first seat
constexpr double ShakeSeconds = 1.0;

void Send(QuenTools::Host::HostPeer& host, const std::vector<QuenTools::Host::OutgoingEnvelope>& envelopes) {
    for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
}

std::string Faces(const std::vector<std::int32_t>& faces) {
    std::string text;
    for (const auto face : faces) {
        if (!text.empty()) text.push_back(' ');
        text.append(std::to_string(face));
    }
    return text;
}

} // namespace

bool PlayDiceRound(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, std::int32_t partner, double stepLimitSeconds,
                   const std::function<void()>& watch) {
    auto ball = host.Ball();
    if (ball == nullptr) return false;
    const auto until = [&](const std::function<bool()>& done) { return RunUntil(engine, stepLimitSeconds, done, watch); };
    auto& dice = DiceGameManager::Get();
    auto& actions = ActionManager::Get();
    const std::int32_t self = QuenFramework::Modules::Foundation::MasterManager::TryGet()->UserID();
    using State = DiceGameManager::DiceGameState;
    using Anim = DiceBoxGameObject::DiceBoxAnimType;

    std::printf("== the user sits down at the dice table\n");
    actions.SitDown(DiceSeatObject, nullptr);
    if (!until([&] { return actions.GetSitObjID(self) == DiceSeatObject; })) return false;
    std::printf("  dice  seated on dice seat 1\n");
    Send(host, ball->DiceRequest(partner, "enterDiceGame", {{"_seatID", 2}}));
    if (!until([&] { return actions.IsSit(partner); })) return false;
    std::printf("  dice  %s sits on dice seat 2\n", MaskedBallManager::Get().GetUserName(partner).c_str());

    std::printf("== the user proposes a round\n");
    DiceGameCppRequest::StartDiceGame(MaskedBallManager::Get().GetUserName(self));
    if (!until([&] { return dice.State() == State::Join; })) return false;
    Send(host, ball->DiceRequest(partner, "joinDiceGame", {{"_type", 1}, {"_userName", MaskedBallManager::Get().GetUserName(partner)}}));
    if (!until([&] { return dice.IsJoined(partner); })) return false;
    std::printf("  dice  the partner joins; the joystick is %s\n", MaskedBallManager::Get().DisableDragJoystick ? "locked" : "free");
    Send(host, ball->DiceRoundStarts());
    if (!until([&] { return dice.State() == State::Start && dice.MasterDiceInfo().has_value(); })) return false;
    std::printf("  dice  the round starts; the own dice are %s\n", Faces(dice.MasterDiceInfo()->List.value_or(std::vector<std::int32_t>{})).c_str());

    std::printf("== the user shakes the cup for %.1f s, looks and opens\n", ShakeSeconds);
    const auto vibrations = TesselEngine::Handheld::VibrationCount();
    DiceGameCppRequest::ShakeDiceGame(1);
    (void)RunUntil(engine, ShakeSeconds, [] { return false; }, watch);
    DiceGameCppRequest::ShakeDiceGame(0);
    if (dice.DiceBox() != nullptr && !until([&] { return dice.DiceBox()->AnimType() == Anim::StopDiceBox; })) return false;
    std::printf("  dice  the phone vibrated %lld times\n", static_cast<long long>(TesselEngine::Handheld::VibrationCount() - vibrations));
    DiceGameCppRequest::LookDiceGameResult();
    if (!until([&] { return dice.DiceBox() == nullptr || dice.DiceBox()->AnimType() == Anim::LookDice; })) return false;
    DiceGameCppRequest::OpenDiceGame();
    if (!until([&] { return dice.GetResult() != nullptr && dice.State() == State::Finish; })) return false;
    for (const auto& member : dice.GetResult()->List.value_or(std::vector<DiceGameManager::DiceGameResultInfo::MemberResult>{})) {
        std::printf("  dice  result %s: %s\n", MaskedBallManager::Get().GetUserName(member.UserID).c_str(),
                    Faces(member.List.value_or(std::vector<std::int32_t>{})).c_str());
    }

    std::printf("== the user stands up from the dice table\n");
    if (!until([&] { return !actions.IsMasterInSitAction(); })) return false;
    actions.StandUp(std::function<void()>{});
    if (!until([&] { return !actions.IsSit(self) && !MaskedBallManager::Get().DisableDragJoystick; })) return false;
    std::printf("  dice  standing again; the joystick is free\n");
    return true;
}

} // namespace QuenDemo
