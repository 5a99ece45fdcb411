// A box collider: an axis-aligned box in its object's local space (center and size), turned,
// scaled and moved with the object.
#pragma once

#include "engine/Physics/Collider.h"

namespace TesselEngine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) : Collider(other), _center(other._center), _size(other._size) {}

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    [[nodiscard]] Vector3 size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const override;
    [[nodiscard]] ColliderShape WorldShape() const override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::one();
};

} // namespace TesselEngine
