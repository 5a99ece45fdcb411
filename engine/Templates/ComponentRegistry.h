// Every component type that templates and Instantiate may make: a name ("Image"), a factory,
// a copier and a JSON reader. One registry per engine; the engine's own types are registered
// when it is made, the module registers its own. A name or type registered twice is refused.
//
//   ComponentRegistry::Current().Register<SceneBehaviour>("SceneBehaviour");
//   ComponentRegistry::Current().Register<Badge>("Badge", [](Badge& b, const Json& j) { ... });
#pragma once

#include "engine/Objects/Component.h"
#include "engine/Templates/TemplateJson.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace TesselEngine {

class Engine;

class ComponentRegistry final {
public:
    using Json = nlohmann::json;
    template <typename T>
    using Reader = std::function<void(T&, const Json&)>;

    explicit ComponentRegistry(Engine& engine);
    [[nodiscard]] static ComponentRegistry& Current();

    // T must be default- and copy-constructible (a copy is how Instantiate clones it).
    template <typename T>
    void Register(std::string typeName, Reader<T> reader = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        Entry entry;
        entry.name = typeName;
        entry.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        entry.clone = [](const Component& c) { return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c))); };
        if (reader) entry.read = [reader](Component& c, const Json& j) { reader(static_cast<T&>(c), j); };
        Add(typeid(T), std::move(entry));
    }

    [[nodiscard]] bool IsRegistered(std::string_view typeName) const;
    // Throws TemplateException for an unknown name.
    [[nodiscard]] std::unique_ptr<Component> Create(std::string_view typeName) const;
    // Applies the type's reader (none: the JSON's fields are ignored).
    void Read(std::string_view typeName, Component& component, const Json& json) const;
    // Throws std::invalid_argument for a type that was never registered.
    [[nodiscard]] std::unique_ptr<Component> Clone(const Component& component) const;
    [[nodiscard]] std::vector<std::string> TypeNames() const;

private:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<std::unique_ptr<Component>(const Component&)> clone;
        std::function<void(Component&, const Json&)> read;
    };
    void Add(std::type_index type, Entry entry);
    [[nodiscard]] const Entry* ByName(std::string_view name) const;

    std::vector<Entry> _entries;
    std::unordered_map<std::type_index, size_t> _byType;
};

// The engine's own component types (transforms, UI, event system, animator).
void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace TesselEngine
