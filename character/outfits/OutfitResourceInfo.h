// One outfit whose asset bundle is loaded, as the config manager hands it to whoever dresses an
// avatar; immutable. A record without file name and bundle means "empty this slot". The record
// does not own the bundle: the config manager unloads it.
#pragma once

#include "framework/Asset/AssetBundleProxy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Modules::Character {

class OutfitResourceInfo final {
public:
    OutfitResourceInfo(int32_t characterId, int32_t outfitID, int32_t outfitType, int32_t outfitPart, int32_t outfitStyle,
                       std::optional<std::string> fileName, std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> assetBundle);

    [[nodiscard]] int32_t CharacterId() const { return _characterId; }
    [[nodiscard]] int32_t OutfitID() const { return _outfitID; }
    [[nodiscard]] int32_t OutfitType() const { return _outfitType; }
    [[nodiscard]] int32_t OutfitPart() const { return _outfitPart; }
    [[nodiscard]] int32_t OutfitStyle() const { return _outfitStyle; }
    [[nodiscard]] const std::optional<std::string>& FileName() const { return _fileName; }
    [[nodiscard]] const std::shared_ptr<QuenFramework::Asset::AssetBundleProxy>& AssetBundle() const { return _assetBundle; }

    // The file name + ".mat" / + ".prefab" ("" + extension without a file name).
    [[nodiscard]] std::string GetMaterialName() const;
    [[nodiscard]] std::string GetPrefabName() const;

private:
    int32_t _characterId;  // gender of the outfit (1 or 2)
    int32_t _outfitID;     // 0 means none
    int32_t _outfitType;   // an OutfitType value
    int32_t _outfitPart;   // in the enumeration of the type
    int32_t _outfitStyle;
    std::optional<std::string> _fileName;
    std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> _assetBundle;
};

} // namespace Modules::Character
