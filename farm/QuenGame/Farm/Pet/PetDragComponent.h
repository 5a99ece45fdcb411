// Turns the pet page's camera round the shown 3D pet while a finger (or the mouse) drags
// sideways over the drag area: 260 degrees a second of frame time about the world up axis,
// left for a leftward move and right otherwise. A mostly vertical move does not turn it.
// Goes on the page's drag area. Binding enables the camera; turning it off again is the show's
// (PetShowStandbyView), which owns the camera's texture.
//
//   auto* drag = dragArea.GetComponent<PetDragComponent>();
//   if (drag == nullptr) drag = dragArea.AddComponent<PetDragComponent>();
//   drag->BindCamera(petCamera, pet->transform());
#pragma once

#include "engine/EventSystem/DragHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"
#include "engine/Rendering/Camera.h"

namespace QuenGame::Farm::Pet {

class PetDragComponent final : public TesselEngine::Behaviour,
                               public TesselEngine::IBeginDragHandler,
                               public TesselEngine::IDragHandler,
                               public TesselEngine::IEndDragHandler {
public:
    static constexpr const char* CameraTargetedPos = "CameraTargetedPos";

    PetDragComponent() = default;
    PetDragComponent(const PetDragComponent& other) : Behaviour(other), _speed(other._speed) {}

    // Keeps both, takes the pet's child "CameraTargetedPos" as the pivot when it has one, and
    // enables the camera.
    void BindCamera(TesselEngine::Camera* camera, TesselEngine::Transform* pet);

    void OnBeginDrag(TesselEngine::PointerEventData& eventData) override;
    void OnDrag(TesselEngine::PointerEventData& eventData) override;
    void OnEndDrag(TesselEngine::PointerEventData& eventData) override;

    [[nodiscard]] bool IsSlide() const { return _isSlide; }
    [[nodiscard]] TesselEngine::Camera* BoundCamera() const { return _camera.Get(); }
    [[nodiscard]] TesselEngine::Transform* PetTransform() const { return _pet.Get(); }
    // What the camera turns round: "CameraTargetedPos" when the pet has it, else the pet.
    [[nodiscard]] TesselEngine::Transform* Pivot() const;

private:
    float _speed = 260;                 // degrees per second
    TesselEngine::Vector3 _scenePos;    // the last pointer position, z 0
    bool _isSlide = false;              // a drag is under way
    TesselEngine::Ref<TesselEngine::Camera> _camera;
    TesselEngine::Ref<TesselEngine::Transform> _pet;
    TesselEngine::Ref<TesselEngine::Transform> _cameraTargetedPos;
};

} // namespace QuenGame::Farm::Pet
