// Names of the preference-key members: they are the stored keys.
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefKey.h"

namespace QuenFramework::Storage {

std::string ToString(GlobalSpacePrefKey key) {
    switch (key) {
    case GlobalSpacePrefKey::TargetFps: return "TargetFps";
    case GlobalSpacePrefKey::TargetQuality: return "TargetQuality";
    case GlobalSpacePrefKey::Lottery: return "Lottery";
    case GlobalSpacePrefKey::CancelPlant: return "CancelPlant";
    case GlobalSpacePrefKey::BuyFertilizer: return "BuyFertilizer";
    case GlobalSpacePrefKey::AudioPermissionState: return "AudioPermissionState";
    }
    return std::to_string(static_cast<int>(key));  // as the platform prints an undefined member
}

std::string ToString(UserSpacePrefKey key) {
    switch (key) {
    case UserSpacePrefKey::MasterFeedPet: return "MasterFeedPet";
    case UserSpacePrefKey::FeedPet: return "FeedPet";
    case UserSpacePrefKey::CharacterHasEdit: return "CharacterHasEdit";
    case UserSpacePrefKey::VegetableOrderType: return "VegetableOrderType";
    case UserSpacePrefKey::VegetableOrderID: return "VegetableOrderID";
    case UserSpacePrefKey::MaskedBallCanlikeTip: return "MaskedBallCanlikeTip";
    case UserSpacePrefKey::MaskedBallVolumeToggle: return "MaskedBallVolumeToggle";
    case UserSpacePrefKey::MaskedBallVolume: return "MaskedBallVolume";
    case UserSpacePrefKey::OtherVegetableOrderID: return "OtherVegetableOrderID";
    }
    return std::to_string(static_cast<int>(key));
}

} // namespace QuenFramework::Storage
