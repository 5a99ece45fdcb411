// Full asset paths from short resource names: assets inside the scenes' bundles
// ("Assets/Bundles/...") and among the engine's built-in resources. Pure text joins, callable
// from any thread; names are appended unchanged, extensions added where the name shows one.
//
//   PathUtils::FarmUI("farm_shop")   // "Assets/Bundles/Farm/UI/Prefab/farm_shop.prefab"
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace QuenGame {

class PathUtils final {
public:
    PathUtils() = delete;

    // The resource name of a vegetable id, or nothing when the farm's vegetable configuration
    // has no such vegetable. The farm registers it while its configuration is loaded.
    using VegetableResNameLookup = std::function<std::optional<std::string>(int32_t vegID)>;
    static void SetVegetableResNameLookup(VegetableResNameLookup lookup);

    // Built-in resources.
    [[nodiscard]] static std::string CommonTexture(std::string_view resName);
    [[nodiscard]] static std::string CommonPrefab(std::string_view resName);

    // Farm and pets.
    [[nodiscard]] static std::string FarmTexture(std::string_view resName);
    [[nodiscard]] static std::string FarmMaterial(std::string_view resName);
    [[nodiscard]] static std::string FarmUI(std::string_view resName);
    [[nodiscard]] static std::string FarmCrop(std::string_view resName);
    // "" when the vegetable configuration lacks the id; needs the farm's lookup registered.
    [[nodiscard]] static std::string FarmCropIcon(int32_t vegID);
    [[nodiscard]] static std::string Farm3DPet(std::string_view resName);
    [[nodiscard]] static std::string FarmVegetableXml();
    [[nodiscard]] static std::string FarmEffect(std::string_view resName);
    [[nodiscard]] static std::string FarmPetSvga(std::string_view resName);
    [[nodiscard]] static std::string PetTexture(std::string_view resName);
    [[nodiscard]] static std::string PetConfigXml();
    [[nodiscard]] static std::string PetSvgaConfigXml();

    // Character scene and avatar.
    [[nodiscard]] static std::string CharacterUITexture(std::string_view resName);
    [[nodiscard]] static std::string CharacterUI(std::string_view resName);
    [[nodiscard]] static std::string CharacterCommonAvatar();
    [[nodiscard]] static std::string CharacterAvatarMaterial(std::string_view resName);
    [[nodiscard]] static std::string CharacterWearPart(std::string_view resName);
    [[nodiscard]] static std::string CharacterFacePart(std::string_view resName);
    [[nodiscard]] static std::string Character();
    [[nodiscard]] static std::string CharacterBackground(std::string_view resName);
    [[nodiscard]] static std::string CharacterAnimConfig();
    [[nodiscard]] static std::string CharacterRepelConfig();

    // Room emojis and the masked ball.
    [[nodiscard]] static std::string EmojiXml();
    [[nodiscard]] static std::string Emoji(std::string_view resName);
    [[nodiscard]] static std::string MaskedBallImages(std::string_view resName);
    [[nodiscard]] static std::string MaskedBallEffect(std::string_view resName);
    [[nodiscard]] static std::string MaskedBallWineGlass(std::string_view resName);
    [[nodiscard]] static std::string MaskedBallConfig(std::string_view resName);
    [[nodiscard]] static std::string MaskedBallXml();
    [[nodiscard]] static std::string MaskedBallUI(std::string_view resName);
    [[nodiscard]] static std::string MaskedBallTexture(std::string_view resName);
    [[nodiscard]] static std::string MaskedBallAudioClip(std::string_view resName);
};

} // namespace QuenGame
