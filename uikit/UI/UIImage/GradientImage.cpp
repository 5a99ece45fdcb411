/*
 * Recolours in two passes over a copy of the mesh: the first finds the extent along the axis, the
 * second replaces each vertex's colour, alpha included.
 */
#include "uikit/UI/UIImage/GradientImage.h"

#include <algorithm>

namespace QuenFramework::UI::UIImage {

using namespace TesselEngine;

void GradientImage::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    if (GradientType != Type::Vertical && GradientType != Type::Horizontal) return;
    vertexList.assign(vh.vertices().begin(), vh.vertices().end());
    const auto axis = [this](const UIVertex& v) { return GradientType == Type::Vertical ? v.position.y : v.position.x; };
    float min = axis(vertexList.front());
    float max = min;
    for (const UIVertex& v : vertexList) {
        min = std::min(min, axis(v));
        max = std::max(max, axis(v));
    }
    // A flat mesh keeps its colours; the division below would be by zero.
    if (max - min == 0) return;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        UIVertex v = vertexList[static_cast<size_t>(i)];
        // With an extent of 100 to 300 and Offset 0.2, position 150 evaluates at 0.05.
        v.color = Color32::FromColor(gradient.Evaluate((axis(v) - min) / (max - min) - Offset));
        vh.SetUIVertex(v, i);
    }
}

} // namespace QuenFramework::UI::UIImage
