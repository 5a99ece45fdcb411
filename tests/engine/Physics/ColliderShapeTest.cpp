// Overlap tests between world shapes and ray casts into capsules: the geometry the trigger
// pass and taps on avatars rely on.
#include "engine/Physics/ColliderShape.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TesselEngine;
using TesselEngine::Testing::ExpectNear;

namespace {

// Builds the box by hand: the axes are the world's right, up and forward turned about y, so they
// stay unit length and at right angles, and halfExtents is measured along them rather than along
// the world axes.
ColliderShape Box(Vector3 center, Vector3 half, float yawDegrees = 0) {
    ColliderShape box;
    box.kind = ColliderShape::Kind::Box;
    box.center = center;
    box.halfExtents = half;
    const Quaternion turn = Quaternion::Euler(0, yawDegrees, 0);
    box.axes[0] = turn * Vector3::right();
    box.axes[1] = turn * Vector3::up();
    box.axes[2] = turn * Vector3::forward();
    return box;
}

// An upright avatar capsule: 1.8 m tall, radius 0.25, standing at (x, 0, z).
ColliderShape Avatar(float x, float z) { return ColliderShape::Capsule({x, 0.25f, z}, {x, 1.55f, z}, 0.25f); }

} // namespace

// Most cases come in pairs just either side of the touching distance. The seat's side is at x =
// 0.5 and the avatar's radius is 0.25, so contact ends at x = 0.75: 0.74 overlaps and 0.76 does
// not.
TEST(ColliderShape, OverlapsMatchTheGeometry) {
    struct Case {
        const char* name;
        ColliderShape first;
        ColliderShape second;
        bool overlaps;
    };
    const ColliderShape seat = Box({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    // Turned by 45 degrees, the corner points along x and reaches 0.5 * sqrt(2) = 0.707. With the
    // avatar's 0.25 the limit is 0.957, which lies between the 0.9 and 0.97 cases.
    const ColliderShape turnedSeat = Box({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 45);
    // The avatar's surface spans y 0 to 1.8, so an area centred at 2.29 with half height 0.5 has
    // its bottom at 1.79 and just touches. Spheres are measured from the top segment end at 1.55:
    // 2.05 is 0.5 away, within 0.3 + 0.25, while 2.2 is 0.65 away.
    const Case cases[] = {
        {"avatar standing in an area", Avatar(0.2f, 0), seat, true},
        {"avatar touching the area's side", Avatar(0.74f, 0), seat, true},
        {"avatar a hair beside the side", Avatar(0.76f, 0), seat, false},
        {"avatar beside the corner (diagonal 0.35 m away)", Avatar(0.75f, 0.75f), seat, false},
        {"avatar beside a turned area's face", Avatar(0.9f, 0.0f), turnedSeat, true},  // corner reaches 0.707
        {"avatar beyond a turned area's corner", Avatar(0.97f, 0.0f), turnedSeat, false},
        {"area high above the head", Avatar(0, 0), Box({0, 3, 0}, {1, 0.5f, 1}), false},
        {"area reaching down to the head", Avatar(0, 0), Box({0, 2.29f, 0}, {1, 0.5f, 1}), true},
        {"box listed first", seat, Avatar(0.2f, 0), true},
        {"two avatars shoulder to shoulder", Avatar(0, 0), Avatar(0.49f, 0), true},
        {"two avatars apart", Avatar(0, 0), Avatar(0.51f, 0), false},
        {"lying capsule across a standing one", ColliderShape::Capsule({-1, 1, 0.3f}, {1, 1, 0.3f}, 0.1f), Avatar(0, 0), true},
        {"lying capsule passing behind", ColliderShape::Capsule({-1, 1, 0.4f}, {1, 1, 0.4f}, 0.1f), Avatar(0, 0), false},
        {"sphere at the capsule's cap", ColliderShape::Sphere({0, 2.05f, 0}, 0.3f), Avatar(0, 0), true},
        {"sphere above the cap", ColliderShape::Sphere({0, 2.2f, 0}, 0.3f), Avatar(0, 0), false},
        {"sphere in a box's corner region", ColliderShape::Sphere({0.75f, 1.25f, 0.75f}, 0.5f), seat, true},
        {"sphere off a box's corner", ColliderShape::Sphere({0.9f, 1.4f, 0.9f}, 0.5f), seat, false},
        {"boxes apart on x", seat, Box({1.1f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}), false},
        {"turned box reaching into another", seat, Box({1.15f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 45), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Overlaps(c.first, c.second), c.overlaps);
        // The bound is checked one way only: shapes that miss each other may still have bounding
        // spheres that meet.
        if (!c.overlaps) continue;
        // The cheap bounding-sphere test never rules out a real overlap.
        EXPECT_LE(Vector3::Distance(c.first.center, c.second.center), BoundingRadius(c.first) + BoundingRadius(c.second));
    }
}

TEST(ColliderShape, RaysEnterCapsulesThroughSideAndCaps) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float distance;  // negative: no hit
        Vector3 normal;
    };
    const Vector3 a{0, 0.25f, 0};
    const Vector3 b{0, 1.55f, 0};
    // Distances run from the origin to the first surface point: 5 - 0.25 = 4.75 at the side, 10 -
    // 1.8 = 8.2 on the top cap. A ray that starts inside counts as a miss; its exit point is not
    // reported.
    const Case cases[] = {
        {"side at chest height", {-5, 1, 0}, {1, 0, 0}, 4.75f, {-1, 0, 0}},
        {"down onto the top cap", {0, 10, 0}, {0, -1, 0}, 8.2f, {0, 1, 0}},
        {"up into the bottom cap", {0, -3, 0}, {0, 1, 0}, 3.0f, {0, -1, 0}},
        {"grazing past the side", {-5, 1, 0.26f}, {1, 0, 0}, -1, {}},
        {"starting inside", {0, 1, 0}, {1, 0, 0}, -1, {}},
        {"pointing away", {-5, 1, 0}, {-1, 0, 0}, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 normal;
        const float d = ShapeMath::RayCapsule(c.origin, c.direction, a, b, 0.25f, normal);
        // A miss is signalled by a negative distance, and the normal is then left unchecked
        // because it describes no surface.
        if (c.distance < 0) {
            EXPECT_LT(d, 0);
            continue;
        }
        EXPECT_NEAR(d, c.distance, 1e-4f);
        ExpectNear(normal, c.normal);
    }
}

TEST(CapsuleCollider, ScalesAndTurnsWithItsObjectAndComesFromTemplates) {
    Engine engine;
    // Direction 0 lays the capsule along x. The height of 4 includes both caps, so it spans x from
    // -2 to 2 around a core segment from -1.5 to 1.5.
    GameObject* root = TemplateReader::Instantiate(R"({"name": "pillar", "components": [
        {"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.5, "height": 4, "direction": 0, "isTrigger": true}]})");
    ASSERT_NE(root, nullptr);
    auto* capsule = root->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(capsule->direction(), 0);
    EXPECT_FLOAT_EQ(capsule->height(), 4);

    // Lying along x, 4 m long: a ray down at x = 1.9 hits, at 2.1 it misses.
    RaycastHit hit;
    // The capsule is a trigger, yet this plain ray cast still has to report it.
    EXPECT_TRUE(Physics::Raycast(Ray({1.9f, 5, 0}, {0, -1, 0}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({2.1f, 5, 0}, {0, -1, 0}), hit));

    // Standing up and doubled in girth (scale z 2 widens the radius, x leaves the length).
    root->transform()->SetLocalEulerAngles({0, 0, 90});
    root->transform()->SetLocalScale({1, 1, 2});
    const ColliderShape shape = capsule->WorldShape();
    EXPECT_NEAR(shape.radius, 1.0f, 1e-5f);
    // The radius has grown to 1, so the segment between the cap centres is 4 - 2 * 1 = 2 long.
    EXPECT_NEAR(Vector3::Distance(shape.a, shape.b), 2.0f, 1e-4f);  // 4 m minus both caps
    // The absolute value leaves open which end is on top; the turn about z only has to make the
    // length vertical.
    EXPECT_NEAR(std::fabs(shape.a.y - shape.b.y), 2.0f, 1e-4f);

    // A capsule shorter than its width is a sphere.
    capsule->SetHeight(0.5f);
    // With height 0.5 and a width of 2 the segment length would come out as -1.5, so it has to
    // stop at zero and bring both ends together.
    const ColliderShape ball = capsule->WorldShape();
    EXPECT_NEAR(Vector3::Distance(ball.a, ball.b), 0, 1e-5f);
}
