#include "engine/UI/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace TesselEngine {

namespace {

uint8_t ToByte(float channel) {
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    // nearbyint rounds half to even under the default rounding mode.
    return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
}

} // namespace

Color32 Color32::FromColor(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) { _vertices.push_back({position, color, uv0}); }

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    const int count = currentVertCount();
    for (int idx : {idx0, idx1, idx2}) {
        if (idx < 0 || idx >= count) throw std::out_of_range("triangle index names no vertex");
    }
    _indices.insert(_indices.end(), {idx0, idx1, idx2});
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const { vertex = _vertices.at(static_cast<size_t>(i)); }

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) { _vertices.at(static_cast<size_t>(i)) = vertex; }

} // namespace TesselEngine
