// The module's table of host handler classes, both groups: the one place a handler class is
// listed so the bridge proxy registers it.
//
//   BridgeProxy proxy(eventBus, CreateBridge(), API::ModuleBridgeDataClasses());
#pragma once

#include "comm/Bridge/BridgeDataHandler.h"

#include <vector>

namespace QuenFramework::API {

[[nodiscard]] std::vector<Bridge::BridgeDataClass> ModuleBridgeDataClasses();

} // namespace QuenFramework::API
