/*
 * Builds the table entry for a handler that takes an untyped JSON object. Decoding and calling
 * agree on one held type, the optional dictionary.
 */
#include "comm/Bridge/BridgeDataClasses.h"

namespace QuenFramework::Bridge {

MethodInfo DictionaryMethod(std::string name, void (*function)(int32_t, const std::optional<Dictionary>&)) {
    auto fromJson = [](const Json& value) -> std::any {
        if (value.is_null()) return std::optional<Dictionary>();
        // Arrays, strings and numbers are refused here, so a handler sees either an object or
        // nothing.
        if (!value.is_object()) throw FormatException(std::string("a dictionary cannot be read from a JSON ") + value.type_name());
        return std::optional<Dictionary>(value);
    };
    ParameterInfo payload{std::type_index(typeid(std::optional<Dictionary>)), "Dictionary", std::move(fromJson)};
    // The pointer any_cast yields null for any other held type, so fromJson must return exactly
    // this optional.
    auto invoke = [function](int32_t result, std::any& held) { function(result, *std::any_cast<std::optional<Dictionary>>(&held)); };
    return MethodInfo(std::move(name), {ParameterInfo::Of<int32_t>(), std::move(payload)}, std::move(invoke), {});
}

} // namespace QuenFramework::Bridge
