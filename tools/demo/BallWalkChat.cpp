#include "tools/demo/BallWalkChat.h"

#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "ball/world/room/SmsMessage.h"
#include "engine/Engine.h"
#include "framework/App.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tools/demo/RealTime.h"

#include <cstdio>

namespace QuenDemo {

using namespace ::Modules::MaskedBall;
using QuenFramework::App;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

constexpr double StepSeconds = 10;
constexpr int32_t Owl = 20009;
constexpr int32_t FreeSeat = 7;

// Prints the chat lines as the room's chat would get them (an own line once the host accepted it),
// and keeps the last one.
class ChatWatch final : public QuenFramework::Core::IEventMessageHandler {
public:
    ChatWatch() {
        for (int32_t id : {Events::OnRecvMessage, Events::OnSendMessage}) App::Current().EventBus()->Register(id, this);
    }
    ~ChatWatch() override {
        if (auto* bus = App::Current().EventBus()) bus->Unregister(this);
    }
    ChatWatch(const ChatWatch&) = delete;
    ChatWatch& operator=(const ChatWatch&) = delete;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        if (const auto* line = std::any_cast<SmsMessage>(&message.Data)) {
            ++lines;
            last = line->Content;
            std::printf("  chat  %s\n", line->Content.c_str());
        }
        if (const auto* own = std::any_cast<std::string>(&message.Data); own != nullptr && message.Type == Events::OnSendMessage) {
            ++accepted;
            lastOwn = *own;
            std::printf("  chat  (own, accepted) %s\n", own->c_str());
        }
    }

    int lines = 0;
    std::string last;
    int accepted = 0;
    std::string lastOwn;
};

PlayerController* Member(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

} // namespace

BallChatWalk RunBallChatAndMembers(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch) {
    BallChatWalk walk;
    auto ball = host.Ball();
    if (ball == nullptr) return walk;
    ChatWatch chat;

    std::printf("== member %d (Owl) joins the room on seat %d\n", Owl, FreeSeat);
    QuenTools::Host::BallHost::Member owl;
    owl.MaskedID = Owl;
    owl.Seat = FreeSeat;
    owl.Gender = 1;
    owl.Name = "Owl";
    for (const auto& notice : ball->MemberJoins(owl)) host.SendEnvelope(notice);
    walk.joined = RunUntil(engine, StepSeconds, [] { return Member(Owl) != nullptr; }, watch);
    if (walk.joined) std::printf("  room  Owl stands on seat %d; %d members\n", Member(Owl)->Info()->SeatID, MaskedBallManager::Get().MemberCount());

    std::printf("== Owl greets the room\n");
    const int before = chat.lines;
    for (const auto& notice : ball->MemberSays(Owl, "good evening, masks", 1700000000)) host.SendEnvelope(notice);
    walk.received = RunUntil(engine, StepSeconds, [&] { return chat.lines > before && chat.last.find("good evening, masks") != std::string::npos; }, watch);

    std::printf("== the user answers in the chat\n");
    const int beforeOwn = chat.accepted;
    MaskedBallSmsManager::Get().SendMaskedBallSms("welcome, Owl");
    walk.sent = RunUntil(engine, StepSeconds, [&] { return chat.accepted > beforeOwn && chat.lastOwn == "welcome, Owl"; }, watch);

    std::printf("== Owl leaves the room\n");
    for (const auto& notice : ball->MemberLeaves(Owl, 3)) host.SendEnvelope(notice);
    walk.left = RunUntil(engine, StepSeconds, [] { return Member(Owl) == nullptr; }, watch);
    if (walk.left) std::printf("  room  Owl's avatar is gone; %d members\n", MaskedBallManager::Get().MemberCount());
    return walk;
}

} // namespace QuenDemo
