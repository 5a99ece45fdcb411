// One outgoing room-server message: the header fields after the length (reserved byte, packet
// type Data, message code, session id, an empty text) and its payload record. It only writes
// itself; incoming headers are parsed by the transport.
//
//   auto packet = std::make_shared<GrsPacket<SeatActionPacket>>(GrsMsgType::DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ,
//                                                              SeatActionPacket(SeatActionType::Sit, 7));
//   App::Current().GrsClient()->SendData(packet);
#pragma once

#include "comm/GrsClient/GrsMsgType.h"
#include "comm/GrsClient/GrsPacketType.h"
#include "comm/Network/PacketDef/IPacket.h"
#include "comm/Network/PacketDef/IPacketPayload.h"

#include <cstdint>
#include <utility>

namespace QuenFramework::API::GRSResponse::PacketDef {

class GrsPacketBase : public Network::PacketDef::IPacket {
public:
    explicit GrsPacketBase(GrsClient::GrsMsgType msgType) : _msgType(msgType) {}

    [[nodiscard]] GrsClient::GrsMsgType MsgType() const { return _msgType; }
    // The transport stamps the link's session id just before writing.
    void SetSessionID(uint64_t sessionID) { _sessionID = sessionID; }

    void Serializer(Network::Codec::IPacketSerializer& serializer) override {
        serializer.Write(uint8_t{0});
        serializer.Write(static_cast<uint8_t>(_type));
        serializer.Write(static_cast<uint16_t>(_msgType));
        serializer.Write(_sessionID);
        serializer.Write(uint16_t{0});  // an empty text, without the compression flag byte
        WritePayload(serializer);
    }

protected:
    virtual void WritePayload(Network::Codec::IPacketSerializer& serializer) = 0;

private:
    GrsClient::GrsPacketType _type = GrsClient::GrsPacketType::Data;
    GrsClient::GrsMsgType _msgType;
    uint64_t _sessionID = 0;
};

template <typename T>
class GrsPacket final : public GrsPacketBase {
public:
    GrsPacket(GrsClient::GrsMsgType msgType, T payload) : GrsPacketBase(msgType), Payload(std::move(payload)) {}

    T Payload;

protected:
    void WritePayload(Network::Codec::IPacketSerializer& serializer) override { Payload.Serialize(serializer); }
};

} // namespace QuenFramework::API::GRSResponse::PacketDef
