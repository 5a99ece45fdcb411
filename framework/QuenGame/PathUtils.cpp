/*
 * Builds each path from a fixed folder, the caller's name and, for some kinds, a fixed extension.
 * FarmCropIcon differs: it first turns a vegetable id into a name through a replaceable lookup,
 * kept in one mutex-guarded slot for the whole process. SetVegetableResNameLookup has to fill that
 * slot before FarmCropIcon is called; the other paths need no setup.
 */
#include "framework/QuenGame/PathUtils.h"

#include "framework/Core/Exceptions.h"

#include <memory>
#include <mutex>

namespace QuenGame {

namespace {

// Adds no separator, so a folder has to end with a slash. Without an extension the name is the end
// of the path, and the caller includes any suffix it needs. The reserve sizes the string once for
// the three appends.
std::string Join(std::string_view folder, std::string_view resName, std::string_view extension = {}) {
    std::string path;
    path.reserve(folder.size() + resName.size() + extension.size());
    path.append(folder).append(resName).append(extension);
    return path;
}

// The mutex guards the pointer, not the call of the function behind it; the function is const and
// shared, so readers can hold it after it was replaced.
struct LookupSlot {
    std::mutex mutex;
    std::shared_ptr<const PathUtils::VegetableResNameLookup> lookup;
};

// A function-local static is built on first use, and the language makes that thread-safe, so the
// slot is ready even for a call made during static initialisation.
LookupSlot& Slot() {
    static LookupSlot slot;
    return slot;
}

} // namespace

void PathUtils::SetVegetableResNameLookup(VegetableResNameLookup lookup) {
    // An empty function becomes a null pointer, which clears the registration; FarmCropIcon then
    // throws its own exception instead of calling an empty function. The allocation happens before
    // the lock is taken.
    auto next = lookup ? std::make_shared<const VegetableResNameLookup>(std::move(lookup)) : nullptr;
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.lookup = std::move(next);
}

std::string PathUtils::CommonTexture(std::string_view resName) { return Join("UI/Common/Texture/", resName); }
std::string PathUtils::CommonPrefab(std::string_view resName) { return Join("Common/Prefab/", resName); }

std::string PathUtils::FarmTexture(std::string_view resName) { return Join("Assets/Bundles/Farm/UI/Texture/", resName, ".png"); }
std::string PathUtils::FarmMaterial(std::string_view resName) { return Join("Assets/Bundles/Farm/Crop/Material/", resName, ".mat"); }
std::string PathUtils::FarmUI(std::string_view resName) { return Join("Assets/Bundles/Farm/UI/Prefab/", resName, ".prefab"); }
std::string PathUtils::FarmCrop(std::string_view resName) { return Join("Assets/Bundles/Farm/Crop/Prefab/", resName, ".prefab"); }

// Copies the shared pointer under the lock and calls the lookup after releasing it. A concurrent
// replacement thus can't destroy the function during the call, and the lookup may itself use the
// slot without deadlocking. If it returns "carrot", the result is
// "Assets/Bundles/Farm/Crop/Texture/Icon/carrot.png".
std::string PathUtils::FarmCropIcon(int32_t vegID) {
    std::shared_ptr<const VegetableResNameLookup> lookup;
    {
        auto& slot = Slot();
        std::lock_guard lock(slot.mutex);
        lookup = slot.lookup;
    }
    // No lookup registered is an error of call order and throws, unlike an unknown id, which gives
    // an empty string that callers must check for.
    if (!lookup) throw QuenFramework::InvalidOperationException("PathUtils.FarmCropIcon: the farm vegetable configuration is not loaded");
    const auto resName = (*lookup)(vegID);
    if (!resName) return {};
    return Join("Assets/Bundles/Farm/Crop/Texture/Icon/", *resName, ".png");
}

std::string PathUtils::Farm3DPet(std::string_view resName) { return Join("Assets/Bundles/Pet/Prefab/", resName, ".prefab"); }
std::string PathUtils::FarmVegetableXml() { return "Assets/Bundles/Farm/Crop/configs.xml"; }
std::string PathUtils::FarmEffect(std::string_view resName) { return Join("Assets/Bundles/Farm/Effects/Prefab/", resName, ".prefab"); }
// No extension is added here or in PetTexture, so "cat.png" has to be passed with its suffix.
std::string PathUtils::FarmPetSvga(std::string_view resName) { return Join("Assets/Bundles/PetSvga/", resName); }
std::string PathUtils::PetTexture(std::string_view resName) { return Join("Assets/Bundles/Pet/Texture/Icon/", resName); }
std::string PathUtils::PetConfigXml() { return "Assets/Bundles/Pet/configs.xml"; }
std::string PathUtils::PetSvgaConfigXml() { return "Assets/Bundles/PetSvga/pet_svga_configs.xml"; }

std::string PathUtils::CharacterUITexture(std::string_view resName) { return Join("Assets/Bundles/Character/UI/Texture/", resName, ".png"); }
std::string PathUtils::CharacterUI(std::string_view resName) { return Join("Assets/Bundles/Character/UI/Prefab/", resName, ".prefab"); }
// A folder without a trailing slash, as in Character(); code that appends a name must add the
// slash itself.
std::string PathUtils::CharacterCommonAvatar() { return "Assets/Bundles/Character/Avatar/Common"; }
std::string PathUtils::CharacterAvatarMaterial(std::string_view resName) { return Join("Assets/Bundles/Character/Avatar/Material/", resName); }
std::string PathUtils::CharacterWearPart(std::string_view resName) { return Join("Assets/Bundles/Character/Wear/", resName); }
std::string PathUtils::CharacterFacePart(std::string_view resName) { return Join("Assets/Bundles/Character/Face/", resName); }
std::string PathUtils::Character() { return "Assets/Bundles/Character"; }
std::string PathUtils::CharacterBackground(std::string_view resName) { return Join("Assets/Bundles/Character/Background/", resName); }
std::string PathUtils::CharacterAnimConfig() { return "Assets/Bundles/Character/Avatar/Common/configs.xml"; }
std::string PathUtils::CharacterRepelConfig() { return "Assets/Bundles/Character/Avatar/Common/repel_configs.xml"; }

std::string PathUtils::EmojiXml() { return "Assets/Bundles/Emojis/configs.xml"; }
std::string PathUtils::Emoji(std::string_view resName) { return Join("Assets/Bundles/Emojis/Images/", resName, ".png"); }
std::string PathUtils::MaskedBallImages(std::string_view resName) { return Join("Assets/Bundles/MaskedBall/Config/Images/", resName, ".png"); }
std::string PathUtils::MaskedBallEffect(std::string_view resName) {
    return Join("Assets/Bundles/MaskedBall/Config/Effect/Prefab/", resName, ".prefab");
}
std::string PathUtils::MaskedBallWineGlass(std::string_view resName) {
    return Join("Assets/Bundles/MaskedBall/Config/WineGlass/Prefab/", resName, ".prefab");
}
// Takes the name with its extension: "configs.xml" gives the same path as MaskedBallXml().
std::string PathUtils::MaskedBallConfig(std::string_view resName) { return Join("Assets/Bundles/MaskedBall/Config/", resName); }
std::string PathUtils::MaskedBallXml() { return "Assets/Bundles/MaskedBall/Config/configs.xml"; }
std::string PathUtils::MaskedBallUI(std::string_view resName) { return Join("Assets/Bundles/MaskedBall/UI/Prefab/", resName, ".prefab"); }
std::string PathUtils::MaskedBallTexture(std::string_view resName) { return Join("Assets/Bundles/MaskedBall/UI/Texture/", resName, ".png"); }
std::string PathUtils::MaskedBallAudioClip(std::string_view resName) { return Join("Assets/Bundles/MaskedBall/Config/Audio/", resName, ".mp3"); }

} // namespace QuenGame
