// The registration of the own avatar in the room's channel (17514) and its result (17501).
#pragma once

#include "comm/Network/PacketDef/IPacketPayload.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::GRSResponse::PacketDef {

class RegisterPacket final : public Network::PacketDef::IPacketPayload {
public:
    RegisterPacket() = default;
    RegisterPacket(int32_t userID, uint64_t channelID, int32_t seatID) : _userID(userID), _channelID(channelID), _seatID(seatID) {}

    // User id, seat (low 8 bits), channel id, and the signed-in user's version read now.
    void Serialize(Network::Codec::IPacketSerializer& serializer) override;
    void Deserialize(Network::Codec::IPacketDeserializer& deserializer) override;
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] int32_t UserID() const { return _userID; }
    [[nodiscard]] uint64_t ChannelID() const { return _channelID; }
    [[nodiscard]] int32_t SeatID() const { return _seatID; }

    int32_t Result = 0;

private:
    int32_t _userID = 0;
    uint64_t _channelID = 0;
    int32_t _seatID = 0;
};

} // namespace QuenFramework::API::GRSResponse::PacketDef
