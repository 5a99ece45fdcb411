// The room's seats and pair actions: who sits where, the own sit and stand task (plain seats
// through the room server, dice seats through the host's dice game), the dice-seat cool-down,
// the members' role actions and the hold-hands and embrace invitations the host relays. A
// business manager of the masked-ball scene; the room server's and the host's handlers reach it
// while it runs. Main thread only.
//
//   auto& actions = ActionManager::Get();
//   actions.SitDown(seat->ID, [] { ShowStandButton(); });   // runs once the sit animation is left
//   actions.StandUp(nullptr);
//   actions.OnMemberDiceGameSitAction(userID, 2);            // from the dice game logic
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "comm/API/GRSResponse/PacketDef/ActionPackets.h"
#include "comm/API/GRSResponse/PacketDef/SeatPackets.h"
#include "comm/API/Handlers/MaskedBallGrsReceivers.h"
#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "engine/Objects/Vector.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace TesselEngine {
class Transform;
}

namespace Modules::MaskedBall {

class PlayerController;

class ActionManager final : public QuenFramework::Scenes::SceneBusinessManager,
                            public QuenFramework::API::Handlers::IActionGrsReceiver,
                            public QuenFramework::API::Handlers::ActionManagerHandlers {
public:
    using SeatActionPacket = QuenFramework::API::GRSResponse::PacketDef::SeatActionPacket;
    using MemberSeatActionPacket = QuenFramework::API::GRSResponse::PacketDef::MemberSeatActionPacket;
    using MemberActionPacket = QuenFramework::API::GRSResponse::PacketDef::MemberActionPacket;
    using ActionInviteInfo = QuenFramework::API::CppResponse::Model::MaskedBall::ActionInviteInfo;
    using ActionInviteDealInfo = QuenFramework::API::CppResponse::Model::MaskedBall::ActionInviteDealInfo;

    // A member's seat while he sits.
    struct MemberSitState final {
        uint32_t ObjID = 0;  // the seat's id in the seats table
    };

    // A side of a member, as seen by that member.
    enum class Orientation : int32_t { W = 0, A = 1, S = 2, D = 3 };  // in front, left, behind, right

    // The two invitation actions.
    struct ActionInviteID final {
        static constexpr int32_t Hands = 1;
        static constexpr int32_t Embrace = 2;
    };

    // The task queue's key of the own sit or stand request.
    static constexpr int32_t SitActionKey = 10003;
    // The turn between two tries of the walkable point search (360 / 179).
    static constexpr float TargetPosTurnDegrees = 2.0111732f;
    // The room server's refusal of a seat that is not free.
    static constexpr int32_t SeatNotIdle = 5010002;
    // The host's refusal of an invitation to a member who is busy.
    static constexpr int32_t InviteUserBusy = 1110009;
    // The navigation walk's stopping distance towards an embrace partner.
    static constexpr float EmbraceStoppingDistance = 0.05f;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static ActionManager& Get();

    void OnCreate() override;
    // Takes the room server's seat and action messages and the host's invitation notices.
    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override { ClearData(); }

    // Whether the own user plays in a dice game that has started; set by the dice game logic
    // while it runs (none: never).
    std::function<bool()> IsDiceGameStarted;

    // The own sit request on a seat object: queued under SitActionKey (dropped while another
    // sit or stand task is pending); callback runs once the own sit animation is left, or when
    // the room server or the host refuses the seat; never when the task expires.
    void SitDown(uint32_t objID, std::function<void()> callback);
    // Seated: queues the own stand request as SitDown does; not seated: runs callback at once.
    void StandUp(std::function<void()> callback);
    // Plays the stool stand clip on a member the dice game removed.
    void StandUp(int32_t maskedID);

    [[nodiscard]] bool IsSit(int32_t maskedID) const { return _memberSitStates.contains(maskedID); }
    // 0 when the member does not sit.
    [[nodiscard]] uint32_t GetSitObjID(int32_t maskedID) const;
    // The own sit or stand request is pending.
    [[nodiscard]] bool IsMasterInSitAction() const;
    // Seconds of dice-seat cool-down left; 0 or less for none.
    [[nodiscard]] int32_t SitCoolTime() const { return *_sitCoolTime; }
    // The cool-down toast's text for n seconds left: "{0}S{1}" up to a minute, else "{0}:{1}{2}".
    [[nodiscard]] static std::string CoolDownText(int32_t seconds);
    // Shows the cool-down toast for what is left now.
    void ShowCoolDownToast() const;

    // Places the member on the seat and plays its sit clip; the stand pose plays its stand clip.
    void PlaySitAnimation(PlayerController& member, uint32_t objID);
    void PlayStandAnimation(PlayerController& member, uint32_t objID, const std::function<void()>& callback);

    // The dice game logic's seat changes and the host's answer to the own enter request.
    void OnMemberDiceGameSitAction(int32_t userID, int32_t seatID);
    void OnMemberDiceGameStandAction(int32_t userID);
    void OnEnterDiceGame(int32_t result, int32_t duration);

    // The room server's seat result, seat broadcast and role-action broadcast; its sync end.
    void OnSendSeatAction(int32_t result, const SeatActionPacket& packet) override;
    void OnBroadcastMemberSeatAction(const MemberSeatActionPacket& packet) override;
    void OnBroadcastMemberRoleAction(const MemberActionPacket& data) override;
    void OnGRSSyncFinished() override;

    // The host's invitation answers and notices.
    void OnMaskedBallActionInvite(int32_t result) override;
    void OnMemberMaskedBallActionInvite(int32_t result, ActionInviteInfo data) override;
    void OnMaskedBallDealActionInvite(int32_t) override {}
    void OnMemberMaskedBallDealActionInvite(int32_t result, ActionInviteDealInfo data) override;

    // Ends an invitation, or a running hold-hands or embrace, on one member.
    void CancelAction(int32_t actionID, PlayerController& target);
    // Turns from to face to about the vertical axis only.
    static void LookAt(TesselEngine::Transform& from, const TesselEngine::Transform& to);
    // The distance in front of to at which from embraces it, from from's stopping-distance table
    // by the sum of both genders; none (and an error line) when the table lacks that sum.
    [[nodiscard]] static std::optional<float> GetEmbraceDistance(const PlayerController& from, const PlayerController& to);
    // A walkable point radius metres from target on one side of it. False with the point itself
    // when that is walkable; true when the side had to be turned round target to find the mesh.
    // ArgumentOutOfRangeException for an orientation outside W..D.
    [[nodiscard]] static bool GetTargetPos(const TesselEngine::Transform& target, float radius, TesselEngine::Vector3& pos,
                                           Orientation orientation);

    // Forgets the seat records, the cool-down and the held answers; answers are held again until
    // the next sync end.
    void ClearData();

    // Answers that arrived before the room server's first sync ended, in order.
    [[nodiscard]] const std::vector<ActionInviteDealInfo>& CachedInviteData() const { return _cacheInviteData; }

private:
    void QueueSitTask(std::function<void()> task, std::function<void()> callback);
    void ApplyDealActionInvite(const ActionInviteDealInfo& data);
    void SeatMember(PlayerController& member, uint32_t objID);
    void UnseatMember(PlayerController& member);
    [[nodiscard]] std::function<void()> EndTaskFor(const PlayerController& member) const;

    std::unordered_map<int32_t, MemberSitState> _memberSitStates;  // an entry exactly while the member sits
    // Seconds; shared with the countdown routine, which may outlive this manager by a frame.
    std::shared_ptr<int32_t> _sitCoolTime = std::make_shared<int32_t>(0);
    std::vector<ActionInviteDealInfo> _cacheInviteData;
};

} // namespace Modules::MaskedBall
