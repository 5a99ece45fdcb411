/*
 * Builds game objects, finds them by name and keeps their component and child lists. An object
 * with scene handle 0 is plain data: changes to it only set fields. In a loaded scene, activation
 * and added components are passed on to ObjectWorld, which runs the callbacks, so fields and lists
 * are brought up to date before that call.
 */
#include "engine/Objects/GameObject.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/ObjectWorld.h"
#include "engine/Scenes/Scene.h"

#include <stdexcept>

namespace TesselEngine {

namespace {

// An inactive object ends the search of its whole subtree, so a hit found from a root is active in
// the hierarchy.
GameObject* FindActiveDepthFirst(GameObject& object, std::string_view name) {
    if (!object.activeSelf()) return nullptr;
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (auto* found = FindActiveDepthFirst(*child, name)) return found;
    }
    return nullptr;
}

// A child's subtree is searched before its next sibling: with children A and X, where A also has a
// child X, the one under A is found.
GameObject* FindDepthFirst(const GameObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (child->name() == name) return child.get();
        if (auto* found = FindDepthFirst(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

GameObject::GameObject(Passkey, std::string name) : _name(std::move(name)) {
    // Slot 0 must hold a Transform from the start, since transform() casts it without a check.
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, so that no child outlives the parent it points at.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name) { return ObjectWorld::Current().CreateObject(std::move(name)); }

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_unique<GameObject>(Passkey{}, std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
    auto& world = ObjectWorld::Current();
    const auto slash = name.find('/');
    for (auto* scene : world.LoadedScenes(true)) {
        for (const auto& root : scene->roots) {
            if (slash == std::string_view::npos) {
                if (auto* found = FindActiveDepthFirst(*root, name)) return found;
                continue;
            }
            // For "Canvas/Panel/Icon" the root must be named "Canvas", and "Panel/Icon" is looked
            // up below it. A root whose path fails does not end the search; a later root of the
            // same name gets its turn.
            if (!root->activeSelf() || root->name() != name.substr(0, slash)) continue;
            Transform* found = root->transform()->Find(name.substr(slash + 1));
            if (found != nullptr && found->gameObject()->activeInHierarchy()) return found->gameObject();
        }
    }
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* at = this; at != nullptr; at = at->_parent) {
        if (!at->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // The flag is set above because ObjectWorld reads it to decide between waking and disabling.
    if (_sceneHandle == 0) return;
    ObjectWorld::Current().Refresh(*this);
}

Scene GameObject::scene() const { return Scene(_sceneHandle); }

Component* GameObject::AddComponentObject(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        // A made transform (templates) brings its own pose.
        std::unique_ptr<Transform> replacement(static_cast<Transform*>(component.release()));
        replacement->_gameObject = this;
        // Frees the previous transform, so handles to it read as null from here on.
        _components.front() = std::move(replacement);
        return this->transform();
    }
    Component* added = component.get();
    added->_gameObject = this;
    _components.push_back(std::move(component));
    // Comes after the component is attached and listed, as its Awake may run inside this call and
    // look at its object.
    if (_sceneHandle != 0) ObjectWorld::Current().OnComponentAdded(*added);
    return added;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    // The old transform has to stay in slot 0 until its pose is copied; the last assignment frees
    // it.
    const Transform& old = *transform();
    replacement->_gameObject = this;
    replacement->SetLocalRotation(old.localRotation());
    replacement->SetLocalScale(old.localScale());
    replacement->SetLocalPosition(old.localPosition());
    _components.front() = std::move(replacement);
}

void GameObject::AddTemplateChild(std::unique_ptr<GameObject> child) {
    if (!child) return;
    // Joining sets no scene handle and starts no life cycle, so both sides must be outside every
    // scene.
    if (!IsTemplate() || !child->IsTemplate() || child->_parent != nullptr) {
        throw std::logic_error("AddTemplateChild joins template roots to template objects only");
    }
    child->_parent = this;
    _children.push_back(std::move(child));
}

GameObject* GameObject::FindDescendant(std::string_view name) const { return FindDepthFirst(*this, name); }

bool GameObject::SendMessage(std::string_view method, const MessageArgument& argument) {
    bool received = false;
    // Handles, since a receiver may destroy a behaviour further down the list; it then reads as
    // null and is skipped.
    std::vector<Ref<Behaviour>> targets;
    for (auto* behaviour : GetComponents<Behaviour>()) targets.emplace_back(behaviour);
    for (auto& behaviour : targets) {
        if (!behaviour) continue;
        try {
            // The call stands left of the ||, so later behaviours get the message even after one
            // has received it.
            received = behaviour->ReceiveMessage(method, argument) || received;
        } catch (const std::exception& e) {
            received = true;
            Console::LogError(behaviour->TypeName() + "." + std::string(method) + " threw: " + e.what());
        }
    }
    return received;
}

} // namespace TesselEngine
