/*
 * Keeps the request count in a service of the current engine, where both calls reach the same
 * counter.
 */
#include "engine/Platform/Handheld.h"

#include "engine/Engine.h"

namespace TesselEngine {

namespace {

struct Vibrations {
    int64_t count = 0;
};

Vibrations& State() { return Engine::Current().Service<Vibrations>(); }

} // namespace

void Handheld::Vibrate() { ++State().count; }

int64_t Handheld::VibrationCount() { return State().count; }

} // namespace TesselEngine
