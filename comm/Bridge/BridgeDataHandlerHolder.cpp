/*
 * Fills a name-to-handler map for one group from the shared class table and answers lookups from
 * it. Registration runs entirely in the constructor.
 */
#include "comm/Bridge/BridgeDataHandlerHolder.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Bridge {

using Log::QuenLogger;

BridgeDataHandlerHolder::BridgeDataHandlerHolder(std::string handlerNamespace, int paramCount, const std::vector<BridgeDataClass>& classes) {
    QuenLogger::Info("BridgeDataDispatcher[" + handlerNamespace + "]()");
    RegisterNamespaceHandlers(handlerNamespace, paramCount, classes);
}

void BridgeDataHandlerHolder::RegisterNamespaceHandlers(const std::string& handlerNamespace, int paramCount,
                                                        const std::vector<BridgeDataClass>& classes) {
    for (const auto& handlerClass : classes) {
        if (handlerClass.Namespace != handlerNamespace) continue;
        QuenLogger::Info("========== Register Bridge Data Class: " + handlerClass.Name + " ==========");
        for (const auto& method : handlerClass.Methods) {
            // Functions with another parameter count are skipped without a log line, so a handler
            // missing at dispatch may have been dropped here.
            if (static_cast<int>(method.GetParameters().size()) != paramCount) continue;
            QuenLogger::Verbose("Register Bridge Data Handler: " + handlerNamespace + "." + handlerClass.Name + "." + method.Name());
            // Names are unique across all classes of the group, not just within one class. A
            // duplicate throws out of the constructor, so no holder exists with an ambiguous name.
            const auto [it, added] = _handlers.try_emplace(method.Name(), method, method.GetParameters());
            if (!added) throw ArgumentException("An item with the same key has already been added. Key: " + method.Name());
        }
    }
}

const BridgeDataHandler* BridgeDataHandlerHolder::GetHandler(const std::string& name) const {
    const auto it = _handlers.find(name);
    // The pointer refers into the map and is valid only while this holder lives.
    return it == _handlers.end() ? nullptr : &it->second;
}

} // namespace QuenFramework::Bridge
