// One registered host handler and the description the dispatcher needs of it: the function, its
// parameters (the integer result, then the payload whose type decoding aims at) and its marks.
//
//   void OnHarvestVegetables(int32_t result, const HarvestInfo& info);
//   BridgeDataClass{"API.CppResponse", "FarmResponse", {MethodInfo::Of("onHarvestVegetables", &OnHarvestVegetables)}}
//
// A payload type read from JSON needs an nlohmann from_json for it.
#pragma once

#include "comm/Bridge/BridgeJson.h"
#include "framework/Core/TypeName.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace QuenFramework::Bridge {

struct ParameterInfo final {
    std::type_index ParameterType;
    std::string TypeName;
    // JSON-decodes a value into ParameterType; throws when the value does not fit.
    std::function<std::any(const Json&)> FromJson;

    template <typename T>
    [[nodiscard]] static ParameterInfo Of() {
        return ParameterInfo{std::type_index(typeid(T)), Core::TypeName<T>(), [](const Json& value) { return std::any(value.get<T>()); }};
    }
};

class MethodInfo final {
public:
    // Called with the result and the payload, held as the payload parameter's type.
    using Invoker = std::function<void(int32_t, std::any&)>;

    MethodInfo(std::string name, std::vector<ParameterInfo> parameters, Invoker invoke, std::vector<std::type_index> attributes)
        : _name(std::move(name)), _parameters(std::move(parameters)), _invoke(std::move(invoke)), _attributes(std::move(attributes)) {}

    // A handler function void(int32_t result, Payload payload) under its wire name.
    template <typename Payload>
    [[nodiscard]] static MethodInfo Of(std::string name, void (*function)(int32_t, Payload), std::vector<std::type_index> attributes = {}) {
        using Value = std::remove_cvref_t<Payload>;
        auto invoke = [function](int32_t result, std::any& payload) { function(result, std::move(*std::any_cast<Value>(&payload))); };
        return MethodInfo(std::move(name), {ParameterInfo::Of<int32_t>(), ParameterInfo::Of<Value>()}, std::move(invoke), std::move(attributes));
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::vector<ParameterInfo>& GetParameters() const { return _parameters; }
    [[nodiscard]] bool IsDefined(std::type_index attributeType) const {
        return std::find(_attributes.begin(), _attributes.end(), attributeType) != _attributes.end();
    }
    void Invoke(int32_t result, std::any& payload) const { _invoke(result, payload); }

private:
    std::string _name;
    std::vector<ParameterInfo> _parameters;
    Invoker _invoke;
    std::vector<std::type_index> _attributes;
};

class BridgeDataHandler final {
public:
    BridgeDataHandler(Bridge::MethodInfo methodInfo, std::vector<ParameterInfo> paramInfos)
        : _methodInfo(std::move(methodInfo)), _paramInfos(std::move(paramInfos)) {}

    [[nodiscard]] const Bridge::MethodInfo& MethodInfo() const { return _methodInfo; }
    [[nodiscard]] const std::vector<ParameterInfo>& ParamInfos() const { return _paramInfos; }

private:
    Bridge::MethodInfo _methodInfo;
    std::vector<ParameterInfo> _paramInfos;
};

// One class of handler functions in the explicit table that stands for the module's handler
// classes: the group it belongs to, its name, its functions.
struct BridgeDataClass final {
    std::string Namespace;  // the group: "API.CppResponse" or "API.FromNative"
    std::string Name;
    std::vector<MethodInfo> Methods;
};

} // namespace QuenFramework::Bridge
