// Whether a screen point lies over the interface, for controls that take touches the interface
// did not: the front UI hit counts unless its object's name begins with the filter prefix.
#pragma once

#include "engine/Input/Touch.h"
#include "engine/Objects/Vector.h"

#include <string>

class InputExtension final {
public:
    InputExtension() = delete;

    // False without an event system or without a hit; otherwise true unless the front hit's
    // object name begins with filterPrefix.
    [[nodiscard]] static bool Raycast(TesselEngine::Vector2 position, const std::string& filterPrefix);
    [[nodiscard]] static bool IsRaycastUI(const TesselEngine::Touch& touch, const std::string& filter);
    [[nodiscard]] static bool IsMouseRaycastUI(const std::string& filter);
};
