// A line renderer: a polyline through its positions (world space, or the object's local space
// when useWorldSpace is off), its width running from startWidth to endWidth, closed back to the
// first point when it loops. Headless it holds the line for whoever reads it.
//
//   auto* line = circle->AddComponent<LineRenderer>();
//   line->SetPositionCount(360);
//   line->SetPosition(i, {x + std::cos(a) * r, y, z + std::sin(a) * r});
//   {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 0, 0]], "startWidth": 0.04, "endWidth": 0.04, "loop": true}
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/Rendering/Renderer.h"

#include <vector>

namespace TesselEngine {

class ComponentRegistry;

class LineRenderer final : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    [[nodiscard]] int positionCount() const { return static_cast<int>(_positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones. Negative counts as 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (logged), as the game engine does.
    void SetPosition(int index, Vector3 position);
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    [[nodiscard]] const std::vector<Vector3>& positions() const { return _positions; }

    [[nodiscard]] float startWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    [[nodiscard]] float endWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    [[nodiscard]] bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    // The drawn points in world space, the first repeated at the end when the line loops.
    [[nodiscard]] std::vector<Vector3> WorldPolyline() const;

    static void Register(ComponentRegistry& registry);

private:
    std::vector<Vector3> _positions;
    float _startWidth = 1;
    float _endWidth = 1;
    bool _loop = false;
    bool _useWorldSpace = true;
};

} // namespace TesselEngine
