// A request body of a function name and its JSON text, both in the flag form. Write-only.
#pragma once

#include "comm/Network/PacketDef/IPacketPayload.h"

#include <string>

namespace QuenFramework::Network::PacketDef {

class ApiRequestPayload final : public IPacketPayload {
public:
    ApiRequestPayload(std::string func, std::string json) : _func(std::move(func)), _json(std::move(json)) {}

    void Serialize(Codec::IPacketSerializer& serializer) override;
    // NotImplementedException.
    void Deserialize(Codec::IPacketDeserializer& deserializer) override;

private:
    std::string _func;
    std::string _json;
};

} // namespace QuenFramework::Network::PacketDef
