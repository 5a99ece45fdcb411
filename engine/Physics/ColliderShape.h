// A collider's shape in world space (box, sphere or capsule) and the overlap test between two
// of them, which the trigger pass runs once per physics step for every candidate pair.
//
//   if (Overlaps(trigger->WorldShape(), controller->WorldShape())) ...
#pragma once

#include "engine/Objects/Vector.h"

namespace TesselEngine {

class Transform;

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vector3 center;             // box and sphere
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box: unit world axes
    Vector3 halfExtents;        // box, along axes
    Vector3 a, b;               // capsule: the ends of its inner segment
    float radius = 0;           // sphere and capsule

    [[nodiscard]] static ColliderShape Sphere(Vector3 center, float radius);
    [[nodiscard]] static ColliderShape Capsule(Vector3 a, Vector3 b, float radius);
    // A capsule authored in an object's local space along axis direction (0 x, 1 y, 2 z): the
    // radius scales by the larger of the other two axes' scales, the height by its own axis's,
    // and the height never falls below the diameter.
    [[nodiscard]] static ColliderShape LocalCapsule(const Transform& transform, Vector3 center, float radius, float height, int direction);
};

// Whether the two shapes share a point (touching counts).
[[nodiscard]] bool Overlaps(const ColliderShape& first, const ColliderShape& second);
// The radius of a sphere around the shape's centre that holds all of it: two shapes whose
// spheres are apart cannot overlap (the cheap test before the exact one).
[[nodiscard]] float BoundingRadius(const ColliderShape& shape);

namespace ShapeMath {

// The point of segment [a, b] nearest to p.
[[nodiscard]] Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p);
// Squared distance between segments [p0, p1] and [q0, q1].
[[nodiscard]] float SegmentSegmentDistanceSquared(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1);
// Squared distance from segment [a, b] to a box (centre, unit axes, half extents); 0 inside.
[[nodiscard]] float SegmentBoxDistanceSquared(Vector3 a, Vector3 b, const ColliderShape& box);
// Nearest entry distance of a ray (unit direction) into a capsule, or a negative number for
// none; a ray starting inside does not enter.
[[nodiscard]] float RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius, Vector3& normal);

} // namespace ShapeMath

} // namespace TesselEngine
