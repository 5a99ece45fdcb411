// The room-server handlers by the name of the message code they receive, filled once from the
// handler table and only read afterwards; it also makes the payload record a handler takes.
#pragma once

#include "comm/Bridge/BridgeDataHandler.h"
#include "comm/GrsClient/GrsResponse.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace QuenFramework::GrsClient {

class GrsDataHandlerHolder final {
public:
    // Registers the functions with paramCount parameters of the classes whose namespace is
    // exactly handlerNamespace; a second handler for one code throws ArgumentException.
    GrsDataHandlerHolder(std::string handlerNamespace, int paramCount, const std::vector<GrsDataClass>& classes);

    // Null when no handler has that name.
    [[nodiscard]] const Bridge::BridgeDataHandler* GetHandler(const std::string& name) const;
    // A fresh record of the parameter's type; null when that type is not a payload record.
    [[nodiscard]] std::shared_ptr<Network::PacketDef::IPacketPayload> CreatePayload(const Bridge::ParameterInfo& parameter) const;

private:
    std::unordered_map<std::string, Bridge::BridgeDataHandler> _handlers;
    std::unordered_map<std::type_index, PayloadFactory> _payloadFactories;
};

} // namespace QuenFramework::GrsClient
