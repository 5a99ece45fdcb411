// Sitting down on and standing up from a seat: the request (17508), its result (17509) and the
// server's broadcast of members' seat changes (17510).
#pragma once

#include "comm/API/CppRequest/ActionEnums.h"
#include "comm/Network/PacketDef/IPacketPayload.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuenFramework::API::GRSResponse::PacketDef {

using SeatActionType = Modules::MaskedBall::SeatActionType;  // one byte on the wire

class SeatActionPacket final : public Network::PacketDef::IPacketPayload {
public:
    SeatActionPacket() = default;
    SeatActionPacket(SeatActionType actionType, uint32_t objectID) : _actionType(static_cast<uint8_t>(actionType)), _objectID(objectID) {}

    void Serialize(Network::Codec::IPacketSerializer& serializer) override;
    // Only the result: the action type and the object id stay 0.
    void Deserialize(Network::Codec::IPacketDeserializer& deserializer) override;
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] uint8_t ActionType() const { return _actionType; }
    [[nodiscard]] uint32_t ObjectID() const { return _objectID; }

    int32_t Result = 0;

private:
    uint8_t _actionType = 0;
    uint32_t _objectID = 0;  // the seat's id in the room's seat configuration
};

struct SeatAction final {
    int32_t SeatID = 0;      // the member's seat number in the room
    int32_t ActionType = 0;  // SeatActionType
    uint32_t ObjectID = 0;

    [[nodiscard]] std::string ToString() const;
};

class MemberSeatActionPacket final : public Network::PacketDef::IPacketPayload {
public:
    void Serialize(Network::Codec::IPacketSerializer&) override {}
    void Deserialize(Network::Codec::IPacketDeserializer& deserializer) override;
    [[nodiscard]] std::string ToString() const;

    std::vector<SeatAction> List;
};

} // namespace QuenFramework::API::GRSResponse::PacketDef
