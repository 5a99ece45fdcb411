// The pet vocabulary.
#pragma once

#include <cstdint>

namespace QuenFramework::Modules::Farm::Pet {

struct State final {
    enum class Energy : int32_t {
        Default = 0,
        Hungry = 1,
    };
};

} // namespace QuenFramework::Modules::Farm::Pet
