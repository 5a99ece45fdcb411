// One finger on the screen in the current frame, in screen pixels (origin bottom left).
#pragma once

#include "engine/Objects/Vector.h"

namespace TesselEngine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;     // where the touch began
    Vector2 deltaPosition;   // since the previous frame
    float deltaTime = 0;     // since the previous change of this touch
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace TesselEngine
