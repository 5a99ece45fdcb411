/*
 * Works out the world sphere from the transform at each call, for ray casts and for the trigger
 * pass, so there is no cached state to refresh when the object moves. Raycast and WorldShape scale
 * the radius by the same formula and must stay in step.
 */
#include "engine/Physics/SphereCollider.h"

#include "engine/Objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (ray.direction == Vector3{}) return false;
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const float radius = std::fabs(_radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 center = t->TransformPoint(_center);

    const Vector3 toOrigin = ray.origin - center;
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float c = Vector3::Dot(toOrigin, toOrigin) - radius * radius;
    if (c < 0) return false;  // starts inside
    // Reduced quadratic for a unit direction. From 5 units before the centre of a sphere of radius
    // 1, b is -5, c is 24, the discriminant 1 and enter 4.
    const float discriminant = b * b - c;
    if (discriminant < 0) return false;
    const float enter = -b - std::sqrt(discriminant);
    if (enter < 0 || enter > maxDistance) return false;

    hitInfo.collider = const_cast<SphereCollider*>(this);
    hitInfo.distance = enter;
    hitInfo.point = ray.GetPoint(enter);
    // A zero radius gives a zero normal instead of a division by zero.
    hitInfo.normal = radius > 0 ? (hitInfo.point - center) / radius : Vector3{};
    return true;
}

ColliderShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const float radius = std::fabs(_radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ColliderShape::Sphere(t->TransformPoint(_center), radius);
}

} // namespace TesselEngine
