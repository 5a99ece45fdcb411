// The registration of the own avatar in the room's channel (17514) and its result (17501).
#pragma once

#include "comm/Network/PacketDef/IPacketPayload.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::GRSResponse::PacketDef {

class RegisterPacket final : public Network::PacketDef::IPacketPayload {
public:
    RegisterPacket() = default;
    // version: the signed-in user's, read on the main thread where the packet is built (the
    // codec loop that writes it must not read the user's main-thread data).
    RegisterPacket(int32_t userID, uint64_t channelID, int32_t seatID, uint32_t version)
        : _userID(userID), _channelID(channelID), _seatID(seatID), _version(version) {}

    // User id, seat (low 8 bits), channel id, version.
    void Serialize(Network::Codec::IPacketSerializer& serializer) override;
    void Deserialize(Network::Codec::IPacketDeserializer& deserializer) override;
    // With the signed-in user's version as it is now; main thread.
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] int32_t UserID() const { return _userID; }
    [[nodiscard]] uint64_t ChannelID() const { return _channelID; }
    [[nodiscard]] int32_t SeatID() const { return _seatID; }

    int32_t Result = 0;

private:
    int32_t _userID = 0;
    uint64_t _channelID = 0;
    int32_t _seatID = 0;
    uint32_t _version = 0;
};

} // namespace QuenFramework::API::GRSResponse::PacketDef
