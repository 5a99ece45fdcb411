/*
 * Builds the asset paths of outfits and avatar templates from a gender, an outfit type, a part and
 * a file name, and puts a worn list into dressing order. GetFilePath joins the smaller rules:
 * IsPrefab picks the extension, while GetTypeDir, GetCharacterDir and GetPartDir pick the folders.
 * The functions keep no state, so they can be called in whatever order suits the caller. A changed
 * name or folder here must match the assets in the bundles, since the results are used as load
 * paths.
 */
#include "character/outfits/ChangeClothesUtils.h"

#include "framework/QuenGame/PathUtils.h"

namespace Modules::Character {

// The names are parts of asset paths and also the tags HeadParts searches for. A new enum member
// needs a case here, or its number ends up in the path.
std::string ChangeClothesUtils::FacePartName(int32_t part) {
    switch (static_cast<FacePartType>(part)) {
        case FacePartType::Makeup: return "Makeup";
        case FacePartType::Hair: return "Hair";
        case FacePartType::Eyebrow: return "Eyebrow";
        case FacePartType::Mouth: return "Mouth";
        case FacePartType::Mustache: return "Mustache";
        case FacePartType::Pupil: return "Pupil";
        case FacePartType::EyeShadow: return "EyeShadow";
        case FacePartType::Eyelash: return "Eyelash";
        case FacePartType::Eye: return "Eye";
    }
    return std::to_string(part);
}

std::string ChangeClothesUtils::WearPartName(int32_t part) {
    switch (static_cast<WearPartType>(part)) {
        case WearPartType::All: return "All";
        case WearPartType::Suit: return "Suit";
        case WearPartType::Tops: return "Tops";
        case WearPartType::Pants: return "Pants";
        case WearPartType::Socks: return "Socks";
        case WearPartType::Shoes: return "Shoes";
        case WearPartType::Glass: return "Glass";
        case WearPartType::Headdress: return "Headdress";
        case WearPartType::Facedress: return "Facedress";
        case WearPartType::Dressup: return "Dressup";
        case WearPartType::WineGlass: return "WineGlass";
        case WearPartType::DiceBox: return "DiceBox";
    }
    return std::to_string(part);
}

// The answer sets the extension in GetFilePath, so a wrong one leads to a path with no asset
// behind it.
bool ChangeClothesUtils::IsPrefab(OutfitType outfitType, int32_t outfitPart) {
    if (outfitType == OutfitType::Face) {
        const auto part = static_cast<FacePartType>(outfitPart);
        return part == FacePartType::Hair || part == FacePartType::Eyebrow || part == FacePartType::Eyelash;
    }
    if (outfitType == OutfitType::Wear) return static_cast<WearPartType>(outfitPart) != WearPartType::Socks;
    return true;
}

// Differs from GetPartDir only for types that are neither Face nor Wear: this one falls back to
// the wear names, the other to the face names.
std::string ChangeClothesUtils::GetPartString(OutfitType outfitType, int32_t outfitPart) {
    return outfitType == OutfitType::Face ? FacePartName(outfitPart) : WearPartName(outfitPart);
}

std::string ChangeClothesUtils::GetDefaultFileName(OutfitType outfitType, int32_t outfitPart) {
    return GetPartString(outfitType, outfitPart) + "_00000";
}

// Folder and extension are decided apart: Eyebrow and Eyelash are models by IsPrefab, yet they
// live under "Makeup".
std::string ChangeClothesUtils::GetTypeDir(OutfitType outfitType, int32_t outfitPart) {
    if (outfitType == OutfitType::Face && static_cast<FacePartType>(outfitPart) != FacePartType::Hair) return "Makeup";
    return "BodyPart";
}

// An unknown gender is not refused: its folder is empty, so the callers build a path with two
// slashes in a row.
std::string ChangeClothesUtils::GetCharacterDir(int32_t gender) {
    if (gender == MaleCharacterID) return "Male";
    if (gender == FemaleCharacterID) return "Female";
    return "";
}

std::string ChangeClothesUtils::GetPartDir(OutfitType outfitType, int32_t outfitPart) {
    return outfitType == OutfitType::Wear ? WearPartName(outfitPart) : FacePartName(outfitPart);
}

// The file name is used twice, as the asset's own folder and as the file. Female pupils named
// "Pupil_00003" end in "/Makeup/Female/Pupil/Pupil_00003/Pupil_00003.mat".
std::string ChangeClothesUtils::GetFilePath(int32_t characterID, OutfitType outfitType, int32_t outfitPart,
                                            const std::string& fileName) {
    const char* extension = IsPrefab(outfitType, outfitPart) ? ".prefab" : ".mat";
    return QuenGame::PathUtils::Character() + "/" + GetTypeDir(outfitType, outfitPart) + "/" + GetCharacterDir(characterID) + "/" +
           GetPartDir(outfitType, outfitPart) + "/" + fileName + "/" + fileName + extension;
}

std::string ChangeClothesUtils::GetCommonAvatarPrefab(int32_t characterID, const std::string& resName) {
    return QuenGame::PathUtils::CharacterCommonAvatar() + "/" + GetCharacterDir(characterID) + "/Prefab/" + resName + ".prefab";
}

// The resource name comes without extension, such as "Socks_00000", the material SockParts falls
// back to when socks are taken off.
std::string ChangeClothesUtils::GetAvatarMaterial(int32_t characterID, const std::string& resName) {
    return QuenGame::PathUtils::CharacterCommonAvatar() + "/" + GetCharacterDir(characterID) + "/Material/" + resName + ".mat";
}

std::string ChangeClothesUtils::GetVirtualAvatarPrefab(int32_t characterID, const std::string& resName) {
    return "Assets/Bundles/Character/Avatar/Character/" + GetCharacterDir(characterID) + "/Prefab/" + resName + ".prefab";
}

std::string ChangeClothesUtils::GetMaskedBallAvatarPrefab(int32_t characterID, const std::string& resName) {
    return "Assets/Bundles/Character/Avatar/MaskedBall/" + GetCharacterDir(characterID) + "/Prefab/" + resName + ".prefab";
}

// Works in two passes, because whether a record stays depends on records that may come after it.
// The first pass finds what is really worn; the second copies the rest in its old order, and the
// worn tops and pants are appended at the end. Pants 7 followed by shoes 5 come out as shoes 5,
// pants 7.
std::vector<OutfitInfo> ChangeClothesUtils::HandleOutfitData(const std::vector<OutfitInfo>& infos) {
    constexpr int32_t wear = static_cast<int32_t>(OutfitType::Wear);
    constexpr int32_t suit = static_cast<int32_t>(WearPartType::Suit);
    constexpr int32_t tops = static_cast<int32_t>(WearPartType::Tops);
    constexpr int32_t pants = static_cast<int32_t>(WearPartType::Pants);

    std::vector<OutfitInfo> topsAndPants;
    bool suitWorn = false;
    for (const auto& info : infos) {
        // An id of 0 or below is an empty slot and does not count as worn.
        if (info.OutfitType != wear || info.OutfitID <= 0) continue;
        if (info.OutfitPart == tops || info.OutfitPart == pants) topsAndPants.push_back(info);
        if (info.OutfitPart == suit) suitWorn = true;
    }

    std::vector<OutfitInfo> ordered;
    ordered.reserve(infos.size());
    for (const auto& info : infos) {
        if (info.OutfitType != wear) {
            ordered.push_back(info);
            continue;
        }
        const bool topsOrPants = info.OutfitPart == tops || info.OutfitPart == pants;
        // Negative parts compare as unsigned, so they count as above the body parts.
        if (!topsAndPants.empty()) {
            // Drops the suit and also the tops and pants, since the worn ones are appended below.
            // With tops 12 and pants 0, the empty pants record disappears.
            if (static_cast<uint32_t>(info.OutfitPart) > static_cast<uint32_t>(pants)) ordered.push_back(info);
            continue;
        }
        // Reached only when neither tops nor pants are worn, so what is dropped here are empty
        // slots. Without a suit they stay in place.
        if (suitWorn && topsOrPants) continue;
        ordered.push_back(info);
    }
    ordered.insert(ordered.end(), topsAndPants.begin(), topsAndPants.end());
    return ordered;
}

} // namespace Modules::Character
