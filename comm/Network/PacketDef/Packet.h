// The bridge packets: the type byte, then what each kind carries.
//
//   EchoPacket reply(PacketType::EchoReply, 7);
//   reply.Serializer(writer);                    // 05 07 00 00 00 00 00 00 00
#pragma once

#include "comm/Network/Codec/IPacketDeserializer.h"
#include "comm/Network/PacketDef/IPacket.h"
#include "comm/Network/PacketDef/IPacketPayload.h"
#include "comm/Network/PacketDef/PacketType.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace QuenFramework::Network::PacketDef {

class Packet : public IPacket {
public:
    explicit Packet(PacketType type) : Type(type) {}

    void Serializer(Codec::IPacketSerializer& serializer) override;
    virtual void Deserializer(Codec::IPacketDeserializer& deserializer);

    PacketType Type;
};

class EchoPacket final : public Packet {
public:
    EchoPacket(PacketType type, int64_t data) : Packet(type), _data(data) {}

    void Serializer(Codec::IPacketSerializer& serializer) override;
    void Deserializer(Codec::IPacketDeserializer& deserializer) override;
    [[nodiscard]] int64_t Data() const { return _data; }

private:
    int64_t _data;
};

class StringPayloadPacket final : public Packet {
public:
    StringPayloadPacket(PacketType packetType, std::string payload) : Packet(packetType), Payload(std::move(payload)) {}

    void Serializer(Codec::IPacketSerializer& serializer) override;
    void Deserializer(Codec::IPacketDeserializer& deserializer) override;

    std::string Payload;
};

template <std::derived_from<IPacketPayload> T>
class PayloadPacket final : public Packet {
public:
    PayloadPacket(PacketType packetType, T payload) : Packet(packetType), Payload(std::move(payload)) {}

    void Serializer(Codec::IPacketSerializer& serializer) override {
        Packet::Serializer(serializer);
        Payload.Serialize(serializer);
    }
    void Deserializer(Codec::IPacketDeserializer& deserializer) override {
        Packet::Deserializer(deserializer);
        Payload.Deserialize(deserializer);
    }

    T Payload;
};

} // namespace QuenFramework::Network::PacketDef
