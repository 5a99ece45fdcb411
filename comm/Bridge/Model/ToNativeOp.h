// A module-to-host operation: its name and its parameters as one JSON text.
#pragma once

#include <optional>
#include <string>

namespace QuenFramework::Bridge::Model {

struct ToNativeOp final {
    std::optional<std::string> OpName;  // "op_name"
    std::optional<std::string> Data;    // "data"
};

} // namespace QuenFramework::Bridge::Model
