// The room's camera rig: the free-look camera on its child orbits the rig's "Follow" point and
// looks at its "LookAt" point; one-finger drags turn it round and raise or lower it, pinches
// bring it nearer or farther, all within the rig's limits.
//
//   {"name": "CameraControl", "components": [{"type": "TouchInput"},
//     {"type": "CameraSetting", "maxDistance": 7, "minDistance": 3, "maxHeight": 0.8, "minHeight": 0.2}],
//    "children": [{"name": "Follow"}, {"name": "LookAt"}, {"name": "Main Camera", "components": [{"type": "FreeLook"}]}]}
#pragma once

#include "engine/Core/Event.h"
#include "engine/Kits/CameraRig/FreeLook.h"
#include "engine/Kits/Cloth/TouchInput.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class CameraSetting final : public TesselEngine::Behaviour {
public:
    // The rig's child that carries the free-look camera.
    static constexpr const char* FreeLookChild = "Main Camera";
    static constexpr float MaxDragSpeed = 100;  // a drag's scaled screen velocity is cut to this length

    CameraSetting() = default;
    // A copy has the limits and values; it finds its own targets and camera when it starts.
    CameraSetting(const CameraSetting& other)
        : Behaviour(other), maxDistance(other.maxDistance), minDistance(other.minDistance), maxHeight(other.maxHeight),
          minHeight(other.minHeight), _cameraHeight(other._cameraHeight), _cameraDistance(other._cameraDistance) {}
    ~CameraSetting() override;

    // Gives the free-look camera its follow and look-at targets.
    void SetTarget(TesselEngine::Transform* tranFollow, TesselEngine::Transform* tranLookAt);

    [[nodiscard]] float CameraDistance() const { return _cameraDistance; }
    // Clamped to minDistance ... maxDistance; the top orbit's height, the middle orbit's radius
    // and 0.8 of it as the bottom orbit's radius follow.
    void SetCameraDistance(float distance);
    [[nodiscard]] float CameraHeight() const { return _cameraHeight; }
    // Clamped to minHeight ... maxHeight; the rig's vertical axis value.
    void SetCameraHeight(float height);

    [[nodiscard]] TesselEngine::Kits::CameraRig::FreeLook* FreeLookCamera() const { return _freeLook.Get(); }
    [[nodiscard]] TesselEngine::Transform* Follow() const { return _follow.Get(); }
    [[nodiscard]] TesselEngine::Transform* LookAt() const { return _lookAt.Get(); }

    float maxDistance = 7;
    float minDistance = 3;
    float maxHeight = 0.8f;
    float minHeight = 0.2f;

    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen();
    void StopListening();
    void OnOneFingerMove(int fingerId, TesselEngine::Vector2 screenVelocity);
    void OnPinch(float cmSpeed);

    TesselEngine::Ref<TesselEngine::Transform> _follow;
    TesselEngine::Ref<TesselEngine::Transform> _lookAt;
    TesselEngine::Ref<TesselEngine::Kits::CameraRig::FreeLook> _freeLook;
    float _cameraHeight = 0.5f;
    float _cameraDistance = 4;

    TesselEngine::Ref<TesselEngine::Kits::Cloth::TouchInput> _touch;  // the touch input listened to, while enabled
    TesselEngine::EventToken _moveToken{};
    TesselEngine::EventToken _pinchToken{};
};

} // namespace Modules::MaskedBall
