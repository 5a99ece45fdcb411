// A host-to-module operation: its name (also its handler's name), a result code and the payload,
// either JSON text or the bare text of a primitive value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::Bridge::Model {

struct FromNativeOp final {
    std::optional<std::string> OpName;  // "op_name"
    int32_t Result = 0;                 // "result"
    std::optional<std::string> Data;    // "data"
};

} // namespace QuenFramework::Bridge::Model
