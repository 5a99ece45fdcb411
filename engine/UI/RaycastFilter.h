// What may stop a graphic from taking a pointer hit beyond its own rectangle: a canvas group
// that blocks no ray casts, or a rectangular mask above it that the point lies outside.
#pragma once

#include "engine/Objects/Vector.h"

namespace TesselEngine {

class Graphic;

class RaycastFilter final {
public:
    [[nodiscard]] static bool Passes(const Graphic& graphic, Vector2 screenPoint);
};

} // namespace TesselEngine
