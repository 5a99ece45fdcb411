/*
 * Puts a model into one avatar slot, replaces it, and takes it out again, as the shared base for
 * the concrete parts. An attach loads the template, removes the slot's previous instance, then
 * prepares the new one inside the avatar component's callback, where the visible body segments are
 * read into Bodys. GameObjectID ties the slot to its instance, and 0 means there is nothing to
 * remove. Detaching with a default goes back through the virtual attach, so a derived part's own
 * rules apply to it too.
 */
#include "character/avatar/AvatarParts.h"

#include "character/avatar/CharacterAvatar.h"
#include "engine/Kits/Cloth/ClothAvatarPart.h"
#include "framework/Log/QuenLogger.h"

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;

// Matches anywhere in the name and minds letter case: "LeftLeg_01" counts, "leg" does not.
bool IsBodySegmentName(const std::string& name) {
    for (const char* segment : {"Leg", "Spine", "Hand", "Arm"}) {
        if (name.find(segment) != std::string::npos) return true;
    }
    return false;
}

namespace {

// Turns a missing bundle and a load that throws into the same null, so the caller has one failure
// to test.
const GameObject* LoadTemplate(const AvatarParts::Bundle& bundle, const std::string& path) {
    if (bundle == nullptr) return nullptr;
    try {
        return bundle->LoadGameObject(path);
    } catch (const std::exception&) {
        return nullptr;  // an Editor bundle loads nothing
    }
}

// Reads the segment names of the instance's "Part" child and removes that child.
std::vector<std::string> TakeBodySegments(GameObject& instance) {
    std::vector<std::string> segments;
    GameObject* part = nullptr;
    for (const auto& child : instance.children()) {
        if (child->name() == "Part") {
            part = child.get();
            break;
        }
    }
    if (part == nullptr) return segments;
    for (const auto& segment : part->children()) {
        if (IsBodySegmentName(segment->name())) segments.push_back(segment->name());
    }
    // The names are already copied and the search loop has ended, so the child list is not changed
    // while it is being walked.
    part->transform()->SetParent(nullptr, false);
    TesselEngine::Object::DestroyImmediate(part);
    return segments;
}

} // namespace

std::shared_ptr<TesselEngine::Material> AvatarParts::LoadMaterial(const Bundle& assetBundle, const std::string& path) {
    if (assetBundle == nullptr) return nullptr;
    try {
        return assetBundle->LoadAsset<TesselEngine::Material>(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

int32_t AvatarParts::Gender() const { return Character != nullptr ? Character->CharacterID() : 0; }

bool AvatarParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    const GameObject* original = LoadTemplate(assetBundle, path);
    auto* avatar = Character != nullptr ? Character->Avatar() : nullptr;
    // Both checks come before any change, so a failed attach leaves the current model, its id and
    // its segments alone.
    if (original == nullptr || avatar == nullptr) {
        QuenLogger::Error("==Character== AttachAvatarParts Path={0} Error", path);
        return false;
    }
    // The old instance goes first, while GameObjectID still names it; the next statement
    // overwrites the id.
    if (GameObjectID != 0) avatar->DetachAvatarParts(GameObjectID, Character->DestroyImmediate);
    // The lambda captures by reference, so it must run before this call ends. GameObjectID still
    // holds the previous id while it runs.
    GameObjectID = avatar->AttachAvatarParts(*original, [&](GameObject& instance) {
        Bodys = TakeBodySegments(instance);
        // Runs after the "Part" child is gone, so a derived part that collects meshes here does
        // not see it.
        if (callback) callback(instance);
        if (instance.GetComponent<TesselEngine::Kits::Cloth::ClothAvatarPart>() == nullptr) {
            instance.AddComponent<TesselEngine::Kits::Cloth::ClothAvatarPart>();
        }
    });
    return true;
}

void AvatarParts::DetachAvatarParts(const std::string&, bool showDefault) {
    // No detach is needed before the default, since the attach replaces the instance itself. A
    // slot without a default path is just emptied.
    if (showDefault && !DefaultResPath.empty()) {
        (void)AttachAvatarParts(DefaultResPath, AvatarAssetBundle(), {});
    } else {
        DetachInstance();
    }
    OutfitID = 0;
}

void AvatarParts::DetachInstance() {
    if (GameObjectID != 0 && Character != nullptr && Character->Avatar() != nullptr) {
        Character->Avatar()->DetachAvatarParts(GameObjectID, Character->DestroyImmediate);
    }
    // Reset even when the owner or its avatar is missing, so the slot always ends up empty.
    GameObjectID = 0;
    Bodys.clear();
}

bool AvatarParts::AttachMaterials(const std::string&, const std::string&, const Bundle&) { return false; }

void AvatarParts::DetachMaterials(const std::string&, const std::string&, const Bundle&) {}

} // namespace Modules::Character
