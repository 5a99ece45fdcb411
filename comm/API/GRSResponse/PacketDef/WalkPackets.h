// The own avatar's walking state (17515, written) and the server's broadcast of every member's
// pose (17507, read): fixed-point coordinates, only the yaw of the rotation.
#pragma once

#include "comm/Network/PacketDef/IPacketPayload.h"
#include "engine/Objects/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuenFramework::API::GRSResponse::PacketDef {

class SyncWalkPacket final : public Network::PacketDef::IPacketPayload {
public:
    static constexpr int EntryBytes = 19;  // one member of a broadcast

    SyncWalkPacket() = default;
    SyncWalkPacket(TesselEngine::Vector3 position, TesselEngine::Vector3 rotation, int32_t seatID, bool isWalking, bool isInSofaArea,
                   uint8_t inHandsState)
        : Position(position), Rotation(rotation), SeatID(seatID), IsWalking(isWalking), IsInSofaArea(isInSofaArea), InHandsState(inHandsState) {}

    // Walking, hands, x, y, z, yaw, sofa area; the seat and the x and z rotations stay home.
    void Serialize(Network::Codec::IPacketSerializer& serializer) override;
    void Deserialize(Network::Codec::IPacketDeserializer&) override {}
    [[nodiscard]] std::string ToString() const;

    TesselEngine::Vector3 Position;  // metres
    TesselEngine::Vector3 Rotation;  // Euler angles in degrees
    int32_t SeatID = 0;
    bool IsWalking = false;
    bool IsInSofaArea = false;
    uint8_t InHandsState = 0;  // 0, or the side (1, 2) of the hand-in-hand pair the avatar leads
};

// Read: a count byte, then per member seat, walking, hands, x, y, z, yaw (19 bytes).
class WalkPacketList final : public Network::PacketDef::IPacketPayload {
public:
    void Serialize(Network::Codec::IPacketSerializer&) override {}
    void Deserialize(Network::Codec::IPacketDeserializer& deserializer) override;

    std::vector<SyncWalkPacket> List;
};

} // namespace QuenFramework::API::GRSResponse::PacketDef
