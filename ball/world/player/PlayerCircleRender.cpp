/*
 * Lays a ring of points around the object's position on a line renderer that it adds to the object
 * on waking, and places them all again in each late update; template JSON can override the
 * defaults.
 */
#include "ball/world/player/PlayerCircleRender.h"

#include "engine/Templates/ComponentRegistry.h"

#include <cmath>
#include <numbers>

namespace Modules::MaskedBall {

void PlayerCircleRender::Awake() {
    lineRenderer = gameObject()->AddComponent<TesselEngine::LineRenderer>();
    lineRenderer->SetPositionCount(PointCount);
    lineRenderer->SetStartWidth(LineWidth);
    lineRenderer->SetEndWidth(LineWidth);
    // Joins point 359 back to point 0; without it the ring would show a gap of one degree.
    lineRenderer->SetLoop(true);
}

void PlayerCircleRender::LateUpdate() {
    auto* line = lineRenderer.Get();
    if (line == nullptr) return;
    const TesselEngine::Vector3 centre = transform()->position();
    for (int i = 0; i < PointCount; ++i) {
        // One point per degree: i = 90 gives pi/2, so with radius 0.6 that point lies 0.6 along z
        // from the centre.
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 180.0f;
        line->SetPosition(i, {centre.x + std::cos(a) * radius, centre.y + _y, centre.z + std::sin(a) * radius});
    }
}

void PlayerCircleRender::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("PlayerCircleRender")) return;
    registry.Register<PlayerCircleRender>("PlayerCircleRender", [](PlayerCircleRender& circle, const TesselEngine::ComponentRegistry::Json& j) {
        namespace TJ = TesselEngine::TemplateJson;
        circle._y = TJ::Float(j, "_y", circle._y);
        circle.angle = TJ::Float(j, "angle", circle.angle);
        circle.radius = TJ::Float(j, "radius", circle.radius);
        circle.width = TJ::Float(j, "width", circle.width);
    });
}

} // namespace Modules::MaskedBall
