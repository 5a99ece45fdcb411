#include "comm/Bridge/BridgeDataClasses.h"

namespace QuenFramework::Bridge {

std::vector<BridgeDataClass> ModuleBridgeDataClasses() {
    // Host answer and notice classes ("API.CppResponse") and host operation classes
    // ("API.FromNative") are listed here as they come into the module.
    return {};
}

} // namespace QuenFramework::Bridge
