// The masked ball's messages to the room server: registration, the own avatar's walking state,
// seat requests and role actions. Each goes through App::Current().GrsClient() and is dropped
// unless the link is up; the seat and role-action senders first tell the host.
//
//   MaskedBallGrsRequest::SendSeatAction(SeatActionType::Sit, 7);
#pragma once

#include "comm/API/GRSResponse/PacketDef/SeatPackets.h"
#include "engine/Objects/Vector.h"

#include <cstdint>

namespace QuenFramework::API::GrsRequest {

class MaskedBallGrsRequest final {
public:
    MaskedBallGrsRequest() = delete;

    static void SendRegister(uint64_t channelID, int32_t seatID);
    // speed is the hands state of the pose (0, or the side of the pair the avatar leads).
    static void SendTransform(TesselEngine::Vector3 position, TesselEngine::Vector3 rotation, int32_t seatID, bool isWalking,
                              bool isInSofaArea, uint8_t speed);
    static void SendSeatAction(GRSResponse::PacketDef::SeatActionType actionType, uint32_t objID);
    static void SendAction(uint16_t actionID, int32_t peerSeatID, int32_t peerID);
};

} // namespace QuenFramework::API::GrsRequest
