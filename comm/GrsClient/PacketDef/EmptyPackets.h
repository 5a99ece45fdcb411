// The payloads without bytes: the heartbeats' and the sync start and end.
#pragma once

#include "comm/Network/PacketDef/IPacketPayload.h"

namespace QuenFramework::API::GRSResponse::PacketDef {

class GrsAlivePacket final : public Network::PacketDef::IPacketPayload {
public:
    void Serialize(Network::Codec::IPacketSerializer&) override {}
    void Deserialize(Network::Codec::IPacketDeserializer&) override {}
};

class NullPacket final : public Network::PacketDef::IPacketPayload {
public:
    void Serialize(Network::Codec::IPacketSerializer&) override {}
    void Deserialize(Network::Codec::IPacketDeserializer&) override {}
};

} // namespace QuenFramework::API::GRSResponse::PacketDef
