// A character controller in a small room: a floor box, a low step, a high block and a walkable
// mesh beyond the floor. It falls onto what is below, walks at its speed, steps onto low ground,
// stops at walls, and is what a tap through the camera hits.
#include "engine/Physics/CharacterController.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace TesselEngine;
using TesselEngine::Testing::ExpectNear;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Floor: the box x -5 ... 5 with its top at y 0. Step: 0.2 m high at x 2 ... 3. Block: 1 m
// high at x -3 ... -2. Beyond x 5 lies a walkable polygon at height -0.5 (no collider).
struct Room {
    // Comes first so that the engine exists when the constructor creates objects and is the last
    // member destroyed.
    Engine engine;
    GameObject* avatar = nullptr;
    CharacterController* cc = nullptr;

    Room() {
        Console::SetEcho(false);
        Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
        Box("Step", {2.5f, 0.1f, 0}, {1, 0.2f, 4});
        Box("Block", {-2.5f, 0.5f, 0}, {1, 1, 4});
        auto* surface = GameObject::Create("Terrace")->AddComponent<NavMeshSurface>();
        surface->SetPolygons({{{5, -0.5f, -5}, {15, -0.5f, -5}, {15, -0.5f, 5}, {5, -0.5f, 5}}});

        avatar = GameObject::Create("Avatar");
        avatar->SetTag("Player");
        cc = avatar->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        cc->SetRadius(0.25f);
        cc->SetHeight(1.8f);  // bottom at the object's feet + 0.1
    }
    static void Box(const char* name, Vector3 at, Vector3 size) {
        GameObject* object = GameObject::Create(name);
        // A box is placed by its centre: the floor at y -0.5 with height 1 has its top at 0, and
        // the step at 0.1 with height 0.2 has its top at 0.2.
        object->transform()->SetPosition(at);
        object->AddComponent<BoxCollider>()->SetSize(size);
    }
    [[nodiscard]] Vector3 Position() const { return avatar->transform()->position(); }
    // The controller's centre is 1 above the object and its height is 1.8, so its bottom is 1 -
    // 0.9 = 0.1 above the object's position. Standing on the floor at y 0 therefore puts the
    // object at y -0.1, the height at which many of these tests start or end.
    [[nodiscard]] float Feet() const { return Position().y + 0.1f; }  // the capsule's lowest point
    // Frames of SimpleMove at speed, as a walking script calls it from its per-frame callback.
    void Walk(Vector3 speed, int frames) {
        // The frame runs before the move, so each SimpleMove belongs to a frame that has a length.
        // A count of n frames means exactly n moves.
        for (int i = 0; i < frames; ++i) {
            engine.Step(Frame);
            cc->SimpleMove(speed);
        }
    }
};

} // namespace

TEST(CharacterController, SimpleMoveFallsOntoTheGroundBelowAndStaysThere) {
    struct Case {
        const char* name;
        Vector3 start;
        float restsAt;  // where the capsule's bottom ends up
    };
    // Heights are for the capsule's bottom, not the object. In the last case the object at -0.15
    // has its bottom at -0.05, just below the floor's top, and must be raised to 0.
    const Case cases[] = {
        {"dropped onto the floor", {0, 2, 0}, 0},
        {"dropped onto the step", {2.5f, 2, 0}, 0.2f},
        {"dropped onto the block", {-2.5f, 3, 0}, 1},
        {"dropped onto the walkable mesh beyond the floor", {8, 1, 0}, -0.5f},
        {"sunk a little into the floor is lifted out", {0, -0.15f, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room room;
        room.avatar->transform()->SetPosition(c.start);
        // Two seconds are ample: the longest fall is 2.1 m, from a bottom at 2.1 down to the floor
        // or from 3.1 down to the block, and takes about 0.65 seconds. The downward speed passed
        // in has no effect on it.
        room.Walk({0, -1, 0}, 120);
        EXPECT_TRUE(room.cc->isGrounded());
        EXPECT_NEAR(room.Feet(), c.restsAt, 1e-4f);
        EXPECT_TRUE(HasFlag(room.cc->collisionFlags(), CollisionFlags::Below));
        EXPECT_NEAR(room.cc->velocity().y, 0, 1e-3f) << "standing: no vertical motion left";
    }
}

TEST(CharacterController, SimpleMoveFallsUnderGravityAndIgnoresTheVerticalSpeed) {
    Room room;
    room.avatar->transform()->SetPosition({0, 10, 0});
    room.Walk({0, 50, 0}, 30);  // half a second: an upward speed does not lift it
    // Gathered per frame: v_n = -9.81 n dt, so the drop is 9.81 dt^2 n(n+1)/2.
    const double dt = Frame;
    // For 30 frames this is 9.81 * 465 / 3600, about 1.267 m. The continuous formula would give
    // about 1.226 m, a difference far beyond the tolerance, so the test fixes the order within a
    // move: gravity is added to the speed first, then the controller moves by the new speed.
    const double drop = 9.81 * dt * dt * 30 * 31 / 2;
    EXPECT_NEAR(room.Position().y, 10 - drop, 1e-3);
    EXPECT_FALSE(room.cc->isGrounded());
    EXPECT_NEAR(room.cc->velocity().y, -9.81 * 30 * dt, 1e-3);
}

TEST(CharacterController, WalksStepsUpAndIsStoppedByHighGround) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 speed;
        int frames;
        Vector3 end;  // the object's position
    };
    // Ends follow from speed times time and the 0.1 between object and capsule bottom. Onto the
    // step: 1 + 1.5 = 2.5 and 0.2 - 0.1 = 0.1. Toward the block the walk would end at -2.5, but
    // the centre halts at the face, x -2; the radius does not hold it further off. Off the edge:
    // 4.5 + 2 = 6.5 and -0.5 - 0.1 = -0.6.
    const Case cases[] = {
        {"walks 1.5 m in a second", {-1, -0.1f, 0}, {1.5f, 0, 0}, 60, {0.5f, -0.1f, 0}},
        {"steps onto the 0.2 m step", {1, -0.1f, 0}, {1.5f, 0, 0}, 60, {2.5f, 0.1f, 0}},
        {"stopped where its centre would reach the 1 m block", {-1, -0.1f, 0}, {-1.5f, 0, 0}, 60, {-2, -0.1f, 0}},
        {"walks off the floor's edge onto the lower mesh", {4.5f, -0.1f, 0}, {2, 0, 0}, 60, {6.5f, -0.6f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room room;
        room.avatar->transform()->SetPosition(c.start);
        room.Walk(c.speed, c.frames);
        room.Walk({}, 60);  // settle
        // The tolerance is a little more than one frame's walk at 1.5 m/s, which is 0.025 m.
        ExpectNear(room.Position(), c.end, 0.03f);
    }
}

TEST(CharacterController, MoveGoesByTheDeltaAndRestsOnTheGround) {
    Room room;
    room.avatar->transform()->SetPosition({0, -0.1f, 0});
    // Velocity is the delta divided by the frame's length, so one frame runs first. The move of
    // 0.3 and -0.2 in 1/60 of a second then reads as 18 and -12.
    room.engine.Step(Frame);
    // The delta has no downward part, yet Below is reported, because the controller rests on the
    // floor.
    EXPECT_TRUE(HasFlag(room.cc->Move({0.3f, 0, -0.2f}), CollisionFlags::Below));
    ExpectNear(room.Position(), {0.3f, -0.1f, -0.2f}, 1e-5f);
    ExpectNear(room.cc->velocity(), Vector3{0.3f, 0, -0.2f} / static_cast<float>(Frame), 1e-2f);
    EXPECT_TRUE(room.cc->isGrounded());

    room.cc->Move({0, 0.5f, 0});  // up into the air
    EXPECT_FALSE(room.cc->isGrounded());
    EXPECT_NEAR(room.Position().y, 0.4f, 1e-5f);
    // Unhindered, this would take the object from 0.4 to -1.6. The floor stops it with the
    // capsule's bottom at 0, although the whole way is covered in one call.
    room.cc->Move({0, -2, 0});  // down through the floor: held on it
    EXPECT_TRUE(room.cc->isGrounded());
    EXPECT_NEAR(room.Feet(), 0, 1e-5f);
}

TEST(CharacterController, NeitherTriggersNorOtherCharactersNorOwnPartsAreGround) {
    Room room;
    GameObject* area = GameObject::Create("SeatArea");
    area->transform()->SetPosition({0, 0.5f, 0});
    auto* trigger = area->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);

    GameObject* other = GameObject::Create("Other");
    // At the x from which the avatar is dropped, so the fall leads right through this controller.
    other->transform()->SetPosition({0.3f, 0, 0});
    auto* otherCc = other->AddComponent<CharacterController>();
    otherCc->SetCenter({0, 1, 0});

    GameObject* glass = GameObject::Create("Glass");
    // A child of the avatar, with its sphere between 0.7 and 0.9 above the object and so inside
    // the avatar's own capsule. If it counted as ground, the avatar would be held up by a part of
    // itself.
    glass->transform()->SetParent(room.avatar->transform(), false);
    glass->transform()->SetLocalPosition({0, 0.8f, 0});
    glass->AddComponent<SphereCollider>()->SetRadius(0.1f);

    room.avatar->transform()->SetPosition({0.3f, 4, 0});
    // The fall of 4.1 m takes about 0.9 seconds, so after 120 frames the avatar has long come to
    // rest on whatever held it.
    room.Walk({}, 120);
    EXPECT_NEAR(room.Feet(), 0, 1e-4f) << "fell through the area and past the other character onto the floor";
}

TEST(CharacterController, TapsThroughTheCameraFindTheControllersObject) {
    Room room;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 1.5f, -6});
    auto* camera = cam->AddComponent<Camera>();
    GameObject* head = GameObject::Create("HeadIcon");
    head->transform()->SetParent(room.avatar->transform(), false);
    room.avatar->transform()->SetPosition({0, -0.1f, 0});

    RaycastHit hit;
    // The world point is projected to the screen and the ray is cast back through that pixel
    // position, so the test does not depend on the screen's size.
    ASSERT_TRUE(Physics::RaycastFromScreenPoint(*camera, camera->WorldToScreenPoint({0, 1, 0}), hit));
    EXPECT_EQ(hit.gameObject(), room.avatar);
    // The ray meets the side of the capsule facing the camera, one radius in front of its axis at
    // z 0.
    EXPECT_NEAR(hit.point.z, -0.25f, 1e-3f);
    // 0.4 is outside the radius of 0.25. The ray may still hit something else in the room, so the
    // check only rules out the avatar.
    const bool beside = Physics::RaycastFromScreenPoint(*camera, camera->WorldToScreenPoint({0.4f, 1, 0}), hit);
    EXPECT_TRUE(!beside || hit.gameObject() != room.avatar) << "a ray beside the capsule misses it";
}

TEST(CharacterController, RefusesToMoveWhileDisabledAndComesFromTemplates) {
    Room room;
    room.avatar->transform()->SetPosition({0, -0.1f, 0});
    room.cc->SetEnabled(false);
    // Leaves the console empty, so the two lines counted below can only come from the two refused
    // calls, in the order they were made.
    Console::Clear();
    EXPECT_EQ(room.cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_FALSE(room.cc->SimpleMove({1, 0, 0}));
    ExpectNear(room.Position(), {0, -0.1f, 0});
    const auto lines = Console::Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "CharacterController.Move called on inactive controller");
    EXPECT_EQ(lines[1].text, "CharacterController.SimpleMove called on inactive controller");

    GameObject* made = TemplateReader::Instantiate(R"({"name": "Skeleton", "components": [
        {"type": "CharacterController", "center": [0, 1, 0], "radius": 0.25, "height": 1.6, "stepOffset": 0.1,
         "slopeLimit": 30, "skinWidth": 0.02, "enabled": false}]})");
    ASSERT_NE(made, nullptr);
    auto* cc = made->GetComponent<CharacterController>();
    ASSERT_NE(cc, nullptr);
    ExpectNear(cc->center(), {0, 1, 0});
    EXPECT_FLOAT_EQ(cc->radius(), 0.25f);
    EXPECT_FLOAT_EQ(cc->height(), 1.6f);
    EXPECT_FLOAT_EQ(cc->stepOffset(), 0.1f);
    EXPECT_FLOAT_EQ(cc->slopeLimit(), 30);
    EXPECT_FLOAT_EQ(cc->skinWidth(), 0.02f);
    // The template's flag reaches the component as well: it is created disabled and would refuse
    // to move until it is enabled.
    EXPECT_FALSE(cc->enabled());
}
