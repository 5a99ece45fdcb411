// What a ray cast hit: the collider, the world point, the distance along the ray, the surface normal.
#pragma once

#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"

namespace TesselEngine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] GameObject* gameObject() const;
};

} // namespace TesselEngine
