// The cloth kit's avatar-part marker: marks an object as a part that an avatar component binds
// to its skeleton, and remembers which avatar and id hold it.
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine::Kits::Cloth {

class ClothAvatar;

class ClothAvatarPart final : public Behaviour {
public:
    ClothAvatarPart() = default;
    // A copy is not bound: only the avatar that attaches it binds it.
    ClothAvatarPart(const ClothAvatarPart& other) : Behaviour(other) {}

    // The avatar the part is bound to; null while unbound or once that avatar is gone.
    [[nodiscard]] ClothAvatar* Avatar() const { return _avatar.Get(); }
    // The id the avatar gave the part; 0 while unbound.
    [[nodiscard]] int PartId() const { return _partId; }

private:
    friend class ClothAvatar;
    void Bind(ClothAvatar* avatar, int id);

    Ref<ClothAvatar> _avatar;
    int _partId = 0;
};

} // namespace TesselEngine::Kits::Cloth
