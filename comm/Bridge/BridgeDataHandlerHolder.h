// The handlers of one group by their wire name (exact, case-sensitive), filled once from the
// handler table and only read afterwards.
#pragma once

#include "comm/Bridge/BridgeDataHandler.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace QuenFramework::Bridge {

class BridgeDataHandlerHolder final {
public:
    // Registers the functions with paramCount parameters of the classes whose namespace is
    // handlerNamespace; a name registered twice throws ArgumentException.
    BridgeDataHandlerHolder(std::string handlerNamespace, int paramCount, const std::vector<BridgeDataClass>& classes);

    // Null when no handler has that name.
    [[nodiscard]] const BridgeDataHandler* GetHandler(const std::string& name) const;

private:
    void RegisterNamespaceHandlers(const std::string& handlerNamespace, int paramCount, const std::vector<BridgeDataClass>& classes);

    std::unordered_map<std::string, BridgeDataHandler> _handlers;
};

} // namespace QuenFramework::Bridge
