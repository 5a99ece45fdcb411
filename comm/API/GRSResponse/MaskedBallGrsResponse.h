// The handlers of the room server's messages to the masked ball. Each runs on the main thread
// behind the initialization gate and passes the message on to the loaded scene's managers.
#pragma once

#include "comm/API/GRSResponse/PacketDef/ActionPackets.h"
#include "comm/API/GRSResponse/PacketDef/RegisterPacket.h"
#include "comm/API/GRSResponse/PacketDef/SeatPackets.h"
#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"
#include "comm/GrsClient/GrsResponse.h"
#include "comm/GrsClient/PacketDef/EmptyPackets.h"

#include <vector>

namespace QuenFramework::API::GRSResponse {

class MaskedBallGrsResponse final {
public:
    MaskedBallGrsResponse() = delete;

    static void OnRegister(const PacketDef::RegisterPacket& packet);
    static void OnSyncStart(const PacketDef::NullPacket& packet);
    static void OnSyncEnd(const PacketDef::NullPacket& packet);
    static void OnBroadcastMemberWalk(const PacketDef::WalkPacketList& packet);
    static void OnSendSeatAction(const PacketDef::SeatActionPacket& packet);
    static void OnBroadcastMemberSeatAction(const PacketDef::MemberSeatActionPacket& packet);
    static void OnSendRoleAction(const PacketDef::ActionPacket& packet);
    static void OnBroadcastMemberRoleAction(const PacketDef::MemberActionPacket& packet);

    // The module's room-server handler table: this class, eight bindings.
    [[nodiscard]] static std::vector<GrsClient::GrsDataClass> HandlerClasses();
};

} // namespace QuenFramework::API::GRSResponse
