// The party room's manager: its members (one PlayerController each) and their walks through the
// room server: the registration answer, the own avatar's first pose and the walk broadcasts.
// A business manager of the masked-ball scene; the room-server handlers reach it while it runs.
//
//   auto& room = MaskedBallManager::Get();
//   room.AddMember(info);                 // spawn pose from a walk that came first, else the seat's
//   PlayerController* member = nullptr;
//   if (room.TryGetGameObjectWithSeatID(3, member)) member->TransformCtrl()->StopClientSync();
#pragma once

#include "ball/world/player/PlayerContainer.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"
#include "comm/API/Handlers/MaskedBallGrsReceivers.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Modules::MaskedBall {

class MaskedBallManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                public QuenFramework::API::Handlers::IMaskedBallGrsReceiver {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;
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

    // Adds a member unless its seat is taken: spawn pose, avatar, first pose, and for the own
    // member its pose to the room server. Null when the seat was taken.
    PlayerController* AddMember(std::shared_ptr<MaskedBallMemberInfo> info);
    [[nodiscard]] bool TryGetGameObjectWithSeatID(int32_t seatID, PlayerController*& controller) const;
    [[nodiscard]] bool TryGetGameObjectWithMaskID(int32_t maskedID, PlayerController*& controller) const;
    [[nodiscard]] int MemberCount() const { return _playerInfos.Count(); }
    // Unloads every avatar and forgets the members, the registration and the early walks.
    void ClearData();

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

    double _displacementDistance = 0;
    PlayerContainer _playerInfos;
    bool _isGrsRegister = false;
    std::map<int32_t, SyncWalkPacket> _syncWalkPackets;  // seat number -> latest walk of a seat without a member
};

} // namespace Modules::MaskedBall
