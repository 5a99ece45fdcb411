// Explicit layout wishes of one rectangle: minimum and preferred sizes (negative: not set) and
// whether its parent's layout group leaves it out.
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {

class LayoutElement final : public Behaviour {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

} // namespace TesselEngine
