// A host answer or notice, host to module: the result code, the handler's name and the payload
// as JSON text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::Bridge::Model {

struct CppResponse final {
    int32_t Result = 0;               // "result"
    std::optional<std::string> Func;  // "func"
    std::optional<std::string> Json;  // "json"
};

} // namespace QuenFramework::Bridge::Model
