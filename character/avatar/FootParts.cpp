// Shoes and socks: the shoes report their outfit to one listener (the avatar's height), and the
// socks material follows onto whichever shoes' and body's leg meshes are worn.
#include "character/avatar/AvatarPartTypes.h"
#include "character/avatar/CharacterAvatar.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "framework/Log/QuenLogger.h"

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;
using TesselEngine::SkinnedMeshRenderer;

// Collects the leg meshes of the new shoes while the base class attaches the model, then brings
// the other parts in line: the body first, then the socks material on the new meshes, and the
// listener last. The lambda captures by reference, so it may run only during the base call.
bool ShoesParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) {
    // Cleared before the attempt, so a failed attach leaves no meshes of the previous shoes in the
    // list.
    SkinnedMeshs.clear();
    const bool attached = AvatarParts::AttachAvatarParts(path, assetBundle, [&](GameObject& instance) {
        for (auto* mesh : instance.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            if (mesh->name().find("Leg") != std::string::npos) SkinnedMeshs.emplace_back(mesh);
        }
        if (callback) callback(instance);
    });
    if (!attached) return false;
    if (auto* body = Character->GetParts<BodyParts>()) body->UpdateBody();
    if (auto* socks = Character->GetParts<SockParts>()) socks->UpdateSocks(SkinnedMeshs);
    if (_changeCallback) _changeCallback(OutfitID);
    return true;
}

// OutfitID is reset before the listener hears of the change, so a listener that reads it back sees
// the same 0 it is passed.
void ShoesParts::DetachAvatarParts(const std::string& partType, bool showDefault) {
    AvatarParts::DetachAvatarParts(partType, showDefault);
    OutfitID = 0;
    if (_changeCallback) _changeCallback(0);
}

// Keeps a single listener: a new one replaces the old, and an empty function removes it. The new
// listener is called at once with the current outfit, so it need not wait for the next change of
// shoes.
void ShoesParts::AddListener(std::function<void(int32_t)> listener) {
    _changeCallback = std::move(listener);
    if (_changeCallback) _changeCallback(OutfitID);
}

// Socks have no model, so the attach callback is ignored and the path is loaded as a material.
bool SockParts::AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback&) {
    return AttachMaterials("", path, assetBundle);
}

// Taking socks off means putting the default socks material on; the arguments play no part in
// that.
void SockParts::DetachAvatarParts(const std::string&, bool) { DetachMaterials("", "", AvatarAssetBundle()); }

bool SockParts::AttachMaterials(const std::string&, const std::string& path, const Bundle& assetBundle) { return CutSocks(path, assetBundle); }

void SockParts::DetachMaterials(const std::string&, const std::string&, const Bundle&) {
    (void)CutSocks(ChangeClothesUtils::GetAvatarMaterial(Gender(), "Socks_00000"), AvatarAssetBundle());
}

// If the material does not load, the current socks stay as they are and false is returned.
bool SockParts::CutSocks(const std::string& path, const Bundle& assetBundle) {
    auto material = LoadMaterial(assetBundle, path);
    if (material == nullptr) {
        QuenLogger::Error("==Character== Sock path={0} Error", path);
        return false;
    }
    // Must be set before the two UpdateSocks calls, which read it. It also stays here for shoes
    // put on later.
    _curMaterials = std::move(material);
    if (auto* shoes = Character->GetParts<ShoesParts>()) UpdateSocks(shoes->SkinnedMeshs);
    if (auto* body = Character->GetParts<BodyParts>()) UpdateSocks(body->GetLegsSkinnedMeshRenderers());
    return true;
}

void SockParts::UpdateSocks(const std::vector<MeshRef>& meshes) {
    // No socks have been loaded yet. Shoes may be attached first; CutSocks catches up on their
    // meshes later.
    if (_curMaterials == nullptr) return;
    for (const auto& mesh : meshes) {
        if (!mesh) continue;
        auto slots = mesh->sharedMaterials();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == nullptr) {
                QuenLogger::Warn("Empty material Name:{0}_Index:{1}", mesh->name(), static_cast<int32_t>(i));
                continue;
            }
            // The slot is found by its present material's name, with case respected. The
            // replacement's name must contain "Socks" too, or the next change would not find this
            // slot again.
            if (slots[i]->name().find("Socks") != std::string::npos) slots[i] = _curMaterials;
        }
        mesh->SetSharedMaterials(std::move(slots));
    }
}

} // namespace Modules::Character
