// A sphere collider: a center in its object's local space and a radius, scaled by the largest
// axis of the object's world scale (a sphere stays a sphere under uneven scale).
#pragma once

#include "engine/Physics/Collider.h"

namespace TesselEngine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) : Collider(other), _center(other._center), _radius(other._radius) {}

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const override;
    [[nodiscard]] ColliderShape WorldShape() const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

} // namespace TesselEngine
