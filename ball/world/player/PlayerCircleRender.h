// A flat circle of 360 points on the floor round its object (the marker under an avatar or a
// seat), redrawn after each frame's scripts so that it follows the object.
//
//   {"type": "PlayerCircleRender", "_y": 0.02, "radius": 0.6}
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Rendering/LineRenderer.h"

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class PlayerCircleRender final : public TesselEngine::Behaviour {
public:
    static constexpr int PointCount = 360;
    static constexpr float LineWidth = 0.04f;  // the drawn width, whatever `width` says

    PlayerCircleRender() = default;
    // A copy draws with a line renderer of its own, added when it wakes.
    PlayerCircleRender(const PlayerCircleRender& other)
        : Behaviour(other), _y(other._y), angle(other.angle), radius(other.radius), width(other.width) {}

    float _y = 0.02f;    // height above the object
    float angle = 36;    // authored, not used by the drawing
    float radius = 1;
    float width = 0.1f;  // authored, not used by the drawing
    TesselEngine::Ref<TesselEngine::LineRenderer> lineRenderer;

    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Modules::MaskedBall
