/*
 * Stores one entry per component type and finds it in two ways: by name for templates, through
 * ByName, and by C++ type for copying, through the index map. Create makes a component, Read then
 * fills it from JSON, and Clone copies an existing one without going through its name.
 */
#include "engine/Templates/ComponentRegistry.h"

#include "engine/Engine.h"
#include "engine/Templates/TemplateException.h"

#include <algorithm>
#include <stdexcept>

namespace TesselEngine {

// The registry passes itself on, since Current() cannot serve it while it is still being
// constructed.
ComponentRegistry::ComponentRegistry(Engine&) { RegisterEngineComponents(*this); }

ComponentRegistry& ComponentRegistry::Current() { return Engine::Current().Service<ComponentRegistry>(); }

void ComponentRegistry::Add(std::type_index type, Entry entry) {
    if (_byType.contains(type)) throw std::invalid_argument("component type registered twice: " + entry.name);
    if (ByName(entry.name) != nullptr) throw std::invalid_argument("component name registered twice: " + entry.name);
    // The size before the push is the new entry's index, 0 for the first. Indexes stay right when
    // the vector grows, where pointers would not.
    _byType.emplace(type, _entries.size());
    _entries.push_back(std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::ByName(std::string_view name) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) const { return ByName(typeName) != nullptr; }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    const Entry* entry = ByName(typeName);
    if (entry == nullptr) throw TemplateException("unknown component type \"" + std::string(typeName) + "\"");
    return entry->make();
}

void ComponentRegistry::Read(std::string_view typeName, Component& component, const Json& json) const {
    const Entry* entry = ByName(typeName);
    if (entry == nullptr) throw TemplateException("unknown component type \"" + std::string(typeName) + "\"");
    if (entry->read) entry->read(component, json);
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& component) const {
    // Matches the exact runtime type: a class derived from a registered one needs its own entry,
    // as the base's copier would copy only the base part.
    auto it = _byType.find(typeid(component));
    if (it == _byType.end()) {
        throw std::invalid_argument("component type " + component.TypeName() + " is not registered, so it cannot be copied");
    }
    return _entries[it->second].clone(component);
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _entries) names.push_back(entry.name);
    return names;
}

} // namespace TesselEngine
