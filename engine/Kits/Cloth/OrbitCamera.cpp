/*
 * Places the camera's object behind its target from the stored distance and angles, which a
 * template sets through the same clamping setters as scripts.
 */
#include "engine/Kits/Cloth/OrbitCamera.h"

#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"

namespace TesselEngine::Kits::Cloth {

void OrbitCamera::Follow() {
    Transform* target = _target.Get();
    if (target == nullptr) return;
    const Quaternion view = Quaternion::Euler(_pitch, _yaw, 0);
    const Vector3 focus = target->position();
    // Stepping back along the view's own forward axis keeps the target centred at any angle;
    // distance 0 puts the camera on the target itself.
    transform()->SetPositionAndRotation(focus - view * Vector3::forward() * _distance, view);
}

void OrbitCamera::Register(ComponentRegistry& registry) {
    registry.Register<OrbitCamera>("OrbitCamera", [](OrbitCamera& camera, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        camera.SetDistance(TJ::Float(j, "distance", camera.distance()));
        camera.SetYaw(TJ::Float(j, "yaw", camera.yaw()));
        camera.SetPitch(TJ::Float(j, "pitch", camera.pitch()));
    });
}

} // namespace TesselEngine::Kits::Cloth
