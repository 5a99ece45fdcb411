// What the room-server handlers call in the masked ball: the room manager and the action
// manager of the loaded masked-ball scene. The scene's managers register themselves here while
// the scene runs; the comm layer cannot include them. Main thread only.
//
//   MaskedBallGrsReceivers::SetRoomManager(this);     // the room manager's start
//   MaskedBallGrsReceivers::SetRoomManager(nullptr);  // and its stop
#pragma once

#include "comm/API/GRSResponse/PacketDef/ActionPackets.h"
#include "comm/API/GRSResponse/PacketDef/SeatPackets.h"
#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"

#include <cstdint>

namespace QuenFramework::API::Handlers {

// The room manager's side of the room-server link.
class IMaskedBallGrsReceiver {
public:
    virtual ~IMaskedBallGrsReceiver() = default;
    // 0 marks the own avatar registered and sends its pose once; any other result does nothing.
    virtual void OnGRSRegister(int32_t result) = 0;
    virtual void OnBroadcastMemberWalk(const API::GRSResponse::PacketDef::WalkPacketList& packet) = 0;
};

// The action manager's side of the room-server link.
class IActionGrsReceiver {
public:
    virtual ~IActionGrsReceiver() = default;
    // Replays the invitation answers held back until the sync finished.
    virtual void OnGRSSyncFinished() = 0;
    virtual void OnSendSeatAction(int32_t result, const API::GRSResponse::PacketDef::SeatActionPacket& packet) = 0;
    virtual void OnBroadcastMemberSeatAction(const API::GRSResponse::PacketDef::MemberSeatActionPacket& packet) = 0;
    virtual void OnBroadcastMemberRoleAction(const API::GRSResponse::PacketDef::MemberActionPacket& data) = 0;
};

class MaskedBallGrsReceivers final {
public:
    MaskedBallGrsReceivers() = delete;

    // Null while no masked-ball scene runs.
    [[nodiscard]] static IMaskedBallGrsReceiver* RoomManager();
    static void SetRoomManager(IMaskedBallGrsReceiver* receiver);
    [[nodiscard]] static IActionGrsReceiver* ActionManager();
    static void SetActionManager(IActionGrsReceiver* receiver);
};

} // namespace QuenFramework::API::Handlers
