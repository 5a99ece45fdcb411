#include "ball/ui/RoleControl/AvatarTap.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/EventSystem/PointerEventData.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Rendering/Camera.h"

#include <vector>

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

int AvatarTap::Find(TesselEngine::Vector2 position, std::span<const Target> targets, int32_t ownID) {
    // The touch kit sees every finger, the ones on the bar's buttons too: a tap that a widget of
    // the canvas took is not also a tap on the avatar behind it.
    if (const auto* events = TesselEngine::EventSystem::current()) {
        TesselEngine::PointerEventData finger;
        finger.position = position;
        std::vector<TesselEngine::RaycastResult> widgets;
        events->RaycastAll(finger, widgets);
        if (!widgets.empty()) return -1;
    }
    const auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return -1;
    TesselEngine::RaycastHit hit;
    if (!TesselEngine::Physics::RaycastFromScreenPoint(*camera, {position.x, position.y, 0}, hit)) return -1;
    const auto* tapped = hit.gameObject();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].MaskedID == ownID || targets[i].Avatar != tapped) continue;
        return static_cast<int>(i);
    }
    return -1;
}

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
