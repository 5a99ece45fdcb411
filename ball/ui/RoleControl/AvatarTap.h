// Which member a finger tapped in the room: the ray from the main camera through the tap, its
// first hit matched against the members' avatar objects in room order, the own member skipped.
// A tap that a canvas widget takes picks no one.
//
//   const int index = AvatarTap::Find(position, targets, ownID);   // -1: no member
#pragma once

#include "engine/Objects/Vector.h"

#include <cstdint>
#include <span>

namespace TesselEngine {
class GameObject;
}

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

class AvatarTap final {
public:
    struct Target {
        int32_t MaskedID = 0;
        const TesselEngine::GameObject* Avatar = nullptr;
    };

    AvatarTap() = delete;

    // The index of the tapped member in targets, or -1.
    [[nodiscard]] static int Find(TesselEngine::Vector2 position, std::span<const Target> targets, int32_t ownID);
};

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
