/*
 * Builds world-space collision shapes and answers whether two overlap or where a ray enters a
 * capsule. Overlaps sends two boxes to a separating-axis test and reduces other pairs to a
 * distance between segments, or between a segment and a box, compared with the radii. A sphere is
 * handled as a segment of zero length, which keeps the number of cases small. Distances stay
 * squared where only a comparison is needed, and no state is kept between calls.
 */
#include "engine/Physics/ColliderShape.h"

#include "engine/Objects/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace TesselEngine {

namespace {

// Mostly compared with squared lengths, so a segment shorter than about 0.00003 counts as a point.
constexpr float Epsilon = 1e-9f;

float SquaredLength(Vector3 v) { return Vector3::Dot(v, v); }

// Separating-axis test of two oriented boxes (the fifteen axes).
bool BoxesOverlap(const ColliderShape& p, const ColliderShape& q) {
    // Two convex boxes are apart exactly when some axis shows a gap between their projections.
    // Each test below compares the projected centre offset with the sum of the projected half
    // sizes, and one gap is enough to return false.
    const float ea[3] = {p.halfExtents.x, p.halfExtents.y, p.halfExtents.z};
    const float eb[3] = {q.halfExtents.x, q.halfExtents.y, q.halfExtents.z};
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // r holds q's axes expressed in p's frame, so the tests below need no further
            // world-space vectors.
            r[i][j] = Vector3::Dot(p.axes[i], q.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;  // parallel edges give a near-zero cross product
        }
    }
    const Vector3 d = q.center - p.center;
    const float t[3] = {Vector3::Dot(d, p.axes[0]), Vector3::Dot(d, p.axes[1]), Vector3::Dot(d, p.axes[2])};
    // p's face directions. For aligned boxes of half size 0.5 with centres 1.2 apart, 1.2 exceeds
    // 1, so they are separate.
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(t[i]) > ea[i] + eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2]) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > eb[j] + ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j]) return false;
    }
    // The cross products of one edge from each box find gaps where edge faces edge, which the face
    // directions miss. Such an axis is perpendicular to both edges, so only the other two extents
    // of each box contribute.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    // The comparisons are strict, so boxes that just touch count as overlapping.
    return true;
}

// A sphere is a capsule whose segment is one point.
void Segment(const ColliderShape& s, Vector3& a, Vector3& b) {
    if (s.kind == ColliderShape::Kind::Sphere) {
        a = b = s.center;
        return;
    }
    a = s.a;
    b = s.b;
}

// Needs a unit direction, since the quadratic drops its leading coefficient. It returns the nearer
// root, which is also negative when the sphere is behind or around the origin; RayCapsule discards
// those. From 5 away at radius 1, b = -5, c = 24 and h = 1, giving 4.
float RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    const Vector3 oc = origin - center;
    const float b = Vector3::Dot(direction, oc);
    const float c = SquaredLength(oc) - radius * radius;
    const float h = b * b - c;
    if (h < 0) return -1;
    return -b - std::sqrt(h);
}

} // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.a = s.b = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Capsule(Vector3 a, Vector3 b, float radius) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::LocalCapsule(const Transform& transform, Vector3 center, float radius, float height, int direction) {
    const Vector3 scale = transform.lossyScale();
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const int axis = std::clamp(direction, 0, 2);
    // A capsule must stay round, so the larger of the two crosswise scales sets its radius.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float worldRadius = std::fabs(radius) * across;
    // The height includes the caps, so it cannot fall below twice the radius; a shorter one
    // becomes a sphere. Radius 0.5 and height 2 along y under scale (1, 2, 3) give a world radius
    // of 1.5 and a half height of 2, leaving 0.5 of segment on each side of the middle.
    const float half = std::max(std::fabs(height) * s[axis] / 2, worldRadius);
    Vector3 localAxis;
    (axis == 0 ? localAxis.x : axis == 1 ? localAxis.y : localAxis.z) = 1;
    const Vector3 mid = transform.TransformPoint(center);
    const Vector3 along = transform.TransformDirection(localAxis) * (half - worldRadius);
    return Capsule(mid - along, mid + along, worldRadius);
}

// The radius of a sphere around shape.center that encloses the shape. A kind outside the switch
// gets infinity, so its size rules nothing out.
float BoundingRadius(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box: return shape.halfExtents.magnitude();
    case ColliderShape::Kind::Sphere: return shape.radius;
    case ColliderShape::Kind::Capsule: return Vector3::Distance(shape.a, shape.b) / 2 + shape.radius;
    }
    return std::numeric_limits<float>::infinity();
}

bool Overlaps(const ColliderShape& first, const ColliderShape& second) {
    using Kind = ColliderShape::Kind;
    if (first.kind == Kind::Box && second.kind == Kind::Box) return BoxesOverlap(first, second);
    if (first.kind == Kind::Box || second.kind == Kind::Box) {
        const ColliderShape& box = first.kind == Kind::Box ? first : second;
        const ColliderShape& round = first.kind == Kind::Box ? second : first;
        Vector3 a, b;
        Segment(round, a, b);
        // A round shape touches the box when its segment comes within its radius. A sphere of
        // radius 1 centred 0.8 from a face overlaps, as 0.64 <= 1.
        return ShapeMath::SegmentBoxDistanceSquared(a, b, box) <= round.radius * round.radius;
    }
    Vector3 p0, p1, q0, q1;
    Segment(first, p0, p1);
    Segment(second, q0, q1);
    const float reach = first.radius + second.radius;
    return ShapeMath::SegmentSegmentDistanceSquared(p0, p1, q0, q1) <= reach * reach;
}

namespace ShapeMath {

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float length = SquaredLength(ab);
    // A segment with no length would divide by zero, and either end is then the answer.
    if (length < Epsilon) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / length, 0.0f, 1.0f);
    return a + ab * t;
}

// Finds the closest points p0 + d1 * s and q0 + d2 * t, with s and t held to 0..1. Segments that
// are really points are handled first, because a or e would otherwise be a zero divisor.
float SegmentSegmentDistanceSquared(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1) {
    const Vector3 d1 = p1 - p0;
    const Vector3 d2 = q1 - q0;
    const Vector3 r = p0 - q0;
    const float a = SquaredLength(d1);
    const float e = SquaredLength(d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0;
    float t = 0;
    if (a < Epsilon && e < Epsilon) return SquaredLength(r);
    if (a < Epsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e < Epsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            // The denominator vanishes for parallel segments, where s can start at 0 and t follows
            // from it.
            s = denominator > Epsilon ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is held at an end, the earlier s no longer fits, so it is solved again for
            // that end. For (0,0) to (1,0) against (3,1) to (3,2), t comes out as -1, is set to 0,
            // s stays 1 and the squared distance is 5.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return SquaredLength((p0 + d1 * s) - (q0 + d2 * t));
}

float SegmentBoxDistanceSquared(Vector3 a, Vector3 b, const ColliderShape& box) {
    // In the box's frame the squared distance along the segment, f(t), is a sum of one convex
    // piecewise quadratic per axis; between the points where the segment crosses a face plane
    // it is one quadratic, whose minimum on that piece is exact.
    const Vector3 rel = a - box.center;
    const Vector3 dir = b - a;
    // These dot products are box coordinates only while the box axes are unit length and
    // perpendicular.
    const float o[3] = {Vector3::Dot(rel, box.axes[0]), Vector3::Dot(rel, box.axes[1]), Vector3::Dot(rel, box.axes[2])};
    const float d[3] = {Vector3::Dot(dir, box.axes[0]), Vector3::Dot(dir, box.axes[1]), Vector3::Dot(dir, box.axes[2])};
    const float h[3] = {std::fabs(box.halfExtents.x), std::fabs(box.halfExtents.y), std::fabs(box.halfExtents.z)};
    const auto f = [&](float t) {
        float sum = 0;
        for (int i = 0; i < 3; ++i) {
            const float x = o[i] + d[i] * t;
            const float outside = std::max(0.0f, std::fabs(x) - h[i]);
            sum += outside * outside;
        }
        return sum;
    };
    // Room for both ends and two face crossings on each of three axes.
    float cuts[8];
    int count = 0;
    cuts[count++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < Epsilon) continue;
        for (const float face : {-h[i], h[i]}) {
            const float t = (face - o[i]) / d[i];
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    cuts[count++] = 1;
    for (int i = 1; i < count; ++i) {  // at most eight: insertion sort
        for (int k = i; k > 0 && cuts[k - 1] > cuts[k]; --k) std::swap(cuts[k - 1], cuts[k]);
    }
    float best = std::min(f(0), f(1));
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = cuts[k];
        const float t1 = cuts[k + 1];
        // No face is crossed within a piece, so its midpoint shows which side of each face the
        // whole piece lies on.
        const float mid = (t0 + t1) * 0.5f;
        float qa = 0;
        float qb = 0;
        for (int i = 0; i < 3; ++i) {
            const float x = o[i] + d[i] * mid;
            if (std::fabs(x) <= h[i]) continue;
            const float shift = x > 0 ? o[i] - h[i] : o[i] + h[i];  // (shift + d t)^2 on this piece
            qa += d[i] * d[i];
            qb += 2 * shift * d[i];
        }
        // The lowest point of the quadratic, held to its piece. With qa near 0 the distance hardly
        // changes there, so t0 will do. For (3,0,0) to (0,3,0) and half extents of 1, the middle
        // piece has qa = 18 and qb = -18, so t = 0.5 and the squared distance is 0.5.
        const float t = qa > Epsilon ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
        best = std::min(best, f(t));
    }
    return best;
}

// Takes a unit direction and returns the distance to the entry point, or -1 with normal left
// unwritten. The capsule is tested as a cylinder side and two end spheres, and the nearest entry
// wins.
float RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius, Vector3& normal) {
    if (SquaredLength(origin - ClosestOnSegment(a, b, origin)) < radius * radius) return -1;  // starts inside
    float best = std::numeric_limits<float>::infinity();
    const Vector3 ba = b - a;
    const Vector3 oa = origin - a;
    const float baba = SquaredLength(ba);
    const float bard = Vector3::Dot(ba, direction);
    const float baoa = Vector3::Dot(ba, oa);
    const float qa = baba - bard * bard;
    // qa reaches 0 when the ray runs along the segment, and baba when the capsule is a sphere.
    // Only the end spheres can then be entered.
    if (baba > Epsilon && qa > Epsilon) {
        // The side of the cylinder around the segment, between its end planes.
        const float qb = baba * Vector3::Dot(direction, oa) - baoa * bard;
        const float qc = baba * SquaredLength(oa) - baoa * baoa - radius * radius * baba;
        const float h = qb * qb - qa * qc;
        if (h >= 0) {
            // The smaller root is the entry. A segment from (0,0,0) to (0,2,0) with radius 0.5,
            // met from (3,1,0) along -x, gives qa = 4, qb = -12 and h = 4, so t = 2.5.
            const float t = (-qb - std::sqrt(h)) / qa;
            const float y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = t;
        }
    }
    // The half of each sphere inside the cylinder does no harm, because a ray from outside enters
    // the side before reaching it.
    for (const Vector3 end : {a, b}) {
        const float t = RaySphere(origin, direction, end, radius);
        if (t >= 0 && t < best) best = t;
    }
    if (std::isinf(best)) return -1;
    const Vector3 point = origin + direction * best;
    // The normal points away from the nearest segment point, which gives the right direction for
    // both side and caps.
    const Vector3 out = point - ClosestOnSegment(a, b, point);
    const float length = out.magnitude();
    normal = length > 0 ? out / length : Vector3{};
    return best;
}

} // namespace ShapeMath

} // namespace TesselEngine
