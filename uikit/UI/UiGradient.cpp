/*
 * Finds the mesh's extent along one axis, then evaluates the gradient at each vertex's place in it
 * and blends the result with the vertex's own colour. Positions stay as they are.
 */
#include "uikit/UI/UiGradient.h"

#include <vector>

namespace TesselEngine {

UiGradient::UiGradient() { gradient.SetKeys({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}); }

void UiGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    const std::vector<UIVertex> list = vh.vertices();
    const bool vertical = _dir == DirType::Vertical;
    // DirType::None also runs along x, since the test is for Vertical alone.
    const auto axis = [vertical](const UIVertex& v) { return vertical ? v.position.y : v.position.x; };
    float min = axis(list.front());
    float max = min;
    for (size_t i = 1; i < list.size(); ++i) {
        const float at = axis(list[i]);
        if (at > max) {
            max = at;
        } else if (at < min) {
            min = at;
        }
    }
    // A mesh of no extent along the axis has every vertex at the gradient's start.
    const float inverseLength = max > min ? 1 / (max - min) : 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
        UIVertex v = list[i];
        // For an extent of 0 to 200 and _offset 0.25, position 100 evaluates at 0.25.
        const Color g = gradient.Evaluate(inverseLength * (axis(v) - min) - _offset);
        // Vertex channels are bytes and gradient channels are floats, so bytes are scaled first:
        // 128 becomes about 0.5, and Multiply with 0.5 gives about 0.25.
        const Color c{v.color.r / 255.0f, v.color.g / 255.0f, v.color.b / 255.0f, v.color.a / 255.0f};
        Color blended = g;
        if (_blend == BlendType::Multiply) blended = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        if (_blend == BlendType::Add) blended = {c.r + g.r, c.g + g.g, c.b + g.b, c.a + g.a};
        v.color = Color32::FromColor(blended);
        vh.SetUIVertex(v, static_cast<int>(i));
    }
}

} // namespace TesselEngine
