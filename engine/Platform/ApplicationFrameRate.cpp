// The application's target frame rate, per engine.
#include "engine/Engine.h"
#include "engine/Platform/Application.h"

namespace TesselEngine {

namespace {

struct FrameRateSetting {
    int rate = -1;
};

} // namespace

int Application::targetFrameRate() { return Engine::Current().Service<FrameRateSetting>().rate; }

void Application::SetTargetFrameRate(int rate) { Engine::Current().Service<FrameRateSetting>().rate = rate; }

} // namespace TesselEngine
