// A host request, module to host: the request's name and its parameters as one JSON text.
#pragma once

#include <optional>
#include <string>

namespace QuenFramework::Bridge::Model {

struct CppRequest final {
    std::optional<std::string> Func;  // "func"
    std::optional<std::string> Json;  // "json"
};

} // namespace QuenFramework::Bridge::Model
