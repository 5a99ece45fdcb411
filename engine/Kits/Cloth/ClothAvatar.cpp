/*
 * Hangs copies of part objects under the avatar and tracks them by id. Attaching hands out the id
 * that lookup and detaching take. A tracked part may be destroyed elsewhere, leaving its entry
 * with a null reference, so readers check for that. The shadow setting reaches present parts when
 * it changes and new ones as they are attached.
 */
#include "engine/Kits/Cloth/ClothAvatar.h"

#include "engine/Kits/Cloth/ClothAvatarPart.h"
#include "engine/Rendering/Renderer.h"

namespace TesselEngine::Kits::Cloth {

void ClothAvatarPart::Bind(ClothAvatar* avatar, int id) {
    _avatar = avatar;
    _partId = id;
}

int ClothAvatar::AttachAvatarParts(const GameObject& original, const Instantiated& onInstantiated) {
    GameObject* instance = Object::Instantiate(original, transform(), false);
    instance->SetName(original.name());
    const int id = _nextId++;
    // Stored before the callback runs, so the callback already finds the part among the attached
    // ids; its marker is bound only afterwards.
    _parts.emplace(id, instance);
    if (onInstantiated) onInstantiated(*instance);
    // The callback may have destroyed the instance; the id stays spent either way.
    if (!instance->IsAlive()) return id;
    if (auto* marker = instance->GetComponent<ClothAvatarPart>()) marker->Bind(this, id);
    ApplyShadows(*instance);
    return id;
}

bool ClothAvatar::DetachAvatarParts(int id, bool immediate) {
    const auto found = _parts.find(id);
    if (found == _parts.end()) return false;
    GameObject* part = found->second.Get();
    // The entry goes before the part is destroyed, and goes even when the part is already dead, in
    // which case the answer is false.
    _parts.erase(found);
    if (part == nullptr) return false;
    // Unbinds the marker first, so it no longer points to this avatar while the part is being
    // destroyed.
    if (auto* marker = part->GetComponent<ClothAvatarPart>()) marker->Bind(nullptr, 0);
    if (immediate) Object::DestroyImmediate(part);
    else Object::Destroy(part);
    return true;
}

GameObject* ClothAvatar::GetAvatarParts(int id) const {
    const auto found = _parts.find(id);
    return found != _parts.end() ? found->second.Get() : nullptr;
}

std::vector<int> ClothAvatar::AttachedIds() const {
    std::vector<int> ids;
    for (const auto& [id, part] : _parts) {
        if (part) ids.push_back(id);
    }
    return ids;
}

void ClothAvatar::SetReceiveShadows(bool receive) {
    // Remembered as well as applied, because later attachments read it in ApplyShadows.
    _receiveShadows = receive;
    for (const auto& [id, part] : _parts) {
        if (auto* object = part.Get()) ApplyShadows(*object);
    }
}

void ClothAvatar::ApplyShadows(GameObject& part) const {
    for (auto* renderer : part.GetComponentsInChildren<Renderer>(true)) renderer->SetReceiveShadows(_receiveShadows);
}

} // namespace TesselEngine::Kits::Cloth
