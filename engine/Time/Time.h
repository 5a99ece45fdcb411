// Frame time of the running engine, in seconds, as scripts read it.
#pragma once

#include "engine/Engine.h"
#include "engine/Time/Clock.h"

namespace TesselEngine {

// Holds no state: the frame values are fetched from the current engine on each call, so nothing is
// cached here. Only realtimeSinceStartup bypasses the engine and asks Clock, counting from that
// clock's first use and following it in virtual mode.
class Time final {
public:
    [[nodiscard]] static double time() { return Engine::Current().TimeSeconds(); }
    [[nodiscard]] static double unscaledTime() { return Engine::Current().UnscaledTimeSeconds(); }
    [[nodiscard]] static double deltaTime() { return Engine::Current().DeltaTime(); }
    [[nodiscard]] static double unscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
    [[nodiscard]] static double fixedDeltaTime() { return Engine::Current().FixedDeltaTime(); }
    [[nodiscard]] static int64_t frameCount() { return Engine::Current().FrameCount(); }
    [[nodiscard]] static double realtimeSinceStartup() { return Clock::RealtimeSinceStartup(); }
};

} // namespace TesselEngine
