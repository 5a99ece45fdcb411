/*
 * Turns touch input into avatar yaw and camera height and depth. While the component is enabled it
 * listens to the input manager's events; a touch-down sets the drag's origin, the first long
 * enough move picks the direction, and later moves go to the avatar or the camera. Depth and
 * height are kept here and written to the camera together, because the permitted height depends on
 * the depth. The limits come from the camera stand configs and follow the stand chosen last.
 */
#include "character/scene/CameraMoveGesture.h"

#include "character/avatar/CharacterXmlConfigManager.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

namespace Modules::Character {

namespace {

// Keys of the two stands whose limits bound the camera.
constexpr int32_t FaceStand = 0;
constexpr int32_t WearStand = 1;

} // namespace

// A copy (the recorder's clone of the avatar) finds its own camera and listeners.
CameraMoveGesture::CameraMoveGesture(const CameraMoveGesture& other)
    : Behaviour(other), EnableVerticalMove(other.EnableVerticalMove), EnableZoom(other.EnableZoom), _zoomSpeed(other._zoomSpeed),
      _vSpeed(other._vSpeed), _hSpeed(other._hSpeed) {}

void CameraMoveGesture::Start() { Init(); }

// The flag keeps a repeated enable from subscribing twice, which would overwrite the tokens and
// apply each move twice.
void CameraMoveGesture::OnEnable() {
    if (_subscribed) return;
    using QuenFramework::InputManager;
    _downToken = InputManager::OnTouchDown().Subscribe([this](int finger, TesselEngine::Vector2 at) { OnTouchDown(finger, at); });
    _moveToken = InputManager::OnTouchMove().Subscribe(
        [this](int finger, TesselEngine::Vector2 at, TesselEngine::Vector2 speed, TesselEngine::Vector2 speedCm) { OnTouchMove(finger, at, speed, speedCm); });
    _cancelToken = InputManager::OnTouchMoveCancel().Subscribe([this](int finger, TesselEngine::Vector2 at) { OnTouchMoveCancel(finger, at); });
    _pinchToken = InputManager::OnTouchPinch().Subscribe([this](float speed, float speedCm) { OnTouchPinch(speed, speedCm); });
    _subscribed = true;
}

// Also runs from OnDestroy, perhaps after an earlier disable; the flag makes the second call do
// nothing.
void CameraMoveGesture::OnDisable() {
    if (!_subscribed) return;
    using QuenFramework::InputManager;
    InputManager::OnTouchDown().Unsubscribe(_downToken);
    InputManager::OnTouchMove().Unsubscribe(_moveToken);
    InputManager::OnTouchMoveCancel().Unsubscribe(_cancelToken);
    InputManager::OnTouchPinch().Unsubscribe(_pinchToken);
    _subscribed = false;
}

// The input manager's events are static: a destroyed gesture must not stay subscribed.
void CameraMoveGesture::OnDestroy() { OnDisable(); }

// The camera marks the search as done: while there is no main camera each call tries again, and
// afterwards nothing is looked up anew.
void CameraMoveGesture::Init() {
    if (_camera.Get() != nullptr) return;
    auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return;
    _camera = camera;
    _characterObject = TesselEngine::GameObject::Find("Character");
    const auto position = camera->transform()->position();
    _curPosZ = position.z;
    _curPosY = position.y;
    if (auto* input = TesselEngine::GameObject::Find("InputManager")) _inputManager = input->GetComponent<QuenFramework::InputManager>();
}

// Everything that can fail is checked before the first change, so a failed call leaves camera,
// avatar and limits as they were.
void CameraMoveGesture::UpdateCameraPostion(int32_t type) {
    if (type < 0) return;
    Init();
    CharacterCameraStandConfig stand;
    if (!CharacterXmlConfigManager::Get().TryGetCameraStandConfig(type, stand)) return;
    auto* camera = _camera.Get();
    auto* character = _characterObject.Get();
    if (camera == nullptr || character == nullptr) return;
    _type = type;
    camera->transform()->SetPosition(stand.Pos);
    camera->transform()->SetRotation(TesselEngine::Quaternion::Euler(5, 180, 0));
    // A stand without a positive field of view keeps the camera's current one.
    if (stand.FieldOfView > 0) camera->SetFieldOfView(static_cast<float>(stand.FieldOfView));
    character->transform()->SetRotation(TesselEngine::Quaternion::identity());
    // The avatar faces the camera again, so the next drag turns it from yaw 0.
    _curRotY = 0;
    _curPosZ = stand.Pos.z;
    _curPosY = stand.Pos.y;
}

// A stand such as 3 has its own position but is bounded by the limits of stand 1.
bool CameraMoveGesture::LimitConfig(CharacterCameraStandConfig& config) const {
    return CharacterXmlConfigManager::Get().TryGetCameraStandConfig(_type == FaceStand ? FaceStand : WearStand, config);
}

// The height range is a wedge: just Pos.y at depth MaxPos.z, widening to MinPos.y..MaxPos.y at
// MinPos.z. With depths 0 to 2, Pos.y 1 and heights 0.5 to 1.8, z = 1 allows 0.75 to 1.4.
float CameraMoveGesture::ClampY(float y, float z) const {
    CharacterCameraStandConfig c;
    if (!LimitConfig(c)) return y;
    // The configs refuse stands whose depth range is empty, so the division is safe.
    const float depth = c.MaxPos.z - c.MinPos.z;
    const float minY = c.Pos.y - (c.MaxPos.z - z) * (c.Pos.y - c.MinPos.y) / depth;
    const float maxY = c.Pos.y + (c.MaxPos.z - z) * (c.MaxPos.y - c.Pos.y) / depth;
    // Beyond MaxPos.z the two bounds swap places, and std::clamp needs them in order.
    return std::clamp(y, std::min(minY, maxY), std::max(minY, maxY));
}

float CameraMoveGesture::CurPosY() const { return ClampY(_curPosY, _curPosZ); }

// Only stores the height; the camera follows at the next MoveCamera.
void CameraMoveGesture::SetCurPosY(float y) { _curPosY = ClampY(y, _curPosZ); }

void CameraMoveGesture::SetCurPosZ(float z) {
    CharacterCameraStandConfig c;
    if (LimitConfig(c)) z = std::clamp(z, std::min(c.MinPos.z, c.MaxPos.z), std::max(c.MinPos.z, c.MaxPos.z));
    _curPosZ = z;
    // Moves to the height clamped for the new depth but leaves _curPosY alone, so zooming back
    // restores the earlier height.
    MoveCamera(CurPosY(), _curPosZ);
}

void CameraMoveGesture::MoveCamera(float y, float z) {
    auto* camera = _camera.Get();
    if (camera == nullptr) return;
    const auto position = camera->transform()->position();
    camera->transform()->SetPosition({position.x, y, z});
}

// The finger is ignored: a further finger going down also releases the direction and restarts the
// measurement.
void CameraMoveGesture::OnTouchDown(int, TesselEngine::Vector2 position) {
    _direction = Direction::Unknow;
    _beginDragPos = position;
}

void CameraMoveGesture::OnTouchMoveCancel(int, TesselEngine::Vector2) {
    _direction = Direction::Unknow;
    _beginDragPos = {};
}

void CameraMoveGesture::OnTouchMove(int, TesselEngine::Vector2 position, TesselEngine::Vector2, TesselEngine::Vector2 speedCm) {
    if (_direction == Direction::Unknow) {
        const TesselEngine::Vector2 d{_beginDragPos.x - position.x, _beginDragPos.y - position.y};
        if (d.magnitude() <= DeadZone) return;
        // A tie counts as vertical. The lock is set even when vertical moves are disabled, so such
        // a drag does nothing rather than turning the avatar later.
        _direction = std::fabs(d.x) > std::fabs(d.y) ? Direction::Horizontal : Direction::Vertical;
    }
    if (_direction == Direction::Horizontal) {
        // A speedCm.x of 10 turns the avatar by -7 degrees.
        _curRotY -= speedCm.x * _hSpeed;
        if (auto* character = _characterObject.Get()) character->transform()->SetRotation(TesselEngine::Quaternion::Euler(0, _curRotY, 0));
        return;
    }
    if (!EnableVerticalMove) return;
    // Starts from the clamped height, not the stored one. If 1.6 is stored but the depth allows
    // 1.4, a speedCm.y of 100 leads to 1.25 at once, with no dead travel.
    const float height = ClampY(CurPosY() - speedCm.y * _vSpeed, _curPosZ);
    _curPosY = height;
    MoveCamera(height, _curPosZ);
}

void CameraMoveGesture::OnTouchPinch(float, float speedCm) {
    if (!EnableZoom) return;
    // More than two fingers are no pinch; without an input manager the count isn't checked.
    if (auto* input = _inputManager.Get(); input != nullptr && input->GetTouchCount() > 2) return;
    SetCurPosZ(_curPosZ - _zoomSpeed * speedCm);
}

} // namespace Modules::Character
