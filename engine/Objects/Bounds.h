// An axis-aligned box: centre and size (extents are half the size).
#pragma once

#include "engine/Objects/Vector.h"

#include <algorithm>

namespace TesselEngine {

struct Bounds {
    Vector3 center;
    Vector3 size;

    [[nodiscard]] Vector3 min() const { return center - size / 2; }
    [[nodiscard]] Vector3 max() const { return center + size / 2; }
    void SetMinMax(Vector3 low, Vector3 high) {
        center = (low + high) / 2;
        size = high - low;
    }
    // Grows the box to hold the point.
    void Encapsulate(Vector3 point) {
        const Vector3 low = min();
        const Vector3 high = max();
        SetMinMax({std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)},
                  {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)});
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace TesselEngine
