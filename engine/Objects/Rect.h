// An axis-aligned 2D rectangle: position of its minimum corner and its size.
#pragma once

#include "engine/Objects/Vector.h"

namespace TesselEngine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float xMin() const { return x; }
    [[nodiscard]] float yMin() const { return y; }
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] Vector2 min() const { return {x, y}; }
    [[nodiscard]] Vector2 size() const { return {width, height}; }
    [[nodiscard]] Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges included, as hit tests count a touch on the border.
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace TesselEngine
