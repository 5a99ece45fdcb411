// The makers of the handler-table entries whose payload is a host record or a dictionary; the
// module's table itself (API/ModuleBridgeDataClasses.h) lists the handler classes above this layer.
//
//   static void onGetFarmInfo(int32_t result, const std::optional<FarmInfo>& info);
//   RecordMethod("onGetFarmInfo", &FarmCppResponse::onGetFarmInfo)
//
// A record or dictionary handler gets nothing (std::nullopt) when the payload is JSON null; a
// payload that does not decode fails the dispatch with the decoder's text, and no handler runs.
#pragma once

#include "comm/Network/Json/HostJson.h"
#include "comm/Bridge/BridgeDataHandler.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace QuenFramework::Bridge {

// A JSON object of named, untyped values.
using Dictionary = Json;

template <Network::Json::HostRecord T>
[[nodiscard]] ParameterInfo RecordParameter() {
    auto fromJson = [](const Json& value) -> std::any {
        if (value.is_null()) return std::optional<T>();
        auto decoded = Network::Json::FromJson<T>(value);
        if (!decoded) throw FormatException(Core::TypeName<T>() + ": " + decoded.Error());
        return std::optional<T>(std::move(decoded).Value());
    };
    return ParameterInfo{std::type_index(typeid(std::optional<T>)), Core::TypeName<T>(), std::move(fromJson)};
}

template <Network::Json::HostRecord T>
[[nodiscard]] MethodInfo RecordMethod(std::string name, void (*function)(int32_t, const std::optional<T>&),
                                      std::vector<std::type_index> attributes = {}) {
    auto invoke = [function](int32_t result, std::any& payload) { function(result, *std::any_cast<std::optional<T>>(&payload)); };
    return MethodInfo(std::move(name), {ParameterInfo::Of<int32_t>(), RecordParameter<T>()}, std::move(invoke), std::move(attributes));
}

[[nodiscard]] MethodInfo DictionaryMethod(std::string name, void (*function)(int32_t, const std::optional<Dictionary>&));

} // namespace QuenFramework::Bridge
