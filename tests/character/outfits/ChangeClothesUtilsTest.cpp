// Outfit asset names and paths, and the order in which a worn list is dressed.
#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Modules::Character;

namespace {

// Checks how an outfit's type, part and id turn into a file name, how that name and the gender
// turn into an asset path, and in which order a list of worn outfits is put on. The same part
// number means different things under different types, so many cases repeat a number and change
// only the type. The naming and ordering tests use plain records made by small builders and need
// no engine or files.
OutfitConfig Config(OutfitType type, int32_t part, int32_t id) {
    OutfitConfig config;
    config.Type = type;
    config.OutfitPart = part;
    config.OutfitID = id;
    return config;
}

// Here the type is a plain number, 0 for face, 1 for wear and 2 for background. An id of 0 marks
// an empty slot.
OutfitInfo Worn(int32_t type, int32_t part, int32_t id) {
    OutfitInfo info;
    info.OutfitType = type;
    info.OutfitPart = part;
    info.OutfitID = id;
    return info;
}

// Writes each record as type/part/id, so tops with id 3 read 1/1/3.
std::string Text(const std::vector<OutfitInfo>& infos) {
    std::string text;
    for (const auto& info : infos) {
        if (!text.empty()) text += " ";
        text += std::to_string(info.OutfitType) + "/" + std::to_string(info.OutfitPart) + "/" + std::to_string(info.OutfitID);
    }
    return text;
}

} // namespace

TEST(OutfitFileName, PartNameAndAtLeastFiveDigits) {
    struct Case {
        const char* name;
        OutfitConfig config;
        std::string fileName;
    };
    // The id is padded to five digits, so 12 gives Tops_00012, but 123456 keeps all six. A
    // background is not padded. A type without part names leaves the text before the underscore
    // empty, and a part without a name is written as its number.
    const Case cases[] = {
        {"wear tops", Config(OutfitType::Wear, 1, 12), "Tops_00012"},
        {"six digits are not cut", Config(OutfitType::Wear, 1, 123456), "Tops_123456"},
        {"face mouth", Config(OutfitType::Face, 3, 3), "Mouth_00003"},
        {"face part 1 is hair, not tops", Config(OutfitType::Face, 1, 40), "Hair_00040"},
        {"background in plain decimal", Config(OutfitType::Background, 0, 7), "Background_7"},
        {"another type has no part name", Config(OutfitType::None, 1, 5), "_00005"},
        {"a part outside the enumeration is its number", Config(OutfitType::Wear, 6, 1), "6_00001"},
        {"the folded face tab", Config(OutfitType::Face, 1000, 2), "Eye_00002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharacterConfigManager::GetFileName(c.config), c.fileName);
    }
}

TEST(OutfitAssetPath, FoldersFollowTypeGenderAndPart) {
    struct Case {
        const char* name;
        int32_t gender;
        OutfitType type;
        int32_t part;
        std::string fileName;
        std::string path;
    };
    // The file name appears twice, as the last folder and as the file itself. Wear parts and hair
    // lie under BodyPart, the other face parts under Makeup. The extension is chosen separately:
    // Socks lies under BodyPart but is a .mat, and Eyebrow lies under Makeup but is a .prefab.
    // Gender 0 adds an empty folder, which leaves the double slash in the path.
    const Case cases[] = {
        {"female tops model", 2, OutfitType::Wear, 1, "Tops_00012", "Assets/Bundles/Character/BodyPart/Female/Tops/Tops_00012/Tops_00012.prefab"},
        {"male mouth material", 1, OutfitType::Face, 3, "Mouth_00003", "Assets/Bundles/Character/Makeup/Male/Mouth/Mouth_00003/Mouth_00003.mat"},
        {"hair is a model under BodyPart", 1, OutfitType::Face, 1, "Hair_00040", "Assets/Bundles/Character/BodyPart/Male/Hair/Hair_00040/Hair_00040.prefab"},
        {"eyebrow is a model under Makeup", 2, OutfitType::Face, 2, "Eyebrow_00002", "Assets/Bundles/Character/Makeup/Female/Eyebrow/Eyebrow_00002/Eyebrow_00002.prefab"},
        {"eyelash is a model", 2, OutfitType::Face, 7, "Eyelash_00001", "Assets/Bundles/Character/Makeup/Female/Eyelash/Eyelash_00001/Eyelash_00001.prefab"},
        {"socks are a material under BodyPart", 2, OutfitType::Wear, 3, "Socks_00003", "Assets/Bundles/Character/BodyPart/Female/Socks/Socks_00003/Socks_00003.mat"},
        {"gender 0 leaves the folder empty", 0, OutfitType::Wear, 4, "Shoes_00001", "Assets/Bundles/Character/BodyPart//Shoes/Shoes_00001/Shoes_00001.prefab"},
        {"a background names its folder in the face parts", 1, OutfitType::Background, 1, "Background_7", "Assets/Bundles/Character/BodyPart/Male/Hair/Background_7/Background_7.prefab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangeClothesUtils::GetFilePath(c.gender, c.type, c.part, c.fileName), c.path);
    }
}

TEST(OutfitAssetPath, DefaultsAndAvatarTemplates) {
    // The default file is the one with id 0, and part 4 again depends on the type: Shoes for wear,
    // Mustache for face.
    EXPECT_EQ(ChangeClothesUtils::GetDefaultFileName(OutfitType::Wear, 4), "Shoes_00000");
    EXPECT_EQ(ChangeClothesUtils::GetDefaultFileName(OutfitType::Face, 4), "Mustache_00000");
    EXPECT_EQ(ChangeClothesUtils::GetCommonAvatarPrefab(2, "Shoes_00000"), "Assets/Bundles/Character/Avatar/Common/Female/Prefab/Shoes_00000.prefab");
    EXPECT_EQ(ChangeClothesUtils::GetAvatarMaterial(1, "Socks_00000"), "Assets/Bundles/Character/Avatar/Common/Male/Material/Socks_00000.mat");
    EXPECT_EQ(ChangeClothesUtils::GetVirtualAvatarPrefab(1, "Skeleton"), "Assets/Bundles/Character/Avatar/Character/Male/Prefab/Skeleton.prefab");
    EXPECT_EQ(ChangeClothesUtils::GetMaskedBallAvatarPrefab(2, "Skeleton"), "Assets/Bundles/Character/Avatar/MaskedBall/Female/Prefab/Skeleton.prefab");
    // An unknown gender gives an empty folder name and no error, so callers get a path with a gap
    // in it.
    EXPECT_EQ(ChangeClothesUtils::GetCharacterDir(3), "");
    // The part key and the part folder read a background's part in different enumerations.
    EXPECT_EQ(ChangeClothesUtils::GetPartString(OutfitType::Background, 1), "Tops");
    EXPECT_EQ(ChangeClothesUtils::GetPartDir(OutfitType::Background, 1), "Hair");
    EXPECT_EQ(ChangeClothesUtils::GetPartString(OutfitType::Wear, 2001), "DiceBox");
    // Part 0 is a material for face and a prefab for background, so the part number alone does not
    // decide the kind of asset.
    EXPECT_FALSE(ChangeClothesUtils::IsPrefab(OutfitType::Face, 0));
    EXPECT_TRUE(ChangeClothesUtils::IsPrefab(OutfitType::Background, 0));
}

TEST(DressingOrder, TopsAndPantsLastSuitDroppedUnderThem) {
    struct Case {
        const char* name;
        std::vector<OutfitInfo> worn;
        std::string ordered;
    };
    // In the first case tops with id 3 push out suit 9, the other records keep their order, and
    // the tops move to the end. In the second the tops and pants have id 0, so the suit stays and
    // those two go, while the empty socks (part 3) remain. Without a suit, tops or pants that has
    // an id, as in the last case, nothing is removed or moved.
    const Case cases[] = {
        {"tops worn with a suit: the suit goes, the tops come last",
         {Worn(0, 1, 40), Worn(1, 1, 3), Worn(1, 0, 9), Worn(1, 4, 5), Worn(2, 0, 7)}, "0/1/40 1/4/5 2/0/7 1/1/3"},
        {"a suit with empty tops and pants keeps its place, the empty slots go",
         {Worn(1, 1, 0), Worn(1, 0, 9), Worn(1, 2, 0), Worn(1, 3, 0)}, "1/0/9 1/3/0"},
        {"nothing but face and background records", {Worn(0, 3, 1), Worn(2, 0, 7), Worn(0, 1, 4)}, "0/3/1 2/0/7 0/1/4"},
        {"pants and tops keep their own order at the end", {Worn(1, 2, 8), Worn(1, 1, 3), Worn(1, 5, 2)}, "1/5/2 1/2/8 1/1/3"},
        {"a negative part counts as above the body parts", {Worn(1, -1, 2), Worn(1, 1, 3), Worn(1, 2, 0)}, "1/-1/2 1/1/3"},
        {"no suit, no tops: every wear record stays", {Worn(1, 1, 0), Worn(1, 4, 6), Worn(1, 2, 0)}, "1/1/0 1/4/6 1/2/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the call, so that the last check can show that the function worked on its
        // own list.
        const auto before = Text(c.worn);
        EXPECT_EQ(Text(ChangeClothesUtils::HandleOutfitData(c.worn)), c.ordered);
        EXPECT_EQ(Text(c.worn), before) << "the input is unchanged";
    }
}
