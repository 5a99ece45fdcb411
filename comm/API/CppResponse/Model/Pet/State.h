// The pet vocabulary: the pet's actions (each action's key names its animator state, that
// state's clip and its tip in the pet configuration) and its energy states.
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework::Modules::Farm::Pet {

struct State final {
    enum class Action : int32_t {
        Stand = 0,
        Walk = 1,
        MoeA = 2,
        MoeB = 3,
        MoeC = 4,
        Hungry = 5,
        NotHungry = 6,
        Feed = 7,
        ProtectVeg = 8,
    };

    enum class Energy : int32_t {
        Default = 0,
        Hungry = 1,
    };

    // "stand", "walk", ... "protectVeg"; "" for a value that is no action.
    [[nodiscard]] static std::string GetActionKey(Action action) {
        static constexpr const char* Keys[] = {"stand", "walk", "moeA", "moeB", "moeC", "hungry", "notHungry", "feed", "protectVeg"};
        const auto index = static_cast<int32_t>(action);
        return index >= 0 && index < 9 ? Keys[index] : "";
    }
};

} // namespace QuenFramework::Modules::Farm::Pet
