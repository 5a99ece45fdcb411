// The mesh a UI graphic builds on each rebuild: vertices (position, 8-bit colour, UV) and
// triangles as index triples. Graphics fill it in OnPopulateMesh; mesh effects then edit it.
//
//   VertexHelper vh;
//   vh.AddVert({0, 0, 0}, Color32::FromColor(color), {0, 0});
//   ...
//   vh.AddTriangle(0, 1, 2);
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/UI/Color.h"

#include <cstdint>
#include <vector>

namespace TesselEngine {

// A colour as the mesh stores it: 8 bits a channel.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // Each channel clamped to 0..1, scaled to 0..255 and rounded half to even.
    [[nodiscard]] static Color32 FromColor(Color color);
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

class VertexHelper final {
public:
    void Clear();
    [[nodiscard]] int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    [[nodiscard]] int currentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    // Indices must name vertices already added (std::out_of_range otherwise).
    void AddTriangle(int idx0, int idx1, int idx2);

    // Vertex i, for effects that read or rewrite it (std::out_of_range for a bad index).
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    [[nodiscard]] const std::vector<UIVertex>& vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<int>& indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace TesselEngine
