// The seed list's sort order, also the "_orderType" of the host's vegetable answer.
#pragma once

#include <cstdint>

namespace QuenFramework::Modules::Farm {

enum class FarmVegetableOrderType : int32_t {
    Default = 0,  // by level
    Speed = 1,    // by yield per hour
};

} // namespace QuenFramework::Modules::Farm
