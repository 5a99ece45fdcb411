// The component of the one "AppContext" object, which survives scene changes and hosts the
// application-wide timed routines (the splash's time limits, the bundle download).
#pragma once

#include "engine/Objects/Behaviour.h"
#include "framework/App.h"

namespace QuenFramework {

class App::AppContext final : public TesselEngine::Behaviour {
public:
    AppContext() = default;
    AppContext(const AppContext& other) : Behaviour(other) {}
};

} // namespace QuenFramework
