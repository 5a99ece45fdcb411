// A whole packet that writes itself through a serializer.
#pragma once

#include "comm/Network/Codec/IPacketSerializer.h"

namespace QuenFramework::Network::PacketDef {

class IPacket {
public:
    virtual ~IPacket() = default;
    virtual void Serializer(Codec::IPacketSerializer& serializer) { (void)serializer; }
    virtual void DeSerializer(Codec::IPacketSerializer& serializer) { (void)serializer; }
};

} // namespace QuenFramework::Network::PacketDef
