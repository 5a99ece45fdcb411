// The keys of a signed-in user's preference space. A key is stored as the member's name
// ("FeedPet"), never its number.
#pragma once

#include <string>

namespace QuenFramework::Storage {

enum class UserSpacePrefKey {
    MasterFeedPet = 0,           // bool
    FeedPet = 1,                 // bool
    CharacterHasEdit = 2,        // bool
    VegetableOrderType = 3,      // int
    VegetableOrderID = 4,        // int
    MaskedBallCanlikeTip = 5,    // bool
    MaskedBallVolumeToggle = 6,  // bool, read with default true
    MaskedBallVolume = 7,        // float, read with default 1.0
    OtherVegetableOrderID = 8,   // int
};

// The member's name, which is the key.
[[nodiscard]] std::string ToString(UserSpacePrefKey key);

} // namespace QuenFramework::Storage
