#include "comm/Network/PacketDef/Packet.h"

namespace QuenFramework::Network::PacketDef {

std::string PacketTypeName(uint8_t type) {
    switch (static_cast<PacketType>(type)) {
    case PacketType::Alive: return "Alive";
    case PacketType::AliveAck: return "AliveAck";
    case PacketType::BridgeData: return "BridgeData";
    case PacketType::Echo: return "Echo";
    case PacketType::EchoReply: return "EchoReply";
    }
    return std::to_string(type);
}

void Packet::Serializer(Codec::IPacketSerializer& serializer) { serializer.Write(static_cast<uint8_t>(Type)); }

void Packet::Deserializer(Codec::IPacketDeserializer& deserializer) { Type = static_cast<PacketType>(deserializer.ReadByte()); }

void EchoPacket::Serializer(Codec::IPacketSerializer& serializer) {
    Packet::Serializer(serializer);
    serializer.Write(_data);
}

void EchoPacket::Deserializer(Codec::IPacketDeserializer& deserializer) {
    Packet::Deserializer(deserializer);
    _data = deserializer.ReadInt64();
}

void StringPayloadPacket::Serializer(Codec::IPacketSerializer& serializer) {
    Packet::Serializer(serializer);
    serializer.Write(std::string_view(Payload), false);
}

void StringPayloadPacket::Deserializer(Codec::IPacketDeserializer& deserializer) {
    Packet::Deserializer(deserializer);
    Payload = deserializer.ReadString(false);
}

} // namespace QuenFramework::Network::PacketDef
