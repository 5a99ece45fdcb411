// The state-machine behaviour types that controllers may name: a type name ("PlayerSMBSit") and
// a factory. One registry per engine; the module registers its behaviours before it loads the
// controllers that name them. A name or type registered twice is refused. An animator that
// meets a name nobody registered logs it once per state and runs the state without it.
//
//   StateMachineBehaviourRegistry::Current().Register<SitEnd>("SitEnd");
//   {"name": "stool_sit", "clip": "stool_sit", "behaviours": ["SitEnd"]}
#pragma once

#include "engine/Animation/StateMachineBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace TesselEngine {

class Engine;

class StateMachineBehaviourRegistry final {
public:
    explicit StateMachineBehaviourRegistry(Engine& engine);
    [[nodiscard]] static StateMachineBehaviourRegistry& Current();

    // T must be default-constructible. Throws std::invalid_argument for a name or type given before.
    template <typename T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
        Add(typeid(T), std::move(typeName), [] { return std::shared_ptr<StateMachineBehaviour>(std::make_shared<T>()); });
    }

    [[nodiscard]] bool IsRegistered(std::string_view typeName) const;
    // A new instance; null for a name nobody registered.
    [[nodiscard]] std::shared_ptr<StateMachineBehaviour> Create(std::string_view typeName) const;

private:
    struct Entry {
        std::type_index type;
        std::string name;
        std::function<std::shared_ptr<StateMachineBehaviour>()> make;
    };
    void Add(std::type_index type, std::string name, std::function<std::shared_ptr<StateMachineBehaviour>()> make);

    std::vector<Entry> _entries;
};

} // namespace TesselEngine
