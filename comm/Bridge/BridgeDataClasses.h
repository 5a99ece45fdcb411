// The module's table of host handler classes, both groups: the one place a handler class is
// listed so the bridge proxy registers it.
#pragma once

#include "comm/Bridge/BridgeDataHandler.h"

#include <vector>

namespace QuenFramework::Bridge {

[[nodiscard]] std::vector<BridgeDataClass> ModuleBridgeDataClasses();

} // namespace QuenFramework::Bridge
