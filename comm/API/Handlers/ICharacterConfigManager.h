// What the outfit requests read of the loaded scene's character configuration; the character
// feature registers its CharacterConfigManager in FeatureRegistry<ICharacterConfigManager>.
#pragma once

#include <cstdint>

namespace QuenFramework::API::Handlers {

// The parts of an outfit's catalogue entry that dressing requests carry.
struct OutfitConfigEntry final {
    int32_t Type = 0;        // an OutfitType value
    int32_t OutfitPart = 0;  // the face or wear part
};

class ICharacterConfigManager {
public:
    virtual ~ICharacterConfigManager() = default;

    // True and the entry when the outfit id is in the catalogue.
    [[nodiscard]] virtual bool TryGetOutfitConfig(int32_t outfitID, OutfitConfigEntry& config) const = 0;

protected:
    ICharacterConfigManager() = default;
    ICharacterConfigManager(const ICharacterConfigManager&) = default;
    ICharacterConfigManager& operator=(const ICharacterConfigManager&) = default;
};

} // namespace QuenFramework::API::Handlers
