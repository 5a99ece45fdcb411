// Pure naming rules of outfit assets: part names, asset folders, the paths of outfit assets, of
// default part assets and of the avatar templates, and the dressing order of a worn list.
//
//   ChangeClothesUtils::GetFilePath(2, OutfitType::Wear, 1, "Tops_00012")
//   // "Assets/Bundles/Character/BodyPart/Female/Tops/Tops_00012/Tops_00012.prefab"
#pragma once

#include "character/outfits/OutfitTypes.h"
#include "comm/API/CppResponse/Model/Character/OutfitModels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Modules::Character {

using OutfitInfo = QuenFramework::API::CppResponse::Model::Character::OutfitInfo;

class ChangeClothesUtils final {
public:
    ChangeClothesUtils() = delete;

    // Whether the asset is a model (template) rather than a material: face Hair, Eyebrow and
    // Eyelash, every wear part but Socks, and every type other than Face and Wear.
    [[nodiscard]] static bool IsPrefab(OutfitType outfitType, int32_t outfitPart);
    // The part's member name, in FacePartType for Face and in WearPartType otherwise; a value
    // that names no member is written as its decimal number.
    [[nodiscard]] static std::string GetPartString(OutfitType outfitType, int32_t outfitPart);
    // GetPartString + "_00000": the slot's default part asset.
    [[nodiscard]] static std::string GetDefaultFileName(OutfitType outfitType, int32_t outfitPart);
    // "Makeup" for face parts other than Hair, "BodyPart" otherwise.
    [[nodiscard]] static std::string GetTypeDir(OutfitType outfitType, int32_t outfitPart);
    // "Male" for 1, "Female" for 2, "" for anything else.
    [[nodiscard]] static std::string GetCharacterDir(int32_t gender);
    // The part's member name, in WearPartType for Wear and in FacePartType otherwise.
    [[nodiscard]] static std::string GetPartDir(OutfitType outfitType, int32_t outfitPart);
    // The outfit asset's path inside its own bundle.
    [[nodiscard]] static std::string GetFilePath(int32_t characterID, OutfitType outfitType, int32_t outfitPart,
                                                 const std::string& fileName);
    // Models and materials of the common-avatar bundle (24).
    [[nodiscard]] static std::string GetCommonAvatarPrefab(int32_t characterID, const std::string& resName);
    [[nodiscard]] static std::string GetAvatarMaterial(int32_t characterID, const std::string& resName);
    // The dress-up scene's skeleton (bundle 25) and the room's skeleton (bundle 26).
    [[nodiscard]] static std::string GetVirtualAvatarPrefab(int32_t characterID, const std::string& resName);
    [[nodiscard]] static std::string GetMaskedBallAvatarPrefab(int32_t characterID, const std::string& resName);

    // The same records in dressing order: worn tops and pants last, a suit dropped when tops or
    // pants are worn, empty tops and pants dropped when a suit is worn. The input is unchanged.
    [[nodiscard]] static std::vector<OutfitInfo> HandleOutfitData(const std::vector<OutfitInfo>& infos);

    // The face or wear member name of a part value, or its decimal number.
    [[nodiscard]] static std::string FacePartName(int32_t part);
    [[nodiscard]] static std::string WearPartName(int32_t part);
};

} // namespace Modules::Character
