// The body, the default model parts, and the tops, pants and suit with their rule: a suit
// replaces tops and pants, and the body shows the skin the worn clothes leave visible.
#include "character/avatar/AvatarPartTypes.h"
#include "character/avatar/CharacterAvatar.h"
#include "character/outfits/ChangeClothesUtils.h"

#include <algorithm>

namespace Modules::Character {

using TesselEngine::GameObject;
using TesselEngine::SkinnedMeshRenderer;

// Stores the path before attaching, because a later detach with showDefault reads it. The attach
// is virtual: for the body it also collects meshes, for tops and pants it also applies the suit
// rule.
void DefaultModelParts::OnInitData(int32_t characterID, const Bundle& assetBundleProxy) {
    DefaultResPath = ChangeClothesUtils::GetCommonAvatarPrefab(characterID, DefaultName());
    (void)AttachAvatarParts(DefaultResPath, assetBundleProxy, {});
}

void BodyParts::OnInitData(int32_t characterID, const Bundle& assetBundleProxy) {
    // The attach fills the lists only when the model loads, so they are emptied here to stay empty
    // if it does not.
    _skinnedMeshRenderers.clear();
    _legsSkinnedMeshRenderers.clear();
    DefaultModelParts::OnInitData(characterID, assetBundleProxy);
}

bool BodyParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    return AvatarParts::AttachAvatarParts(path, assetBundle, [&](GameObject& instance) {
        // Refilled inside the callback, so a failed attach keeps the lists of the model that is
        // still on. A mesh with "Leg" in its name lands in both lists.
        _skinnedMeshRenderers.clear();
        _legsSkinnedMeshRenderers.clear();
        for (auto* mesh : instance.GetComponentsInChildren<SkinnedMeshRenderer>(true)) _skinnedMeshRenderers.emplace_back(mesh);
        for (const auto& mesh : _skinnedMeshRenderers) {
            if (mesh->name().find("Leg") != std::string::npos) _legsSkinnedMeshRenderers.push_back(mesh);
        }
        if (callback) callback(instance);
    });
}

// Gathers the segments from the worn parts' Bodys, then switches each body mesh by exact name.
// With tops listing "Arm" and pants "Leg", those two meshes show and "Hand" is hidden; with
// nothing listed the whole body is hidden. Duplicates do no harm.
void BodyParts::UpdateBody() {
    std::vector<std::string> visible;
    const auto add = [&visible](const AvatarParts* part) {
        if (part != nullptr) visible.insert(visible.end(), part->Bodys.begin(), part->Bodys.end());
    };
    const auto* suit = Character->GetParts<SuitParts>();
    // The suit object exists even when no suit is worn, so the id decides. Shoes count in both
    // cases.
    if (suit != nullptr && suit->GameObjectID != 0) {
        add(suit);
    } else {
        add(Character->GetParts<TopsParts>());
        add(Character->GetParts<PantsParts>());
    }
    add(Character->GetParts<ShoesParts>());
    for (const auto& mesh : _skinnedMeshRenderers) {
        if (!mesh) continue;
        mesh->gameObject()->SetActive(std::find(visible.begin(), visible.end(), mesh->name()) != visible.end());
    }
}

namespace {

void UpdateBodyOf(CharacterAvatar* character) {
    if (auto* body = character->GetParts<BodyParts>()) body->UpdateBody();
}

// Tops or pants going on take a worn suit off first, which brings back the default tops and pants.
bool AttachBesideSuit(AvatarParts& part, const std::string& path, const AvatarParts::Bundle& bundle, const AvatarParts::AttachCallback& callback) {
    auto* suit = part.Character->GetParts<SuitParts>();
    // Must come before the attach below: the suit's detach puts default tops and pants on, and the
    // new model then replaces the default in its own slot. If that model fails to load, the
    // defaults remain.
    if (suit != nullptr && suit->GameObjectID != 0) suit->DetachAvatarParts(suit->PartString, true);
    // The qualified name skips the virtual override, which would lead straight back here without
    // end.
    const bool attached = part.AvatarParts::AttachAvatarParts(path, bundle, callback);
    UpdateBodyOf(part.Character);
    return attached;
}

} // namespace

bool TopsParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    return AttachBesideSuit(*this, path, assetBundle, callback);
}

bool PantsParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    return AttachBesideSuit(*this, path, assetBundle, callback);
}

bool SuitParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    // Passing false only empties the slot and so never reaches the tops' or pants' attach, which
    // would try to take a worn suit off.
    if (auto* tops = Character->GetParts<TopsParts>()) tops->DetachAvatarParts(tops->PartString, false);
    if (auto* pants = Character->GetParts<PantsParts>()) pants->DetachAvatarParts(pants->PartString, false);
    const bool attached = AvatarParts::AttachAvatarParts(path, assetBundle, callback);
    // Has to follow the attach, which is what fills the suit's Bodys.
    UpdateBodyOf(Character);
    return attached;
}

// The showDefault flag concerns the suit's own slot only; tops and pants get their defaults back
// either way.
void SuitParts::DetachAvatarParts(const std::string& partType, bool showDefault) {
    // Comes first so that the suit's id is 0 when the default tops and pants attach; otherwise
    // their suit check would call this method again.
    AvatarParts::DetachAvatarParts(partType, showDefault);
    if (auto* tops = Character->GetParts<TopsParts>()) tops->DetachAvatarParts(tops->PartString, true);
    if (auto* pants = Character->GetParts<PantsParts>()) pants->DetachAvatarParts(pants->PartString, true);
    // Each default attach already refreshed the body; this call also covers a tops or pants part
    // that is absent or has no default.
    UpdateBodyOf(Character);
}

} // namespace Modules::Character
