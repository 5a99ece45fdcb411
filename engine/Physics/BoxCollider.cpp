/*
 * Tests rays against a box and describes that box in world space for overlap tests. The ray test
 * goes the other way, bringing the ray into local space, where each pair of faces is a simple
 * range on one axis. Both read the transform at the time of the call, so nothing is cached.
 */
#include "engine/Physics/BoxCollider.h"

#include "engine/Objects/Transform.h"

#include <cmath>
#include <limits>

namespace TesselEngine {

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (ray.direction == Vector3{}) return false;
    const Transform* t = transform();
    // In local space the box is axis-aligned; the local direction keeps the world length scale,
    // so the ray parameter found there is the world distance.
    const Vector3 origin = t->InverseTransformPoint(ray.origin);
    // Subtracting two transformed points cancels the translation and leaves only the object's turn
    // and scale.
    const Vector3 direction = t->InverseTransformPoint(ray.origin + ray.direction) - origin;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float c[3] = {_center.x, _center.y, _center.z};
    const float h[3] = {std::fabs(_size.x) / 2, std::fabs(_size.y) / 2, std::fabs(_size.z) / 2};

    // The ray is inside the box while it is between all three face pairs, so enter is the latest
    // entry and leave the earliest exit. Ranges 2 to 4 and 1 to 3 give 2 to 3; ranges 2 to 4 and 5
    // to 6 do not meet, a miss.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = c[axis] - h[axis];
        const float hi = c[axis] + h[axis];
        // A ray parallel to these faces never crosses them, and dividing by d would give infinity
        // or NaN. It stays between them or misses.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo || o[axis] > hi) return false;
            continue;
        }
        float t0 = (lo - o[axis]) / d[axis];
        float t1 = (hi - o[axis]) / d[axis];
        float sign = -1;  // entering through the low face: the normal points down the axis
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // A negative enter means the ray starts inside the box or has it behind. hitInfo is written
    // only after this test, so a miss leaves it untouched.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;

    Vector3 localNormal;
    (enterAxis == 0 ? localNormal.x : enterAxis == 1 ? localNormal.y : localNormal.z) = enterSign;
    hitInfo.collider = const_cast<BoxCollider*>(this);
    hitInfo.distance = enter;
    hitInfo.point = ray.GetPoint(enter);
    hitInfo.normal = t->TransformDirection(localNormal);
    return true;
}

ColliderShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    ColliderShape box;
    box.kind = ColliderShape::Kind::Box;
    box.center = t->TransformPoint(_center);
    const Vector3 local[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int i = 0; i < 3; ++i) box.axes[i] = t->TransformDirection(local[i]);
    // Mirroring must not give negative extents: size 2 under scale -3 gives 3.
    box.halfExtents = {std::fabs(_size.x * scale.x) / 2, std::fabs(_size.y * scale.y) / 2, std::fabs(_size.z * scale.z) / 2};
    return box;
}

} // namespace TesselEngine
