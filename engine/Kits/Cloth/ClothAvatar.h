// The cloth kit's avatar component, on a skeleton: attaches part templates (clothes, hair, shoes)
// to the skeleton and detaches them by the id it handed out. An attached part is an instance of
// its template parented under the skeleton; its avatar-part marker, when it has one once the
// caller's callback has run, is bound to this avatar. The shadow-receiving setting applies to
// every renderer of every part, attached now or later.
//
//   auto* avatar = skeleton->AddComponent<ClothAvatar>();
//   const int id = avatar->AttachAvatarParts(*hairTemplate, [](GameObject& hair) { ... });
//   avatar->DetachAvatarParts(id, /*immediate*/ true);
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <functional>
#include <map>

namespace TesselEngine::Kits::Cloth {

class ClothAvatar final : public Behaviour {
public:
    using Instantiated = std::function<void(GameObject& instance)>;

    ClothAvatar() = default;
    // A copy keeps the settings and starts with no attached parts (ids belong to one skeleton).
    ClothAvatar(const ClothAvatar& other) : Behaviour(other), _receiveShadows(other._receiveShadows) {}

    // Instantiates the template under the skeleton, calls onInstantiated with the instance before
    // returning, then binds the instance's marker and returns the new id (always above 0).
    int AttachAvatarParts(const GameObject& original, const Instantiated& onInstantiated = {});
    // Removes the part: destroyed at once with immediate, otherwise at the end of the frame. False
    // for an id this avatar does not hold (never given, detached already, or destroyed elsewhere).
    bool DetachAvatarParts(int id, bool immediate);
    // The attached instance of that id; null when there is none.
    [[nodiscard]] GameObject* GetAvatarParts(int id) const;
    // The ids of the parts attached now, in attach order.
    [[nodiscard]] std::vector<int> AttachedIds() const;

    [[nodiscard]] bool receiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive);

private:
    void ApplyShadows(GameObject& part) const;

    std::map<int, Ref<GameObject>> _parts;
    int _nextId = 1;
    bool _receiveShadows = true;
};

} // namespace TesselEngine::Kits::Cloth
