// The cloth kit's orbit camera: each frame after the scripts (LateUpdate) it puts its object
// distance metres from its target, seen from yaw and pitch degrees, looking at the target.
// Without a target it stays where it is.
//
//   cameraControl->GetComponent<Kits::Cloth::OrbitCamera>()->SetTarget(follow->transform());
//   {"type": "OrbitCamera", "distance": 6, "yaw": 0, "pitch": 25}
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {
class ComponentRegistry;
}

namespace TesselEngine::Kits::Cloth {

class OrbitCamera final : public Behaviour {
public:
    OrbitCamera() = default;
    OrbitCamera(const OrbitCamera& other)
        : Behaviour(other), _target(other._target), _distance(other._distance), _yaw(other._yaw), _pitch(other._pitch) {}

    [[nodiscard]] Transform* target() const { return _target.Get(); }
    void SetTarget(Transform* target) { _target = target; }
    [[nodiscard]] float distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance < 0 ? 0 : distance; }
    [[nodiscard]] float yaw() const { return _yaw; }
    void SetYaw(float degrees) { _yaw = degrees; }
    [[nodiscard]] float pitch() const { return _pitch; }
    // Clamped to -89 ... 89 so the view never flips over the target.
    void SetPitch(float degrees) { _pitch = degrees < -89 ? -89 : degrees > 89 ? 89 : degrees; }

    // Places the object now (LateUpdate does it each frame).
    void Follow();

    void RemapReferences(const ObjectMap& map) override { _target = map.Remap(_target); }
    static void Register(ComponentRegistry& registry);

protected:
    void LateUpdate() override { Follow(); }

private:
    Ref<Transform> _target;
    float _distance = 5;
    float _yaw = 0;
    float _pitch = 20;
};

} // namespace TesselEngine::Kits::Cloth
