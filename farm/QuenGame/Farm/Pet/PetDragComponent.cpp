/*
 * Turns a camera around a pet while the pointer is dragged sideways. BindCamera supplies both;
 * then a drag begins, moves and ends, with _isSlide open in between and _scenePos holding the last
 * pointer position.
 */
#include "farm/QuenGame/Farm/Pet/PetDragComponent.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Input/Input.h"
#include "engine/Time/Time.h"

#include <cmath>

namespace QuenGame::Farm::Pet {

namespace {

TesselEngine::Vector3 PointerAt(const TesselEngine::PointerEventData& eventData) { return {eventData.position.x, eventData.position.y, 0}; }

// A pointer is down: the mouse's left button, or a finger that has not lifted. Our input does
// not turn touches into mouse presses, so the first touch stands for the held mouse button.
bool PointerHeld() {
    using TesselEngine::Input;
    if (Input::GetMouseButton(0)) return true;
    if (Input::touchCount() == 0) return false;
    const auto phase = Input::GetTouch(0).phase;
    return phase != TesselEngine::TouchPhase::Ended && phase != TesselEngine::TouchPhase::Canceled;
}

} // namespace

void PetDragComponent::BindCamera(TesselEngine::Camera* camera, TesselEngine::Transform* pet) {
    _camera = camera;
    _pet = pet;
    // Looked up once per binding, so another pet needs another BindCamera call.
    _cameraTargetedPos = pet != nullptr ? pet->Find(CameraTargetedPos) : nullptr;
    if (camera != nullptr) camera->SetEnabled(true);
}

TesselEngine::Transform* PetDragComponent::Pivot() const {
    // Prefers the pet's marked target point and falls back to the pet itself.
    if (auto* target = _cameraTargetedPos.Get()) return target;
    return _pet.Get();
}

void PetDragComponent::OnBeginDrag(TesselEngine::PointerEventData& eventData) {
    _scenePos = PointerAt(eventData);
    _isSlide = true;
}

void PetDragComponent::OnDrag(TesselEngine::PointerEventData& eventData) {
    if (!_isSlide) return;
    auto* camera = _camera.Get();
    auto* pivot = Pivot();
    if (camera == nullptr || pivot == nullptr || !PointerHeld()) return;
    const TesselEngine::Vector3 pointer = PointerAt(eventData);
    const float dx = pointer.x - _scenePos.x;
    const float dy = pointer.y - _scenePos.y;
    // Only mostly sideways moves turn the camera: 5 across and 3 up does, 3 across and 5 up does
    // not.
    if (std::fabs(dx) > std::fabs(dy)) {
        // The angle follows frame time, not distance; only the sign of dx sets the direction.
        const float step = _speed * static_cast<float>(TesselEngine::Time::deltaTime());
        camera->transform()->RotateAround(pivot->position(), TesselEngine::Vector3::up(), dx < 0 ? -step : step);
    }
    // Stored after vertical moves too, so the next difference covers one event only.
    _scenePos = pointer;
}

void PetDragComponent::OnEndDrag(TesselEngine::PointerEventData&) { _isSlide = false; }

} // namespace QuenGame::Farm::Pet
