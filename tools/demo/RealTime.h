// The demo runs the engine in real time, as a device would: frames at about 60 a second of
// wall time.
#pragma once

#include "engine/Engine.h"

#include <functional>

namespace QuenDemo {

// Frames until done holds or the seconds of wall time are up; false when time ran out. eachFrame
// runs after every frame.
bool RunUntil(TesselEngine::Engine& engine, double seconds, const std::function<bool()>& done, const std::function<void()>& eachFrame);

} // namespace QuenDemo
