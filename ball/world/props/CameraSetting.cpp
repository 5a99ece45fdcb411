/*
 * Turns touch gestures into movements of a free-look camera. Start finds the camera and its
 * targets, while enabling subscribes to the active touch input and disabling or destruction
 * unsubscribes. Drags and pinches arrive through those subscriptions and end in the height and
 * distance setters, which clamp the value, remember it and pass it to the camera if there is one.
 */
#include "ball/world/props/CameraSetting.h"

#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/Time/Time.h"

#include <algorithm>

namespace Modules::MaskedBall {

using TesselEngine::Kits::CameraRig::FreeLook;
using TesselEngine::Kits::Cloth::TouchInput;

CameraSetting::~CameraSetting() { StopListening(); }

void CameraSetting::Start() {
    // The camera is looked up before SetTarget runs, because SetTarget can hand the targets on
    // only once _freeLook is set.
    if (auto* child = transform()->Find(FreeLookChild)) _freeLook = child->gameObject()->GetComponent<FreeLook>();
    SetTarget(transform()->Find("Follow"), transform()->Find("LookAt"));
}

void CameraSetting::SetTarget(TesselEngine::Transform* tranFollow, TesselEngine::Transform* tranLookAt) {
    _follow = tranFollow;
    _lookAt = tranLookAt;
    auto* rig = _freeLook.Get();
    if (rig == nullptr) return;
    rig->SetFollow(tranFollow);
    rig->SetLookAt(tranLookAt);
}

void CameraSetting::SetCameraDistance(float distance) {
    // The clamped value is kept even without a camera. With limits 3 and 7, a distance of 9
    // becomes 7, giving a top height and middle radius of 7 and a bottom radius of 5.6.
    _cameraDistance = std::clamp(distance, minDistance, maxDistance);
    auto* rig = _freeLook.Get();
    if (rig == nullptr) return;
    auto& orbits = rig->orbits();
    orbits[FreeLook::TopRig].height = _cameraDistance;
    orbits[FreeLook::MiddleRig].radius = _cameraDistance;
    orbits[FreeLook::BottomRig].radius = 0.8f * _cameraDistance;
}

void CameraSetting::SetCameraHeight(float height) {
    _cameraHeight = std::clamp(height, minHeight, maxHeight);
    if (auto* rig = _freeLook.Get()) rig->SetYAxisValue(_cameraHeight);
}

void CameraSetting::OnEnable() { Listen(); }

void CameraSetting::OnDisable() { StopListening(); }

// The touch input may wake after the rig; until it is there each frame looks for it again.
void CameraSetting::Update() {
    if (_touch.Get() == nullptr) Listen();
}

void CameraSetting::Listen() {
    // Being subscribed already ends the call, so Update and OnEnable can both come here without a
    // gesture being handled twice.
    if (_touch.Get() != nullptr) return;
    auto* touch = TouchInput::active();
    if (touch == nullptr) return;
    _touch = touch;
    // The handlers hold a Ref instead of a bare this, so a call that comes after the rig is gone
    // does nothing.
    TesselEngine::Ref<CameraSetting> self(this);
    _moveToken = touch->OnOneFingerMove.Subscribe([self](int fingerId, TesselEngine::Vector2, TesselEngine::Vector2 velocity) {
        if (auto* rig = self.Get()) rig->OnOneFingerMove(fingerId, velocity);
    });
    _pinchToken = touch->OnPinch.Subscribe([self](float, float cmSpeed) {
        if (auto* rig = self.Get()) rig->OnPinch(cmSpeed);
    });
}

void CameraSetting::StopListening() {
    auto* touch = _touch.Get();
    // Clearing the reference first makes a second call harmless, as when OnDisable is followed by
    // the destructor. It also lets a later Listen subscribe anew.
    _touch = nullptr;
    if (touch == nullptr) return;
    touch->OnOneFingerMove.Unsubscribe(_moveToken);
    touch->OnPinch.Unsubscribe(_pinchToken);
}

void CameraSetting::OnOneFingerMove(int fingerId, TesselEngine::Vector2 screenVelocity) {
    if (fingerId != 0 && fingerId != 1) return;
    const auto frameTime = static_cast<float>(TesselEngine::Time::deltaTime());
    // Scales the velocity by the frame's length relative to 1/60 second: the factor is 1 at 60
    // frames per second and 2 at 30.
    TesselEngine::Vector2 v = screenVelocity * (frameTime * 60);
    // Shortens the vector but keeps its direction: (120, 160) has length 200 and becomes (60, 80).
    // A zero vector never reaches the division.
    if (const float length = v.magnitude(); length > MaxDragSpeed) v = v * (MaxDragSpeed / length);
    // Positive y lowers the camera: at 1/60 second a v.y of 30 takes the height from 0.5 to 0.25.
    // The horizontal axis below is not clamped here.
    SetCameraHeight(_cameraHeight - 0.5f * v.y * frameTime);
    if (auto* rig = _freeLook.Get()) rig->SetXAxisValue(rig->xAxisValue() + 10 * v.x);
}

void CameraSetting::OnPinch(float cmSpeed) {
    if (TesselEngine::Input::touchCount() > 2) return;
    // Positive speed brings the camera nearer: 60 over 1/60 second takes the distance from 4 to 3.
    SetCameraDistance(_cameraDistance - static_cast<float>(TesselEngine::Time::deltaTime()) * cmSpeed);
}

void CameraSetting::Register(TesselEngine::ComponentRegistry& registry) {
    // Lets Register be called repeatedly without registering the type twice.
    if (registry.IsRegistered("CameraSetting")) return;
    registry.Register<CameraSetting>("CameraSetting", [](CameraSetting& rig, const TesselEngine::ComponentRegistry::Json& j) {
        namespace TJ = TesselEngine::TemplateJson;
        // Each field's present value is the fallback, so the defaults hold for keys a template
        // leaves out.
        rig.maxDistance = TJ::Float(j, "maxDistance", rig.maxDistance);
        rig.minDistance = TJ::Float(j, "minDistance", rig.minDistance);
        rig.maxHeight = TJ::Float(j, "maxHeight", rig.maxHeight);
        rig.minHeight = TJ::Float(j, "minHeight", rig.minHeight);
        rig._cameraHeight = TJ::Float(j, "cameraHeight", rig._cameraHeight);
        rig._cameraDistance = TJ::Float(j, "cameraDistance", rig._cameraDistance);
    });
}

} // namespace Modules::MaskedBall
