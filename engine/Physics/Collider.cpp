/*
 * Enters a collider into the physics world when enabled and removes it when disabled.
 */
#include "engine/Physics/Collider.h"

#include "engine/Physics/PhysicsWorld.h"

namespace TesselEngine {

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

} // namespace TesselEngine
