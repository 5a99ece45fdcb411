// A capsule collider: a centre in its object's local space, a radius, a height (end to end,
// caps included) and the local axis it lies along (0 x, 1 y, 2 z), turned, scaled and moved
// with the object.
//
//   {"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.3, "height": 1.8, "direction": 1, "isTrigger": false}
#pragma once

#include "engine/Physics/Collider.h"

namespace TesselEngine {

class ComponentRegistry;

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other)
        : Collider(other), _center(other._center), _radius(other._radius), _height(other._height), _direction(other._direction) {}

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    [[nodiscard]] float height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    [[nodiscard]] int direction() const { return _direction; }
    // Values outside 0 ... 2 are clamped.
    void SetDirection(int direction) { _direction = direction < 0 ? 0 : direction > 2 ? 2 : direction; }

    [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const override;
    [[nodiscard]] ColliderShape WorldShape() const override;

    static void Register(ComponentRegistry& registry);

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

// A ray cast against a capsule shape, filling hitInfo for collider (shared with the character
// controller, whose shape is a capsule too).
bool RaycastCapsule(const Collider& collider, const ColliderShape& capsule, const Ray& ray, RaycastHit& hitInfo, float maxDistance);

} // namespace TesselEngine
