// The body of a BridgeData packet: the bridge type as int32, then the JSON text in the flag form.
// Write-only: the bridge transport reads received bodies field by field.
#pragma once

#include "comm/Network/PacketDef/IPacketPayload.h"

#include <cstdint>
#include <string>

namespace QuenFramework::Network::PacketDef {

class BridgeDataPayload final : public IPacketPayload {
public:
    BridgeDataPayload(int32_t type, std::string data) : _type(type), _data(std::move(data)) {}

    void Serialize(Codec::IPacketSerializer& serializer) override;
    // NotImplementedException.
    void Deserialize(Codec::IPacketDeserializer& deserializer) override;

private:
    int32_t _type;
    std::string _data;
};

} // namespace QuenFramework::Network::PacketDef
