// A scene object: name, active flag, layer, tag, a transform, components, ordered children.
// Objects in a loaded scene run their behaviours' life cycles; objects outside any scene
// (templates) are inert data that Instantiate copies.
//
//   GameObject* go = GameObject::Create("Player");
//   auto* image = go->AddComponent<Image>();
//   go->transform()->SetParent(canvas->transform(), false);
#pragma once

#include "engine/Objects/Component.h"
#include "engine/Objects/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace TesselEngine {

class Scene;
struct MessageArgument;

class GameObject final : public Object {
    struct Passkey {};

public:
    GameObject(Passkey, std::string name);
    ~GameObject() override;

    // A new empty object at the root of the scene being set up, else of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // A new empty object outside every scene, owned by the caller: a template.
    [[nodiscard]] static std::unique_ptr<GameObject> CreateTemplate(std::string name = "New Game Object");
    // The first object active in the hierarchy with this name, over the loaded scenes in load
    // order, each searched depth first; a name with '/' is a path from a root object.
    [[nodiscard]] static GameObject* Find(std::string_view name);

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] bool activeSelf() const { return _activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const;
    void SetActive(bool active);
    [[nodiscard]] int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    [[nodiscard]] const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return _tag == tag; }

    [[nodiscard]] Transform* transform() const { return static_cast<Transform*>(_components.front().get()); }
    [[nodiscard]] Scene scene() const;
    // Outside every scene: a template or part of one.
    [[nodiscard]] bool IsTemplate() const { return _sceneHandle == 0; }

    // Adds a component; on an active object in a loaded scene it wakes at once. Adding a
    // RectTransform replaces the plain Transform (keeping the local pose).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* existing = dynamic_cast<T*>(transform())) return existing;
            auto replacement = std::make_unique<T>(std::forward<Args>(args)...);
            T* made = replacement.get();
            ReplaceTransform(std::move(replacement));
            return made;
        } else {
            auto component = std::make_unique<T>(std::forward<Args>(args)...);
            T* made = component.get();
            AddComponentObject(std::move(component));
            return made;
        }
    }
    // Adds an already made component (the component registry, templates).
    Component* AddComponentObject(std::unique_ptr<Component> component);

    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : _components) {
            if (!c->IsAlive()) continue;
            if (auto* match = dynamic_cast<T*>(c.get())) return match;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        return found;
    }
    // Depth first, this object first; inactive objects only with includeInactive.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (!includeInactive && !child->activeSelf()) continue;
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    // This object, then its parents.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* at = this; at != nullptr; at = at->_parent) {
            if (auto* found = at->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // The first descendant (not this object) with this name, depth first, inactive ones included.
    [[nodiscard]] GameObject* FindDescendant(std::string_view name) const;
    // Calls the named receiver on every behaviour of this object; false when none had it.
    bool SendMessage(std::string_view method, const MessageArgument& argument);

    // Builds templates: appends a template root as the last child of this template object.
    void AddTemplateChild(std::unique_ptr<GameObject> child);

    [[nodiscard]] GameObject* parentObject() const { return _parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

private:
    friend class Transform;
    friend class ObjectWorld;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeSelf) return;
        for (auto* c : GetComponents<T>()) found.push_back(c);
        for (const auto& child : _children) child->CollectInChildren<T>(found, includeInactive);
    }
    void ReplaceTransform(std::unique_ptr<Transform> replacement);

    std::string _name;
    bool _activeSelf = true;
    int _layer = 0;
    std::string _tag = "Untagged";
    std::vector<std::unique_ptr<Component>> _components;  // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> _children;   // in sibling order
    GameObject* _parent = nullptr;
    int _sceneHandle = 0;  // 0: outside every scene
};

template <typename T>
T* Component::GetComponent() const {
    return _gameObject != nullptr ? _gameObject->GetComponent<T>() : nullptr;
}

template <typename T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject != nullptr ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}

} // namespace TesselEngine
