// A packet body that writes and reads its own fields.
#pragma once

#include "comm/Network/Codec/IPacketDeserializer.h"
#include "comm/Network/Codec/IPacketSerializer.h"

namespace QuenFramework::Network::PacketDef {

class IPacketPayload {
public:
    virtual ~IPacketPayload() = default;
    virtual void Serialize(Codec::IPacketSerializer& serializer) = 0;
    virtual void Deserialize(Codec::IPacketDeserializer& deserializer) = 0;
};

} // namespace QuenFramework::Network::PacketDef
