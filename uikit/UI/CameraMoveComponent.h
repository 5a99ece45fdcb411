// Pans the main camera with one finger (or the mouse) and zooms it along its view with two,
// inside a box around where it started: x and z within _mapBorder of the start, height between
// start - 2 and start + _mapBorder.y. Dragging keeps the camera's height.
#pragma once

#include "engine/Input/Touch.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"

namespace QuenFramework::UI {

class CameraMoveComponent final : public TesselEngine::Behaviour {
public:
    enum class State { None = 0, Zoom = 1, Drag = 2 };

    static constexpr float ScaleSpeed = 3.0f;

    CameraMoveComponent() = default;
    CameraMoveComponent(const CameraMoveComponent& other)
        : Behaviour(other), _cameraHitDistance(other._cameraHitDistance), _mapBorder(other._mapBorder), _scaleFactor(other._scaleFactor) {}

    float _cameraHitDistance = 3;  // depth along the view at which finger points become world points
    State _state = State::None;
    TesselEngine::Vector3 _mouseMoveBegin;  // the grabbed world point; zero: no drag
    TesselEngine::Vector3 _srcCameraPos;
    TesselEngine::Vector3 _mapBorder{4, 4, 4};
    TesselEngine::Touch _preTouch1;
    TesselEngine::Touch _preTouch2;
    float _scaleFactor = 0.005f;

    // Where the camera goes to look at p from its current height (x and z kept in the box).
    [[nodiscard]] TesselEngine::Vector3 FocusOn(float x, float y, float z) const;

protected:
    void LateUpdate() override;

private:
    bool _srcTaken = false;  // the start position is taken once, in the first frame
};

} // namespace QuenFramework::UI
