// One call to the host as a sender builds it: the request or operation name and its ordered
// parameters (null when it has none, which the host reads as "{}").
#pragma once

#include "comm/Bridge/BridgeJson.h"

#include <optional>
#include <string>

namespace QuenFramework::API {

struct HostCall final {
    std::string Name;
    Bridge::Json Params;  // null, or an object in the order its keys were set
};

// Flags travel as the integers 1 and 0, never as JSON true or false.
[[nodiscard]] constexpr int32_t Flag(bool value) { return value ? 1 : 0; }

// An absent text travels as JSON null.
[[nodiscard]] inline Bridge::Json Text(const std::optional<std::string>& text) {
    return text ? Bridge::Json(*text) : Bridge::Json();
}

} // namespace QuenFramework::API
