// Asset paths as the bundles and built-in resources hold them, byte for byte.
#include "framework/Core/Exceptions.h"
#include "framework/QuenGame/PathUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using QuenGame::PathUtils;

// Checks PathUtils by comparing the strings it returns with literal paths; no asset is loaded, so
// a match says nothing about whether a file exists. The first test walks a table of builders whose
// result depends on their argument alone. The second covers FarmCropIcon, which also needs a
// lookup installed through SetVegetableResNameLookup. That lookup outlives the call that sets it,
// so the second test installs it, uses it and clears it again before it ends.
TEST(PathUtils, BuildsEveryAssetPath) {
    // The builder is stored as a callable rather than as its result, so it runs inside the loop
    // below, under the trace that names its row. Wrapping it in a lambda gives builders with and
    // without a parameter the same signature.
    struct Case { const char* name; std::function<std::string()> build; std::string path; };
    // The rows also fix which builders add an extension. FarmTexture("t") ends in t.png, while
    // PetTexture, FarmPetSvga, CharacterBackground and MaskedBallConfig expect the caller to pass
    // the extension, as in cat.png. An empty name is not rejected: FarmTexture("") gives a path
    // ending in /.png.
    const Case cases[] = {
        {"CommonTexture", [] { return PathUtils::CommonTexture("ui_default_image_placeholder"); }, "UI/Common/Texture/ui_default_image_placeholder"},
        {"CommonPrefab", [] { return PathUtils::CommonPrefab("p"); }, "Common/Prefab/p"},
        {"FarmTexture", [] { return PathUtils::FarmTexture("t"); }, "Assets/Bundles/Farm/UI/Texture/t.png"},
        {"FarmTexture empty", [] { return PathUtils::FarmTexture(""); }, "Assets/Bundles/Farm/UI/Texture/.png"},
        {"FarmMaterial", [] { return PathUtils::FarmMaterial("land"); }, "Assets/Bundles/Farm/Crop/Material/land.mat"},
        {"FarmUI", [] { return PathUtils::FarmUI("shop"); }, "Assets/Bundles/Farm/UI/Prefab/shop.prefab"},
        {"FarmCrop", [] { return PathUtils::FarmCrop("mole"); }, "Assets/Bundles/Farm/Crop/Prefab/mole.prefab"},
        {"Farm3DPet", [] { return PathUtils::Farm3DPet("dog"); }, "Assets/Bundles/Pet/Prefab/dog.prefab"},
        {"FarmVegetableXml", [] { return PathUtils::FarmVegetableXml(); }, "Assets/Bundles/Farm/Crop/configs.xml"},
        {"FarmEffect", [] { return PathUtils::FarmEffect("hoe"); }, "Assets/Bundles/Farm/Effects/Prefab/hoe.prefab"},
        {"FarmPetSvga", [] { return PathUtils::FarmPetSvga("idle.svga"); }, "Assets/Bundles/PetSvga/idle.svga"},
        {"PetTexture", [] { return PathUtils::PetTexture("cat.png"); }, "Assets/Bundles/Pet/Texture/Icon/cat.png"},
        {"PetConfigXml", [] { return PathUtils::PetConfigXml(); }, "Assets/Bundles/Pet/configs.xml"},
        {"PetSvgaConfigXml", [] { return PathUtils::PetSvgaConfigXml(); }, "Assets/Bundles/PetSvga/pet_svga_configs.xml"},
        {"CharacterUITexture", [] { return PathUtils::CharacterUITexture("bag"); }, "Assets/Bundles/Character/UI/Texture/bag.png"},
        {"CharacterUI", [] { return PathUtils::CharacterUI("home"); }, "Assets/Bundles/Character/UI/Prefab/home.prefab"},
        {"CharacterCommonAvatar", [] { return PathUtils::CharacterCommonAvatar(); }, "Assets/Bundles/Character/Avatar/Common"},
        {"CharacterAvatarMaterial", [] { return PathUtils::CharacterAvatarMaterial("skin"); }, "Assets/Bundles/Character/Avatar/Material/skin"},
        {"CharacterWearPart", [] { return PathUtils::CharacterWearPart("hat"); }, "Assets/Bundles/Character/Wear/hat"},
        {"CharacterFacePart", [] { return PathUtils::CharacterFacePart("eye"); }, "Assets/Bundles/Character/Face/eye"},
        {"Character", [] { return PathUtils::Character(); }, "Assets/Bundles/Character"},
        {"CharacterBackground", [] { return PathUtils::CharacterBackground("sky.png"); }, "Assets/Bundles/Character/Background/sky.png"},
        {"CharacterAnimConfig", [] { return PathUtils::CharacterAnimConfig(); }, "Assets/Bundles/Character/Avatar/Common/configs.xml"},
        {"CharacterRepelConfig", [] { return PathUtils::CharacterRepelConfig(); }, "Assets/Bundles/Character/Avatar/Common/repel_configs.xml"},
        {"EmojiXml", [] { return PathUtils::EmojiXml(); }, "Assets/Bundles/Emojis/configs.xml"},
        {"Emoji", [] { return PathUtils::Emoji("smile"); }, "Assets/Bundles/Emojis/Images/smile.png"},
        {"MaskedBallImages", [] { return PathUtils::MaskedBallImages("wine"); }, "Assets/Bundles/MaskedBall/Config/Images/wine.png"},
        {"MaskedBallEffect", [] { return PathUtils::MaskedBallEffect("flower"); }, "Assets/Bundles/MaskedBall/Config/Effect/Prefab/flower.prefab"},
        {"MaskedBallWineGlass", [] { return PathUtils::MaskedBallWineGlass("g"); }, "Assets/Bundles/MaskedBall/Config/WineGlass/Prefab/g.prefab"},
        {"MaskedBallConfig", [] { return PathUtils::MaskedBallConfig("dice.prefab"); }, "Assets/Bundles/MaskedBall/Config/dice.prefab"},
        {"MaskedBallXml", [] { return PathUtils::MaskedBallXml(); }, "Assets/Bundles/MaskedBall/Config/configs.xml"},
        {"MaskedBallUI", [] { return PathUtils::MaskedBallUI("room"); }, "Assets/Bundles/MaskedBall/UI/Prefab/room.prefab"},
        {"MaskedBallTexture", [] { return PathUtils::MaskedBallTexture("seat"); }, "Assets/Bundles/MaskedBall/UI/Texture/seat.png"},
        {"MaskedBallAudioClip", [] { return PathUtils::MaskedBallAudioClip("bgm"); }, "Assets/Bundles/MaskedBall/Config/Audio/bgm.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A mismatch is recorded without leaving the loop, so one run reports each wrong path.
        EXPECT_EQ(c.build(), c.path);
    }
}

TEST(PathUtils, CropIconComesFromTheVegetableConfiguration) {
    // The negative id is there on purpose: -5 has an entry, so it must resolve like 101. Only a
    // missing entry makes an id unknown, not its sign.
    const std::map<int32_t, std::string> vegetables{{101, "carrot"}, {-5, "odd"}};
    // The lambda refers to the local map, so it must not stay installed after this test returns.
    // It answers nullopt for an id without an entry, which is how FarmCropIcon learns that there
    // is no name to build a path from.
    PathUtils::SetVegetableResNameLookup([&](int32_t id) -> std::optional<std::string> {
        const auto it = vegetables.find(id);
        if (it == vegetables.end()) return std::nullopt;
        return it->second;
    });
    EXPECT_EQ(PathUtils::FarmCropIcon(101), "Assets/Bundles/Farm/Crop/Texture/Icon/carrot.png");
    EXPECT_EQ(PathUtils::FarmCropIcon(-5), "Assets/Bundles/Farm/Crop/Texture/Icon/odd.png");
    EXPECT_EQ(PathUtils::FarmCropIcon(102), "");  // unknown id: no path at all, not an empty name

    // Clearing the lookup removes the reference to the local map and also sets up the last check.
    // Having no lookup at all is an error and throws, whereas an unknown id with a lookup in place
    // only gives an empty string.
    PathUtils::SetVegetableResNameLookup(nullptr);
    EXPECT_THROW((void)PathUtils::FarmCropIcon(101), QuenFramework::InvalidOperationException);
}
