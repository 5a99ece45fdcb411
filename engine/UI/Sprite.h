// A sprite: a named image region that Image shows (pixels come with rendering later).
#pragma once

#include "engine/Objects/Rect.h"

#include <string>

namespace TesselEngine {

struct Sprite {
    std::string name;
    Rect rect;           // in pixels of its texture
    float pixelsPerUnit = 100;
};

} // namespace TesselEngine
