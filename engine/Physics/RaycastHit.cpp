/*
 * Reaches the hit collider's transform and object through its handle, giving null when the handle
 * is empty.
 */
#include "engine/Physics/RaycastHit.h"

#include "engine/Physics/Collider.h"

namespace TesselEngine {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

} // namespace TesselEngine
