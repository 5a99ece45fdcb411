// Role actions (gestures and pair animations): the request (17511), its result (17512) and the
// server's broadcast of a member's action (17513).
#pragma once

#include "comm/Network/PacketDef/IPacketPayload.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::GRSResponse::PacketDef {

class ActionPacket final : public Network::PacketDef::IPacketPayload {
public:
    ActionPacket() = default;
    ActionPacket(uint16_t actionID, int32_t peerSeatID) : _actionID(actionID), _peerSeatID(peerSeatID) {}

    // Action id, then the partner's seat (low 8 bits).
    void Serialize(Network::Codec::IPacketSerializer& serializer) override;
    void Deserialize(Network::Codec::IPacketDeserializer& deserializer) override;
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] uint16_t ActionID() const { return _actionID; }
    [[nodiscard]] int32_t PeerSeatID() const { return _peerSeatID; }

    int32_t Result = 0;

private:
    uint16_t _actionID = 0;   // an action id of the room's action configuration
    int32_t _peerSeatID = 0;  // 0 for none
};

class MemberActionPacket final : public Network::PacketDef::IPacketPayload {
public:
    void Serialize(Network::Codec::IPacketSerializer&) override {}
    void Deserialize(Network::Codec::IPacketDeserializer& deserializer) override;
    [[nodiscard]] std::string ToString() const;

    int32_t SeatID = 0;
    int32_t PeerSeatID = 0;
    uint16_t ActionID = 0;
};

} // namespace QuenFramework::API::GRSResponse::PacketDef
