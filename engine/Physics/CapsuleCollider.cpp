/*
 * Casts rays against an upright or lying capsule and loads its settings from JSON. The shape is
 * rebuilt from the transform for each query and passed to RaycastCapsule, which takes the collider
 * separately so that another capsule-shaped collider can use it too.
 */
#include "engine/Physics/CapsuleCollider.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"

#include <cmath>

namespace TesselEngine {

bool RaycastCapsule(const Collider& collider, const ColliderShape& capsule, const Ray& ray, RaycastHit& hitInfo, float maxDistance) {
    const float length = ray.direction.magnitude();
    if (length == 0) return false;
    // RayCapsule expects a unit direction. Normalising also makes the distance world units,
    // whatever length the ray's direction has.
    const Vector3 direction = ray.direction / length;
    Vector3 normal;
    const float distance = ShapeMath::RayCapsule(ray.origin, direction, capsule.a, capsule.b, capsule.radius, normal);
    // Negative covers both a miss and a start inside the capsule. hitInfo is left as it was in
    // either case.
    if (distance < 0 || distance > maxDistance) return false;
    hitInfo.collider = const_cast<Collider*>(&collider);
    hitInfo.distance = distance;
    hitInfo.point = ray.origin + direction * distance;
    hitInfo.normal = normal;
    return true;
}

bool CapsuleCollider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    return RaycastCapsule(*this, WorldShape(), ray, hitInfo, maxDistance);
}

ColliderShape CapsuleCollider::WorldShape() const { return ColliderShape::LocalCapsule(*transform(), _center, _radius, _height, _direction); }

void CapsuleCollider::Register(ComponentRegistry& registry) {
    // Values pass through the setters, so their limits apply to loaded data as well: a direction
    // of 5 is stored as 2.
    registry.Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        c.SetIsTrigger(TJ::Bool(j, "isTrigger", c.isTrigger()));
        c.SetCenter(TJ::Vec3(j, "center", c.center()));
        c.SetRadius(TJ::Float(j, "radius", c.radius()));
        c.SetHeight(TJ::Float(j, "height", c.height()));
        c.SetDirection(TJ::Int(j, "direction", c.direction()));
    });
}

} // namespace TesselEngine
