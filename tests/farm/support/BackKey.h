// The phone's back key as a finger presses it: down in one frame, up in the next, then a frame
// for what it started. Game time does not move.
#pragma once

#include "engine/Engine.h"
#include "engine/Input/Input.h"

namespace QuenFarmTest {

inline void PressBack(TesselEngine::Engine& engine) {
    TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
    for (int frame = 0; frame < 3; ++frame) engine.Step(0);
}

} // namespace QuenFarmTest
