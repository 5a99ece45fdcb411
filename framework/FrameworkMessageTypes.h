// Event ids the framework itself posts.
#pragma once

#include <cstdint>

namespace QuenFramework {

struct FrameworkMessageTypes final {
    static constexpr int32_t HostConnectionChanged = 100000;  // payload: the bridge status
    static constexpr int32_t InitDone = 100001;               // payload: the open-scene parameters
};

} // namespace QuenFramework
