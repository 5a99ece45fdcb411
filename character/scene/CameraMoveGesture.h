// The character scene's touch handler, on the avatar's skeleton: a horizontal drag turns the
// avatar, a vertical drag slides the camera up and down and a pinch moves it nearer or farther,
// within the limits of the avatar's camera stands. The first move farther than 0.5 screen units
// from the touch-down point locks the drag's direction until the next touch. Main thread only.
//
//   auto& gesture = CharacterCreatureManager::Get().GetCameraMoveGesture();
//   gesture.EnableZoom = true;
//   gesture.UpdateCameraPostion(1);   // the wear stand
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"
#include "framework/Input/InputManager.h"

#include <cstdint>

namespace TesselEngine {
class Camera;
class GameObject;
} // namespace TesselEngine

namespace Modules::Character {

struct CharacterCameraStandConfig;

class CameraMoveGesture final : public TesselEngine::Behaviour {
public:
    enum class Direction : int32_t { Unknow = 0, Horizontal = 1, Vertical = 2 };

    static constexpr float DeadZone = 0.5f;  // screen units a drag must leave the touch-down point by

    CameraMoveGesture() = default;
    CameraMoveGesture(const CameraMoveGesture& other);

    bool EnableVerticalMove = false;
    bool EnableZoom = false;

    // Finds the camera, the avatar root and the input manager once.
    void Init();
    // Places the camera on that stand; nothing for a negative type or a missing stand, camera or avatar.
    void UpdateCameraPostion(int32_t type);

    [[nodiscard]] float CurPosZ() const { return _curPosZ; }
    // Clamps the depth to the limits and moves the camera there.
    void SetCurPosZ(float z);
    // The stored height clamped to the range of the current depth.
    [[nodiscard]] float CurPosY() const;
    void SetCurPosY(float y);
    [[nodiscard]] float CurRotY() const { return _curRotY; }
    [[nodiscard]] Direction CurDirection() const { return _direction; }
    [[nodiscard]] int32_t Type() const { return _type; }

    // The touch events (public for the input manager's static events).
    void OnTouchDown(int finger, TesselEngine::Vector2 position);
    void OnTouchMove(int finger, TesselEngine::Vector2 position, TesselEngine::Vector2 speed, TesselEngine::Vector2 speedCm);
    void OnTouchMoveCancel(int finger, TesselEngine::Vector2 position);
    void OnTouchPinch(float speed, float speedCm);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Stand 0 for the face stand, stand 1 for every other.
    [[nodiscard]] bool LimitConfig(CharacterCameraStandConfig& config) const;
    [[nodiscard]] float ClampY(float y, float z) const;
    void MoveCamera(float y, float z);

    float _zoomSpeed = 0.005f;
    float _vSpeed = 0.0015f;
    float _hSpeed = 0.7f;
    TesselEngine::Ref<TesselEngine::GameObject> _characterObject;
    TesselEngine::Ref<TesselEngine::Camera> _camera;
    TesselEngine::Ref<QuenFramework::InputManager> _inputManager;
    float _curRotY = 0;
    float _curPosZ = 0;
    float _curPosY = 0;
    int32_t _type = 0;
    TesselEngine::Vector2 _beginDragPos;
    Direction _direction = Direction::Unknow;

    bool _subscribed = false;
    TesselEngine::EventToken _downToken{};
    TesselEngine::EventToken _moveToken{};
    TesselEngine::EventToken _cancelToken{};
    TesselEngine::EventToken _pinchToken{};
};

} // namespace Modules::Character
