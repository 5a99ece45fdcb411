// The keys of the "Global" preference space. A key is stored as the member's name ("TargetFps"),
// never its number; a feature may append text to the name ("TargetFps" + "3").
#pragma once

#include <string>

namespace QuenFramework::Storage {

enum class GlobalSpacePrefKey {
    TargetFps = 0,             // int: frame rate
    TargetQuality = 1,         // int: quality level
    Lottery = 2,
    CancelPlant = 3,           // bool
    BuyFertilizer = 4,         // bool
    AudioPermissionState = 5,  // bool
};

// The member's name, which is the key.
[[nodiscard]] std::string ToString(GlobalSpacePrefKey key);

} // namespace QuenFramework::Storage
