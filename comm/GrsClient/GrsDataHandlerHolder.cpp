#include "comm/GrsClient/GrsDataHandlerHolder.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::GrsClient {

using Log::QuenLogger;

GrsDataHandlerHolder::GrsDataHandlerHolder(std::string handlerNamespace, int paramCount, const std::vector<GrsDataClass>& classes) {
    QuenLogger::Info("GrsDataHandlerHolder[" + handlerNamespace + "]()");
    for (const auto& dataClass : classes) {
        if (dataClass.Namespace != handlerNamespace) continue;
        QuenLogger::Info("========== Grs Register Bridge Data Class: " + dataClass.Name + " ==========");
        for (const auto& response : dataClass.Methods) {
            const auto& parameters = response.Method.GetParameters();
            if (static_cast<int>(parameters.size()) != paramCount) continue;
            QuenLogger::Verbose("Grs Register Bridge Data Handler: " + handlerNamespace + "." + dataClass.Name + "." + response.Method.Name());
            const std::string name = GrsMsgTypeName(response.MsgType);
            if (_handlers.contains(name)) throw ArgumentException("An item with the same key has already been added. Key: " + name);
            _handlers.emplace(name, Bridge::BridgeDataHandler(response.Method, parameters));
            if (response.CreatePayload) _payloadFactories.emplace(parameters.back().ParameterType, response.CreatePayload);
        }
    }
}

const Bridge::BridgeDataHandler* GrsDataHandlerHolder::GetHandler(const std::string& name) const {
    const auto found = _handlers.find(name);
    return found == _handlers.end() ? nullptr : &found->second;
}

std::shared_ptr<Network::PacketDef::IPacketPayload> GrsDataHandlerHolder::CreatePayload(const Bridge::ParameterInfo& parameter) const {
    const auto found = _payloadFactories.find(parameter.ParameterType);
    if (found == _payloadFactories.end()) return nullptr;
    return found->second();
}

} // namespace QuenFramework::GrsClient
