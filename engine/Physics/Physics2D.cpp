#include "engine/Physics/Physics2D.h"

#include "engine/Engine.h"

namespace TesselEngine {

namespace {

// Per engine, so that tests in one process never see another's gravity.
struct Physics2DSettings {
    Vector2 gravity = Physics2D::DefaultGravity;
};

} // namespace

Vector2 Physics2D::gravity() { return Engine::Current().Service<Physics2DSettings>().gravity; }

void Physics2D::SetGravity(Vector2 gravity) { Engine::Current().Service<Physics2DSettings>().gravity = gravity; }

} // namespace TesselEngine
