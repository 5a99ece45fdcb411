/*
 * Runs the bar, gift and like steps in one pass and prints what the module makes of each. The
 * user's side goes through the module's own request calls and managers, the members' side through
 * the host peer's ball host, and results are read from member state or from the event bus while
 * RunUntil steps the engine. BarWatch lives as long as the pass, so its counters can be compared
 * before and after a step. The like must come last, because a match ends with the module unloaded.
 */
#include "tools/demo/BallWalkBar.h"

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/ElopeManager.h"
#include "ball/world/room/GiftBarrageInfo.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/SmsMessage.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/Objects/Transform.h"
#include "framework/App.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tools/demo/RealTime.h"

#include <cstdio>
#include <limits>

namespace QuenDemo {

using namespace ::Modules::MaskedBall;
using QuenFramework::App;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

constexpr double StepSeconds = 10;
constexpr int32_t Mojito = 2;
constexpr int32_t Rose = 1001;  // the gift
constexpr int32_t RoomGiftModule = 24;

// Prints the chat lines and barrage entries as the room's screens would get them.
class BarWatch final : public QuenFramework::Core::IEventMessageHandler {
public:
    BarWatch() {
        for (int32_t id : {Events::OnRecvMessage, Events::OnRecvGiftBarrage}) App::Current().EventBus()->Register(id, this);
    }
    // When the like succeeds, RunBallBarAndLike returns with the app already unloaded and this
    // destructor runs after that, so the bus is tested before use.
    ~BarWatch() override {
        if (auto* bus = App::Current().EventBus()) bus->Unregister(this);
    }
    // The bus holds this object's address. A copy would never be registered, yet its destructor
    // would still try to unregister.
    BarWatch(const BarWatch&) = delete;
    BarWatch& operator=(const BarWatch&) = delete;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        // The payload's type picks the branch, not the message id: the pointer form of any_cast
        // gives null for another type instead of throwing.
        if (const auto* line = std::any_cast<SmsMessage>(&message.Data)) {
            ++lines;
            std::printf("  chat  %s\n", line->Content.c_str());
        }
        if (const auto* entry = std::any_cast<QuenFramework::Scenes::MaskedBall::Gift::GiftBarrageInfo>(&message.Data)) {
            ++barrage;
            std::printf("  barrage  %s %d from %d to %d\n", entry->Type == QuenFramework::Scenes::MaskedBall::Gift::BarrageType::Gift ? "gift" : "wine",
                        entry->Data->GetProductID(), entry->Data->GetUserID(), entry->Data->GetPeerID());
        }
    }

    int lines = 0;
    int barrage = 0;
};

int32_t OwnID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// Looked up anew at each use instead of kept, because a member can go while the engine runs; the
// wait conditions test for null for the same reason.
PlayerController* Member(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

// The other member standing closest to the own avatar; 0 when there is none.
int32_t NearestMember() {
    const auto* own = Member(OwnID());
    if (own == nullptr || own->PlayerBehavior() == nullptr) return 0;
    const auto from = own->PlayerBehavior()->transform()->position();
    int32_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (const auto* member : MaskedBallManager::Get().GetAllMemberGameObjects()) {
        if (member->Info()->MaskedID == OwnID() || member->PlayerBehavior() == nullptr) continue;
        const float distance = TesselEngine::Vector3::Distance(from, member->PlayerBehavior()->transform()->position());
        // The strict comparison keeps the first of two equally near members: distances 2.0, 1.5
        // and 1.5 set best to 2.0, then 1.5, and the third changes nothing.
        if (distance < best) {
            best = distance;
            nearest = member->Info()->MaskedID;
        }
    }
    return nearest;
}

bool CallSent(const QuenTools::Host::HostPeer& host) {
    for (const auto& frame : host.Frames()) {
        if (frame.IsBridgeData(QuenTools::Host::BridgeType::ToNativeOp) && frame.Name() == "OpenMaskedBallCall") return true;
    }
    return false;
}

} // namespace

BallBarWalk RunBallBarAndLike(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch) {
    BallBarWalk walk;
    auto ball = host.Ball();
    const int32_t own = OwnID();
    if (ball == nullptr || Member(own) == nullptr) return walk;
    BarWatch bar;

    std::printf("== the user buys a mojito for himself and drinks once\n");
    MaskedBallCppRequest::BuyMaskedBallWine(Mojito, own, RoomGiftModule);
    // The bought glass shows as a WineCnt of 2, and the single drink below takes it to 1.
    const bool glass = RunUntil(engine, StepSeconds, [&] { return Member(own) != nullptr && Member(own)->Info()->WineCnt == 2; }, watch);
    if (glass) std::printf("  room  the own avatar holds the glass (%d actions) and shows its charm\n", Member(own)->Info()->WineCnt);
    MaskedBallCppRequest::DrinkMaskedBallWine(Mojito, 1);
    // Without a glass the wait is skipped, so a failed purchase costs one time limit and not two.
    const bool drunk = glass && RunUntil(engine, StepSeconds, [&] { return Member(own) != nullptr && Member(own)->Info()->WineCnt == 1; }, watch);
    if (drunk) {
        const auto* avatar = Member(own)->PlayerBehavior();
        std::printf("  room  the own avatar %s, %d action left\n",
                    avatar != nullptr && avatar->IsPlayClip(PlayerClip::Hash("drink_mojito")) ? "drinks (drink_mojito)" : "does not drink",
                    Member(own)->Info()->WineCnt);
    }
    // Only the count decides this flag; the clip test above just chooses the printed words.
    walk.wine = drunk;
    // A drinking avatar may not like anyone: the drink plays to its end first.
    const bool done = RunUntil(engine, StepSeconds, [&] {
        const auto* avatar = Member(own) != nullptr ? Member(own)->PlayerBehavior() : nullptr;
        return avatar != nullptr && !avatar->state.IsDrink;
    }, watch);
    if (drunk) std::printf("  room  the drink %s\n", done ? "is over" : "does not end");

    int32_t giver = 0;
    // There is no break, so the last member who is not the user gives the rose: with own ID 7 and
    // members 5, 7, 9 the giver is 9.
    for (const auto& member : ball->Snapshot().Members) {
        if (member.MaskedID != own) giver = member.MaskedID;
    }
    std::printf("== member %d gives the user a rose\n", giver);
    const int linesBefore = bar.lines;
    const int barrageBefore = bar.barrage;
    for (const auto& notice : ball->MemberGivesGift(giver, own, Rose)) host.SendEnvelope(notice);
    walk.gift = RunUntil(engine, StepSeconds, [&] { return bar.lines > linesBefore && bar.barrage > barrageBefore; }, watch);

    const int32_t chosen = NearestMember();
    std::printf("== the user likes member %d, the nearest, who accepts\n", chosen);
    // The answer is set before the request goes out, so that the ball host has it when the like
    // arrives.
    ball->SetLikeAnswer(chosen, QuenTools::Host::BallHost::LikeAnswer::Accept);
    auto& elope = ElopeManager::Get();
    elope.DoUserElopeRequest(chosen, {});
    if (!RunUntil(engine, StepSeconds, [&] { return elope.CallInfo().has_value(); }, watch)) {
        std::printf("  room  no match came\n");
        return walk;
    }
    std::printf("  room  matched; the elope panel shows the pair, then the room leaves for the call\n");
    const bool gone = RunUntil(engine, StepSeconds, [] { return App::Current().State() == App::AppState::Unloaded; }, watch);
    // Both signs are needed: the app has reached Unloaded, and the host peer's frames hold the
    // call.
    walk.matched = gone && CallSent(host);
    if (walk.matched) std::printf("  host  OpenMaskedBallCall received; the module has unloaded\n");
    return walk;
}

} // namespace QuenDemo
