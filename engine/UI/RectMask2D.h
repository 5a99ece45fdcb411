// Clips the UI under it to its own rectangle: a graphic under an enabled mask takes pointer
// hits only inside the mask (and inside every mask above it), so a list's cells scrolled out
// of the viewport cannot be tapped.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"

namespace TesselEngine {

class RectMask2D final : public Behaviour {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    // Whether the screen point lies inside this mask's rectangle.
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const;
};

} // namespace TesselEngine
