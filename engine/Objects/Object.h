// Base of every scene object (game objects and components) and the weak handle to one.
// Ownership is strict: a scene owns its root objects, an object its children and components.
// Everyone else holds a Ref<T>, which reads as null as soon as the object is destroyed
// (a deferred Destroy keeps it readable until the end of the frame).
//
//   Ref<Image> icon = go->GetComponent<Image>();
//   Object::Destroy(go);   // icon still reads until the frame ends
//   if (!icon) ...         // afterwards
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace TesselEngine {

class GameObject;
class Component;
class Transform;

// Touching a destroyed object through a handle.
class MissingReferenceException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct ObjectLife {
    bool alive = true;
};
} // namespace detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed (also while its memory still exists).
    [[nodiscard]] bool IsAlive() const { return _life->alive; }
    // Destroy was asked for; the object goes at the end of the frame.
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending; }
    [[nodiscard]] const std::shared_ptr<const detail::ObjectLife>& LifeToken() const { return _constLife; }

    // Deep copy of an object tree (components cloned through the component registry), named
    // "<name>(Clone)", at the root of the active scene or under parent.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    // Destroys at the end of the frame, or once delaySeconds of game time have passed.
    static void Destroy(Object* object, double delaySeconds = 0);
    static void DestroyImmediate(Object* object);
    // Moves a root object to the persistent scene, which no single-mode load unloads.
    static void DontDestroyOnLoad(Object* object);

protected:
    Object();
    // A copy is a new object: its own liveness, nothing pending.
    Object(const Object&);

private:
    friend class ObjectWorld;
    void MarkDead() { _life->alive = false; }

    std::shared_ptr<detail::ObjectLife> _life;
    std::shared_ptr<const detail::ObjectLife> _constLife;
    bool _destroyPending = false;
    bool _destroying = false;  // inside DestroyImmediate
};

// Weak handle: copyable, comparable, null once the object is gone. T derives from Object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _life(object != nullptr ? object->LifeToken() : nullptr), _ptr(object) {}
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    [[nodiscard]] T* Get() const { return (_life != nullptr && _life->alive) ? _ptr : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* Checked() const {
        T* object = Get();
        if (object == nullptr) {
            throw MissingReferenceException(_ptr == nullptr ? "The reference is not set."
                                                            : "The object has been destroyed but you are still trying to access it.");
        }
        return object;
    }

    std::shared_ptr<const detail::ObjectLife> _life;
    T* _ptr = nullptr;
};

// Original -> copy, filled while an object tree is instantiated, so that references inside the
// copied tree point into the copy.
class ObjectMap final {
public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }
    // The copy of target when it was part of the copied tree, otherwise target itself.
    template <typename T>
    [[nodiscard]] Ref<T> Remap(const Ref<T>& target) const {
        T* object = target.Get();
        if (object == nullptr) return target;
        auto it = _map.find(object);
        if (it == _map.end()) return target;
        return Ref<T>(dynamic_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

// The simple (unqualified) class name of a type, for log lines.
[[nodiscard]] std::string SimpleTypeName(const std::type_info& type);

} // namespace TesselEngine
