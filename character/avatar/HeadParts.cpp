// The head: the face parts without a model of their own (make-up, mouth, mustache, pupil, eye
// shadow) are material slots of the head's meshes.
#include "character/avatar/AvatarPartTypes.h"
#include "character/avatar/CharacterAvatar.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "framework/Log/QuenLogger.h"

#include <algorithm>
#include <cctype>

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;
using TesselEngine::SkinnedMeshRenderer;

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can have for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Without the separator, find gives npos and the whole text is returned.
std::string BeforeFirst(const std::string& text, char separator) { return text.substr(0, text.find(separator)); }

} // namespace

// Loads the gender's head model and records its meshes, which CutMaterals searches later. Until
// that has happened the list is empty and CutMaterals returns false.
void HeadParts::OnInitData(int32_t characterID, const Bundle& assetBundleProxy) {
    DefaultResPath = ChangeClothesUtils::GetCommonAvatarPrefab(characterID, "Head");
    (void)AttachAvatarParts(DefaultResPath, assetBundleProxy, [this](GameObject& instance) {
        _faceSkinnedMeshRenderer.clear();
        for (auto* mesh : instance.GetComponentsInChildren<SkinnedMeshRenderer>(true)) _faceSkinnedMeshRenderer.emplace_back(mesh);
    });
}

bool HeadParts::AttachMaterials(const std::string&, const std::string& path, const Bundle& assetBundle) {
    // Derives the slot's tag from the file name: a path ending in "/Pupil_00012.mat" gives
    // "Pupil_00012.mat", then "Pupil_00012", then "Pupil". A path without a slash is taken whole.
    const std::string fileName = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    return CutMaterals(BeforeFirst(BeforeFirst(fileName, '.'), '_'), path, assetBundle);
}

// The tag serves twice: "Mouth_00000" in full names the material to load, and its part before the
// underscore, "Mouth", picks the slot.
void HeadParts::DetachMaterials(const std::string& tag, const std::string&, const Bundle& assetBundle) {
    (void)CutMaterals(BeforeFirst(tag, '_'), ChangeClothesUtils::GetAvatarMaterial(Gender(), tag), assetBundle);
}

// Puts the material into the first slot whose current material name contains the tag, ignoring
// case, and stops there. It returns false when the material does not load, with the meshes
// untouched, and also when no slot matches.
bool HeadParts::CutMaterals(const std::string& tag, const std::string& path, const Bundle& assetBundle) {
    auto material = LoadMaterial(assetBundle, path);
    if (material == nullptr) {
        QuenLogger::Error("==Character== Face Path={0} Error", path);
        return false;
    }
    const std::string wanted = Lower(tag);
    for (const auto& mesh : _faceSkinnedMeshRenderer) {
        if (!mesh) continue;
        auto slots = mesh->sharedMaterials();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == nullptr) {
                QuenLogger::Warn("Empty material\xEF\xBC\x9A renderer.sharedMaterials[{0}]", static_cast<int32_t>(i));
                continue;
            }
            if (Lower(slots[i]->name()).find(wanted) == std::string::npos) continue;
            slots[i] = material;
            // The slots are moved away here, so the function has to return without using them
            // again.
            mesh->SetSharedMaterials(std::move(slots));
            return true;
        }
    }
    return false;
}

// Puts the "_00000" default back into the face's material slots. Results are ignored, so a part
// that has no matching slot does not keep the others from being reset.
void HeadParts::DetachAll() {
    for (const int32_t part : CharacterConfigManager::FaceSupportParts) {
        // Hair is a model (see ChangeClothesUtils::IsPrefab), so there is no material slot to
        // reset.
        if (part == static_cast<int32_t>(FacePartType::Hair)) continue;
        const std::string name = ChangeClothesUtils::FacePartName(part);
        (void)CutMaterals(name, ChangeClothesUtils::GetAvatarMaterial(Gender(), name + "_00000"), AvatarAssetBundle());
    }
}

} // namespace Modules::Character
