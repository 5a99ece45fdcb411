// A part of a game object (transform, behaviours, UI graphics...). A component belongs to
// exactly one object for its whole life; copies made by Instantiate start unattached.
#pragma once

#include "engine/Objects/Object.h"

#include <string>
#include <vector>

namespace TesselEngine {

class Component : public Object {
public:
    [[nodiscard]] GameObject* gameObject() const { return _gameObject; }
    [[nodiscard]] Transform* transform() const;
    // The object's name, as components show it.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;

    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const;

    // The class name, for log lines ("Image", "SceneBehaviour").
    [[nodiscard]] virtual std::string TypeName() const { return SimpleTypeName(typeid(*this)); }

    // Called on a fresh copy once its whole tree exists: point references into the copy.
    virtual void RemapReferences(const ObjectMap& map) { (void)map; }

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class ObjectWorld;
    GameObject* _gameObject = nullptr;
};

} // namespace TesselEngine
