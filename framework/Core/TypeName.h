// The short name of a type, as log lines print it: "MasterManager", not
// "QuenFramework::Modules::MasterManager" or a mangled name.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace QuenFramework::Core {

[[nodiscard]] std::string TypeName(std::type_index type);

template <typename T>
[[nodiscard]] std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

// The type's name with its namespaces ("Scenes::MaskedBall::AudioNode"), for registries keyed
// by full type name.
[[nodiscard]] std::string FullTypeName(std::type_index type);

template <typename T>
[[nodiscard]] std::string FullTypeName() {
    return FullTypeName(std::type_index(typeid(T)));
}

} // namespace QuenFramework::Core
