// A half-line from an origin along a unit direction (camera rays through screen points).
#pragma once

#include "engine/Objects/Vector.h"

namespace TesselEngine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length, or zero for a degenerate ray

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_) {
        const float len = direction_.magnitude();
        direction = len > 0 ? direction_ / len : Vector3{};
    }
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace TesselEngine
