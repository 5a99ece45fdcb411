#include "comm/Network/PacketDef/ApiRequestPayload.h"
#include "comm/Network/PacketDef/BridgeDataPayload.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework::Network::PacketDef {

void BridgeDataPayload::Serialize(Codec::IPacketSerializer& serializer) {
    serializer.Write(_type);
    serializer.Write(std::string_view(_data), false);
}

void BridgeDataPayload::Deserialize(Codec::IPacketDeserializer&) { throw NotImplementedException(); }

void ApiRequestPayload::Serialize(Codec::IPacketSerializer& serializer) {
    serializer.Write(std::string_view(_func), false);
    serializer.Write(std::string_view(_json), false);
}

void ApiRequestPayload::Deserialize(Codec::IPacketDeserializer&) { throw NotImplementedException(); }

} // namespace QuenFramework::Network::PacketDef
