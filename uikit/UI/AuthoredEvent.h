// An event a layout template can bind listeners to: besides the listeners code adds, it keeps
// persistent calls, each a target object (a path from the event owner's object, or from the top
// of its hierarchy when it starts with "/") and one method
// of a fixed table, with a fixed argument or the event's own. The calls are data: they are
// copied with their component (Instantiate), the run-time listeners are not. The owner binds the
// event to its object when it wakes, so that the paths resolve in the copy.
//
//   {"type": "Joystick", "pointerDown": [{"target": "Hint", "method": "GameObject.SetActive", "argument": false}]}
//
// Methods: "GameObject.SetActive" (bool), "Text.text" (string), "Animator.Play" (string),
// "Animator.SetTrigger" (string), "Image.fillAmount" (float).
#pragma once

#include "engine/Objects/Component.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/UIEvent.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace QuenFramework::UI {

struct PersistentCall {
    using Argument = std::variant<bool, float, std::string>;
    enum class Kind { Bool = 0, Float = 1, String = 2 };

    std::string target;                 // path from the owner's object ("" the object itself), or
                                        // from the top of its hierarchy when it starts with "/"
    std::string method;                 // one of the table above
    std::optional<Argument> argument;   // none: the event's own argument

    // The kind of argument the method takes; none for a method outside the table.
    [[nodiscard]] static std::optional<Kind> MethodKind(const std::string& method);
    // Runs the call on the object at target under origin with argument (logged when the target,
    // its component or the method is missing).
    void Run(TesselEngine::Transform& origin, const Argument& argument) const;
};

namespace detail {

template <typename... Args>
struct EventArgument {
    static constexpr bool has = false;
};
template <typename A>
struct EventArgument<A> {
    using T = std::remove_cvref_t<A>;
    static constexpr bool has = std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;
    static constexpr PersistentCall::Kind kind = std::is_same_v<T, bool>    ? PersistentCall::Kind::Bool
                                                 : std::is_same_v<T, float> ? PersistentCall::Kind::Float
                                                                            : PersistentCall::Kind::String;
};

// A list of calls from a template; throws TemplateException for an unknown method or an argument
// the method cannot take (eventKind: the kind of the event's own argument, if it has one).
std::vector<PersistentCall> ReadPersistentCalls(const nlohmann::json& list, const char* key, std::optional<PersistentCall::Kind> eventKind);

} // namespace detail

template <typename... Args>
class AuthoredEvent final {
public:
    using Listener = typename TesselEngine::UIEvent<Args...>::Listener;

    AuthoredEvent() = default;
    AuthoredEvent(const AuthoredEvent& other) : persistentCalls(other.persistentCalls) {}
    AuthoredEvent& operator=(const AuthoredEvent& other) {
        persistentCalls = other.persistentCalls;
        return *this;
    }

    std::vector<PersistentCall> persistentCalls;

    uint64_t AddListener(Listener listener) { return _runtime.AddListener(std::move(listener)); }
    void RemoveListener(uint64_t token) { _runtime.RemoveListener(token); }
    // Run-time listeners only; the persistent calls stay.
    void RemoveAllListeners() { _runtime.RemoveAllListeners(); }
    [[nodiscard]] int listenerCount() const { return _runtime.listenerCount(); }

    // The object the persistent calls' paths start from.
    void Bind(const TesselEngine::Component& owner) { _origin = owner.transform(); }

    // The persistent calls in order, then the run-time listeners.
    void Invoke(Args... args) const {
        if (TesselEngine::Transform* origin = _origin.Get()) {
            for (const auto& call : persistentCalls) call.Run(*origin, ArgumentFor(call, args...));
        }
        _runtime.Invoke(args...);
    }

    // Reads the calls of key (a list) when the template has it.
    void Read(const nlohmann::json& j, const char* key) {
        const auto found = j.find(key);
        if (found == j.end() || found->is_null()) return;
        std::optional<PersistentCall::Kind> kind;
        if constexpr (detail::EventArgument<Args...>::has) kind = detail::EventArgument<Args...>::kind;
        persistentCalls = detail::ReadPersistentCalls(*found, key, kind);
    }

private:
    static PersistentCall::Argument ArgumentFor(const PersistentCall& call, const Args&... args) {
        if (call.argument) return *call.argument;
        if constexpr (detail::EventArgument<Args...>::has) {
            return PersistentCall::Argument(args...);
        } else {
            return PersistentCall::Argument(false);  // never: the reader refuses such a call
        }
    }

    TesselEngine::UIEvent<Args...> _runtime;
    TesselEngine::Ref<TesselEngine::Transform> _origin;
};

} // namespace QuenFramework::UI
