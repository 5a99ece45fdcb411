// The party room's manager: the join and its members (one PlayerController each), the link to the
// room server and the walks through it: the registration answer, the own avatar's first pose and
// the walk broadcasts. A business manager of the masked-ball scene; the host's and the room
// server's handlers reach it while it runs.
//
//   auto& room = MaskedBallManager::Get();
//   room.AddMember(info);                 // spawn pose from a walk that came first, else the seat's
//   PlayerController* member = nullptr;
//   if (room.TryGetGameObjectWithSeatID(3, member)) member->TransformCtrl()->StopClientSync();
#pragma once

#include "ball/world/config/MaskedBallConfigNodes.h"
#include "ball/world/player/PlayerContainer.h"
#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"
#include "comm/API/CppResponse/Model/MaskedBallCardModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"
#include "comm/API/Handlers/MaskedBallGrsReceivers.h"
#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "engine/Core/Event.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace TesselEngine {
class Behaviour;
}

namespace Modules::MaskedBall {

class MaskedBallManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                public QuenFramework::API::Handlers::IMaskedBallGrsReceiver,
                                public QuenFramework::API::Handlers::MaskedBallManagerHandlers {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;
    using MaskedBallInitJoinInfo = QuenFramework::API::CppResponse::Model::MaskedBallInitJoinInfo;
    using OutfitInfo = QuenFramework::API::CppResponse::Model::Character::OutfitInfo;
    enum class JoinState { None, Joined };
    using ExitReason = QuenFramework::Modules::MaskedBall::ExitReason;
    // Why the room is left; only logged.
    enum class UnloadReason : int32_t { AndriodBack = 0, ExitButton = 1, Dislike = 2, Elope = 3, Offline = 4, AdminForbid = 5 };
    using SyncWalkPacket = QuenFramework::API::GRSResponse::PacketDef::SyncWalkPacket;
    using WalkPacketList = QuenFramework::API::GRSResponse::PacketDef::WalkPacketList;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static MaskedBallManager& Get();

    void OnCreate() override;
    // Takes the room server's walk messages while the scene runs.
    void OnStart() override;
    void OnStop() override;

    // Set by the room's other parts to keep the joystick from moving the own avatar.
    bool DisableDragJoystick = false;
    // Metres the own avatar has walked since the scene started; never reset here.
    [[nodiscard]] double DisplacementDistance() const { return _displacementDistance; }
    void AddDisplacementDistance(double metres) { _displacementDistance += metres; }

    // The own user's worn outfits: sent with every join and worn by the own member.
    void SetOutfitInfos(std::vector<OutfitInfo> outfits) { _outfitInfos = std::move(outfits); }
    [[nodiscard]] const std::vector<OutfitInfo>& OutfitInfos() const { return _outfitInfos; }
    void UpdateMasterCurOutfits(std::vector<OutfitInfo> outfits) { _outfitInfos = std::move(outfits); }
    [[nodiscard]] JoinState GetJoinState() const { return _joinState; }
    [[nodiscard]] int32_t RoomID() const { return _startInfo ? _startInfo->RoomID : 0; }
    [[nodiscard]] ExitReason LocalExitReason() const { return _exitReason; }

    // Adds a member unless its seat is taken: spawn pose, avatar, first pose, the appear effect
    // when asked, and for the own member its pose to the room server. Null when the seat was taken.
    PlayerController* AddMember(std::shared_ptr<MaskedBallMemberInfo> info, bool appearEffect = false);
    [[nodiscard]] bool TryGetGameObjectWithSeatID(int32_t seatID, PlayerController*& controller) const;
    [[nodiscard]] bool TryGetGameObjectWithMaskID(int32_t maskedID, PlayerController*& controller) const;
    [[nodiscard]] int MemberCount() const { return _playerInfos.Count(); }
    [[nodiscard]] const PlayerContainer& Players() const { return _playerInfos; }
    // The members' controllers and records, in the order they joined.
    [[nodiscard]] std::vector<PlayerController*> GetAllMemberGameObjects() const;
    [[nodiscard]] std::vector<std::shared_ptr<MaskedBallMemberInfo>> GetAllMemberInfos() const { return _playerInfos.GetAllMemberInfos(); }
    // The member's display name, "" when it is not in the room.
    [[nodiscard]] std::string GetUserName(int32_t maskedID) const;

    // The host's latest listen list (masked ids in its order) and its members in display order:
    // dice players by their order, then the sofa area, then the rest; the own member always
    // belongs, unless the list is empty. Writes each taken member's OrderIndex.
    [[nodiscard]] int ListenMemberCount() const { return static_cast<int>(_listenMembers.size()); }
    [[nodiscard]] const std::vector<int32_t>& ListenMembers() const { return _listenMembers; }
    [[nodiscard]] std::vector<std::shared_ptr<MaskedBallMemberInfo>> GetListenMembers() const;

    // Moves the selection effect to the member (0 or an absent id shows none).
    void SelectedMember(int32_t maskedID);
    void CancelSelectedMember();
    [[nodiscard]] int32_t CurSelectedMember() const { return _curSelectedMember; }

    // A vote is open once more than 9 whole seconds passed since the last join.
    [[nodiscard]] bool EnableDislike() const;
    [[nodiscard]] static bool EnableDislike(int64_t joinedAt, int64_t now) { return now - joinedAt > 9; }
    void MaskedBallDislike(int32_t peerID);
    [[nodiscard]] const std::vector<int32_t>& DislikeUsers() const { return _dislikeUsers; }

    // Asks the host to let the own user out; the answer acts on the local reason.
    void ExitMaskedBall(ExitReason reason);
    // Leaves the room and joins it again.
    void RefreshScene();
    // Says goodbye to the host (and leaves the room unless that happened already), then unloads.
    void Unload(UnloadReason reason, bool hasExit);

    // Unloads every avatar and forgets the members, the registration, the early walks, the votes,
    // the listen list and the selection; the seats' data goes too.
    void ClearData();

    // The host's answer to the join and its membership notices.
    void OnJoinMaskedBall(int32_t result, const MaskedBallInitJoinInfo& info) override;
    void OnMemberMaskedBallJoin(int32_t result, const MaskedBallMemberInfo& info) override;
    void OnMemberMaskedBallLeave(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallMemberLeaveInfo& info) override;
    void OnMaskedBallShutDown(int32_t result, int32_t reason) override;
    // The matching's state belongs to the elope flow.
    void OnMemberMaskedBallInfo(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallInitInfo& info) override;
    void OnExitMaskedBall(int32_t result, int32_t reason) override;
    void OnMaskedBallDislike(int32_t result, int32_t peerID) override;
    void OnMemberMaskedBallDislike(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallDislikeInfo& info) override;
    // Gifts and wines (MaskedBallGiftNotice.cpp): chat lines, the barrage, glasses and drinks.
    void OnMemberMaskedBallReceiveGift(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallGiftInfo& info) override;
    void OnMemberMaskedBallListenList(int32_t result, const std::optional<std::vector<QuenFramework::API::CppResponse::Model::MaskedBallListenMemberInfo>>& list) override;
    void OnShieldMaskedBallSpeaker(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallShieldInfo& info) override;
    void OnBuyMaskedBallWine(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallBuyWineInfo& info) override;
    void OnMemberMaskedBallBuyWine(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallBuyWineInfo& info) override;
    // The own drink's answer changes nothing: the notice to the room does.
    void OnDrinkMaskedBallWine(int32_t, const QuenFramework::API::CppResponse::Model::MaskedBallWineActionInfo&) override {}
    void OnMemberMaskedBallDrinkWine(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallWineActionInfo& info) override;
    void OnNotifyMaskedBallWineActionCnt(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallWineActionCntInfo& info) override;
    // The member's glass as its wine count says: in hand with the wine's hold pose, or put away.
    // Waits for a later update while a gesture, an invitation, hand-holding or an embrace runs.
    void GetGlass(PlayerController& member, const XmlWineNode::WineInfo& wine);
    void OnMaskedBallStartMedia(int32_t result, const std::string& json) override;

    void OnGRSRegister(int32_t result) override;
    // The own avatar's pose to the room server, once registered and once the avatar exists.
    void SendMasterInitPosition();
    void OnBroadcastMemberWalk(const WalkPacketList& packet) override;
    // The avatar on that seat is the own avatar.
    [[nodiscard]] bool IsMaster(int32_t seatID) const;
    // The walk that arrived for a seat without a member, if any.
    [[nodiscard]] const SyncWalkPacket* CachedWalk(int32_t seatID) const;

private:
    [[nodiscard]] PlayerController* Master() const;
    void OnGrsConnect();
    void OnGrsDisConnect();
    [[nodiscard]] TesselEngine::Behaviour* SceneBehaviour() const;
    void ClearSeatData();

    double _displacementDistance = 0;
    PlayerContainer _playerInfos;
    bool _isGrsRegister = false;
    std::map<int32_t, SyncWalkPacket> _syncWalkPackets;  // seat number -> latest walk of a seat without a member
    std::vector<OutfitInfo> _outfitInfos;
    std::optional<MaskedBallInitJoinInfo> _startInfo;  // the join answer; none before joining and once cleared
    ExitReason _exitReason = ExitReason::Normal;  // the local reason of the exit under way
    int64_t _joinDt = 0;                           // local seconds of the last successful join
    std::vector<int32_t> _dislikeUsers;            // members the own user voted against during this stay
    int32_t _curSelectedMember = 0;
    JoinState _joinState = JoinState::None;
    std::vector<int32_t> _listenMembers;
    bool _droppingLinkOnPurpose = false;  // a refresh asked the room server's link to close
    bool _connectAfterDrop = false;       // the join came back before that link had closed
    bool _isMasterInit = false;  // the own member was added once in this manager's life
    TesselEngine::EventToken _connectToken{};
    TesselEngine::EventToken _disconnectToken{};
};

} // namespace Modules::MaskedBall
