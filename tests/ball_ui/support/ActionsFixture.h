// The booted room for the seat, action and invitation tests: the members and their states, the
// room events heard, toasts, and game time for animations and walks.
#pragma once

#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tools/room_peer/Wire.h"

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

namespace QuenBallTest {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ::Modules::MaskedBall::PlayerClip;
using ::Modules::MaskedBall::PlayerController;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using SeatActionType = QuenFramework::Modules::MaskedBall::SeatActionType;
namespace Room = QuenTools::Room;

constexpr int32_t Rose = 20001;  // seat 1, female
constexpr int32_t Fox = 20002;   // seat 3, male
constexpr uint32_t Stool = 101;  // "Seat_Stool_01" at (4, 0, 4), with a men's sit point

// Every message of the ids it listens to, in delivery order.
class Heard final : public QuenFramework::Core::EventMessageHandler {
public:
    // Listening starts with construction, so create the object before the step whose events a test
    // counts.
    Heard(std::initializer_list<int> ids) {
        for (int id : ids) RegisterEventMessage(id);
    }
    // Type and data are copied into the pair, so a record outlives the message object; a pointer
    // held in the data is still only a pointer.
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.emplace_back(message.Type, message.Data); }
    // Messages (5, a), (7, b), (5, c) give a, c for id 5. A message without data still adds an
    // empty entry, so the size counts deliveries.
    [[nodiscard]] std::vector<std::any> Of(int id) const {
        std::vector<std::any> data;
        for (const auto& [type, value] : messages) {
            if (type == id) data.push_back(value);
        }
        return data;
    }
    std::vector<std::pair<int, std::any>> messages;
};

class BallSeatsTest : public BallSceneTest {
protected:
    bool Joined() {
        // The member count must be exactly 3, and && stops at the first wait that fails.
        return OpenRoom() && StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; }) &&
               StepUntil([] { return App::Current().GrsClient()->IsSyncFinished(); });
    }
    static PlayerController* Member(int32_t maskedID) {
        PlayerController* controller = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller) ? controller : nullptr;
    }
    // Member is not checked for null here, so call this only for someone in the room, after
    // Joined. The reference is to the live state, not a copy.
    static ::Modules::MaskedBall::PlayerState& StateOf(int32_t maskedID) { return Member(maskedID)->PlayerBehavior()->state; }
    static bool ToastShown(const std::string& text) {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        // Matches the whole text among all toasts kept, so an equal toast from an earlier step
        // counts too.
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // Game time runs (animations, walks) until done holds.
    bool AdvanceUntil(const std::function<bool()>& done) { return QuenTest::AdvanceUntil(*engine, done, 0.02); }
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    [[nodiscard]] size_t RoomFrames(uint16_t code) const {
        // One local container supplies both begin and end. The count covers every frame the peer
        // returns, so compare it with a count taken before the action.
        const auto frames = room.Frames();
        return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const auto& f) { return f.Code == code; }));
    }
};

} // namespace QuenBallTest
