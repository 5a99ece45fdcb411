/*
 * Moves the main camera by pointer: one finger or the mouse drags the view, two fingers zoom along
 * the view direction. LateUpdate switches between the None, Drag and Zoom states and keeps the
 * grab point, its depth and the last pair of touches from frame to frame. Both gestures hold x and
 * z within _mapBorder of the camera position stored by the first update that gets past the UI
 * test.
 */
#include "uikit/UI/CameraMoveComponent.h"

#include "engine/Input/Input.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "framework/Utils/TesselEngineUtils.h"

#include <algorithm>

namespace QuenFramework::UI {

using namespace TesselEngine;

namespace {

constexpr float Zero = 1e-10f;  // squared length under which the grab point counts as none
constexpr float LowestBelowStart = 2;

// The primary pointer: the first finger on a phone, the mouse's left button elsewhere.
struct Primary {
    Vector3 position;
    bool down = false;
    bool held = false;
    bool up = false;
};

Primary ReadPrimary() {
    Primary p;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        p.position = {touch.position.x, touch.position.y, 0};
        p.down = touch.phase == TouchPhase::Began;
        p.up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // Also true in the Began phase, so LateUpdate has to test down first.
        p.held = !p.up;
        return p;
    }
    p.position = Input::mousePosition();
    p.down = Input::GetMouseButtonDown(0);
    p.held = Input::GetMouseButton(0);
    p.up = Input::GetMouseButtonUp(0);
    return p;
}

float Distance(const Touch& a, const Touch& b) { return (a.position - b.position).magnitude(); }

} // namespace

Vector3 CameraMoveComponent::FocusOn(float x, float y, float z) const {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return {x, y, z};
    const Vector3 f = camera->transform()->forward();
    const float h = camera->transform()->position().y;
    // A view parallel to the ground never reaches another height: the point stays where it is.
    const float t = f.y != 0 ? (h - y) / f.y : 0.0f;
    // Slides the point along the view line to the camera's height: with f = (0, -0.6, 0.8), h = 10
    // and y = 4, t is -10 and z drops by 8.
    x += f.x * t;
    z += f.z * t;
    const Vector3 s = _srcCameraPos;
    const Vector3 b = _mapBorder;
    return {std::clamp(x, s.x - b.x, s.x + b.x), h, std::clamp(z, s.z - b.z, s.z + b.z)};
}

void CameraMoveComponent::LateUpdate() {
    Camera* camera = Camera::main();
    if (camera == nullptr) return;
    Transform* cam = camera->transform();
    // A gesture already under way carries on over the UI; a new one does not start there.
    if (Utils::TesselEngineUtils::IsPointerOverUI() && _state == State::None) return;
    const Vector3 c = cam->position();
    const Vector3 f = cam->forward();
    if (!_srcTaken) {
        _srcCameraPos = c;
        _srcTaken = true;
    }
    const Vector3 s = _srcCameraPos;
    const Vector3 b = _mapBorder;
    const int touches = Input::touchCount();
    const Primary pointer = ReadPrimary();
    auto worldUnderPointer = [&](float depth) { return camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, depth}); };

    if (touches == 0) {
        _state = State::None;
    } else if (touches == 2) {
        _state = State::Zoom;
        const Touch t1 = Input::GetTouch(0);
        const Touch t2 = Input::GetTouch(1);
        // A new second finger sets the baseline; measured against an older pair, the camera would
        // jump.
        if (t2.phase == TouchPhase::Began) {
            _preTouch1 = t1;
            _preTouch2 = t2;
            return;
        }
        if (t1.phase != TouchPhase::Moved || t2.phase != TouchPhase::Moved) return;
        // A spread from 100 to 150, with factors that multiply to 0.02, gives k = 1 and a step of
        // 0.5 forward.
        const float k = (Distance(t1, t2) - Distance(_preTouch1, _preTouch2)) * _scaleFactor * ScaleSpeed;
        const Vector3 p = c + f * (k / 2);
        // Height is not clamped: the whole step is dropped and the old touches stay the baseline.
        if (p.y > s.y + b.y || p.y < s.y - LowestBelowStart) return;
        cam->SetPosition({std::clamp(p.x, s.x - b.x, s.x + b.x), p.y, std::clamp(p.z, s.z - b.z, s.z + b.z)});
        _preTouch1 = t1;
        _preTouch2 = t2;
        return;
    } else if (_state == State::Zoom) {
        if (touches > 2) return;
        // One finger is left after a zoom, so the grab point is taken anew under it; the old one
        // would pull the camera away.
        _mouseMoveBegin = worldUnderPointer(_cameraHitDistance);
        _state = State::Drag;
    }

    if (pointer.down) {
        // The grab depth is that of the ground under the finger; a ray that hits nothing keeps
        // the previous depth.
        RaycastHit hit;
        // The dot product gives the depth along the view axis, not the ray's length: an offset of
        // (3, 0, 4) with f = (0, 0, 1) gives 4, not 5.
        if (Physics::Raycast(camera->ScreenPointToRay(pointer.position), hit)) _cameraHitDistance = Vector3::Dot(hit.point - c, f);
        _mouseMoveBegin = worldUnderPointer(_cameraHitDistance);
    } else if (pointer.held && Vector3::Dot(_mouseMoveBegin, _mouseMoveBegin) >= Zero) {
        const Vector3 w = worldUnderPointer(_cameraHitDistance);
        const Vector3 target = c - (w - _mouseMoveBegin) + f * _cameraHitDistance;
        cam->SetPosition(FocusOn(target.x, target.y, target.z));
    } else {
        if (pointer.up) {
            _mouseMoveBegin = {};
            _state = State::None;
        }
        return;
    }
    _state = State::Drag;
}

} // namespace QuenFramework::UI
