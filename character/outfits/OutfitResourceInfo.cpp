/*
 * Stores the values of one loaded outfit as given and derives asset names from its file name,
 * without checking that such an asset is in the bundle.
 */
#include "character/outfits/OutfitResourceInfo.h"

#include <utility>

namespace Modules::Character {

OutfitResourceInfo::OutfitResourceInfo(int32_t characterId, int32_t outfitID, int32_t outfitType, int32_t outfitPart,
                                       int32_t outfitStyle, std::optional<std::string> fileName,
                                       std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> assetBundle)
    : _characterId(characterId),
      _outfitID(outfitID),
      _outfitType(outfitType),
      _outfitPart(outfitPart),
      _outfitStyle(outfitStyle),
      _fileName(std::move(fileName)),
      _assetBundle(std::move(assetBundle)) {}

// ChangeBackground looks up the wall material by this name; a file name "wall_3" gives
// "wall_3.mat".
std::string OutfitResourceInfo::GetMaterialName() const { return _fileName.value_or("") + ".mat"; }

std::string OutfitResourceInfo::GetPrefabName() const { return _fileName.value_or("") + ".prefab"; }

} // namespace Modules::Character
