// Ray casts from a camera's screen points into a scene of box and sphere colliders: which
// object is hit, where, how far, and what the layer mask, the object's state and its
// transform change about it.
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace TesselEngine;

namespace {

// Compares each axis on its own, so a failure names the component that is off. The default
// tolerance leaves room for float error from points that go to the screen and back.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A farm-like stage: a camera 10 units above the ground looking straight down, a flat plot
// (box) at the origin and a crop (sphere) standing on a second plot.
struct Stage {
    // Declared first so that the engine exists before the constructor body creates objects.
    Engine engine;  // 1080 x 1920
    // The pointers only observe objects made in the constructor; Stage never deletes them. Once a
    // test destroys the crop, its pointer must not be used again.
    Camera* camera = nullptr;
    BoxCollider* plot = nullptr;
    BoxCollider* otherPlot = nullptr;
    SphereCollider* crop = nullptr;

    // SetSize takes full sizes, so each plot's top face lies at y = 0.1. The plots cover x -1 to 1
    // and 2 to 4, which leaves a gap from 1 to 2, and the crop fills y 0.5 to 1.5 above the second
    // one. The expected values in the tests below rest on these numbers.
    Stage() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        cam->transform()->SetLocalEulerAngles({90, 0, 0});
        camera = cam->AddComponent<Camera>();

        plot = GameObject::Create("farm_land_01 (01)")->AddComponent<BoxCollider>();
        plot->SetSize({2, 0.2f, 2});
        otherPlot = GameObject::Create("farm_land_01 (02)")->AddComponent<BoxCollider>();
        otherPlot->SetSize({2, 0.2f, 2});
        otherPlot->transform()->SetPosition({3, 0, 0});
        GameObject* cropObject = GameObject::Create("crop");
        cropObject->transform()->SetPosition({3, 1, 0});
        crop = cropObject->AddComponent<SphereCollider>();
        crop->SetRadius(0.5f);
    }

    [[nodiscard]] Vector3 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }
    // Projects the world point to the screen and casts back through that screen point. The ray
    // follows the line from the camera through the aim, so it may hit something before the aim or
    // carry on past it.
    bool Tap(Vector3 world, RaycastHit& hit, int mask = Physics::DefaultRaycastLayers) const {
        return Physics::RaycastFromScreenPoint(*camera, ScreenOf(world), hit, Physics::Infinity, mask);
    }
};

} // namespace

TEST(Raycast, ScreenPointsHitTheNearestColliderAtItsSurface) {
    Stage stage;
    const Vector3 eye = stage.camera->transform()->position();
    // Dividing by the distance gives a unit vector: (3, -9, 0) / 9.487 = (0.316, -0.949, 0). Half
    // of it, the crop's radius, taken back from the centre gives the front point (2.842, 1.474,
    // 0), where the outward normal is the reversed direction.
    const Vector3 towardCrop = (Vector3{3, 1, 0} - eye) / Vector3::Distance({3, 1, 0}, eye);
    const Vector3 cropFront = Vector3{3, 1, 0} - towardCrop * 0.5f;  // the crop's point nearest the camera
    struct Case {
        const char* name;
        Vector3 aim;           // world point whose screen point is tapped
        GameObject* expected;  // null: nothing
        Vector3 point;
        Vector3 normal;
    };
    const Vector3 up{0, 1, 0};
    // The tap beside the crop passes about 0.83 from the crop's centre, clear of its 0.5 radius,
    // and so reaches the plot. The tap between the plots crosses their height at x of about 1.5,
    // inside the gap.
    const Case cases[] = {
        {"plot centre hits its top face", {0, 0.1f, 0}, stage.plot->gameObject(), {0, 0.1f, 0}, up},
        {"near the plot's edge", {0.95f, 0.1f, -0.95f}, stage.plot->gameObject(), {0.95f, 0.1f, -0.95f}, up},
        {"the crop in front of its plot wins", cropFront, stage.crop->gameObject(), cropFront, towardCrop * -1.0f},
        {"the other plot beside the crop", {3.8f, 0.1f, 0.8f}, stage.otherPlot->gameObject(), {3.8f, 0.1f, 0.8f}, up},
        {"between the plots", {1.5f, 0, 0}, nullptr, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = stage.Tap(c.aim, hit);
        // ASSERT_EQ leaves the whole test on a mismatch, so the checks below read hit only after a
        // real hit on a case that expects one.
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject(), c.expected);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        const Ray ray = stage.camera->ScreenPointToRay(stage.ScreenOf(c.aim));  // starts on the near plane
        // Walking the same ray by the reported distance must land on the reported point. Measuring
        // from the camera's position instead would be off by the stretch up to the near plane.
        ExpectNear(ray.GetPoint(hit.distance), hit.point);
    }
}

// All cases share one stage and run in order. Enable and active states carry over from row to row,
// so "enabled again" has to undo two earlier changes, and the destroying case has to come last.
TEST(Raycast, LayerMaskAndObjectStateDecideWhatTakesPart) {
    Stage stage;
    struct Case {
        const char* name;
        std::function<void()> change;
        int mask;
        GameObject* expected;  // what a tap on the crop hits
    };
    GameObject* crop = stage.crop->gameObject();
    GameObject* plot = stage.otherPlot->gameObject();
    // Lets the loop test whether the crop still exists before it touches it; the raw pointer could
    // not tell.
    const Ref<GameObject> cropRef(crop);
    const Case cases[] = {
        {"all in place", [] {}, Physics::DefaultRaycastLayers, crop},
        {"crop layer left out of the mask", [&] { crop->SetLayer(8); }, ~(1 << 8), plot},
        {"crop on Ignore Raycast", [&] { crop->SetLayer(2); }, Physics::DefaultRaycastLayers, plot},
        {"Ignore Raycast with every layer asked for", [&] { crop->SetLayer(2); }, Physics::AllLayers, crop},
        {"collider disabled", [&] { stage.crop->SetEnabled(false); }, Physics::DefaultRaycastLayers, plot},
        {"object inactive", [&] { crop->SetActive(false); }, Physics::DefaultRaycastLayers, plot},
        {"enabled again", [&] { crop->SetActive(true); stage.crop->SetEnabled(true); }, Physics::DefaultRaycastLayers, crop},
        {"crop destroyed at the end of the frame", [&] { Object::Destroy(crop); stage.engine.Step(); }, Physics::DefaultRaycastLayers, plot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the crop back on layer 0 so that a layer set by one case does not leak into the
        // next.
        if (cropRef) cropRef->SetLayer(0);
        c.change();
        RaycastHit hit;
        // The line from the camera to (3, 0, 0) passes about 0.29 from the crop's centre and then
        // meets the plot's top at x = 2.97. Each case therefore hits something: the crop if it
        // takes part, otherwise the plot behind it.
        ASSERT_TRUE(stage.Tap({3, 0, 0}, hit, c.mask));
        EXPECT_EQ(hit.gameObject(), c.expected);
    }
}

TEST(Raycast, CollidersFollowTheirObjectsTransform) {
    Stage stage;
    // The plot moves, turns 45 degrees about y and doubles its size: a point that was outside
    // its corner region is now inside, and the hit point lies on the raised top face.
    Transform* t = stage.plot->transform();
    t->SetPosition({0, 1, 0});
    t->SetLocalEulerAngles({0, 45, 0});
    // The 2 x 0.2 x 2 box becomes 4 x 0.4 x 4, which puts its top at 1 + 0.2 = 1.2.
    t->SetLocalScale({2, 2, 2});
    struct Case {
        const char* name;
        Vector3 aim;
        bool hits;
    };
    // After the turn a side face is 2 away from the centre along the old diagonal. The old corner
    // point is 1.95 * sqrt(2) = 2.76 away in that direction, so it now lies outside.
    const Case cases[] = {
        {"along the turned diagonal", {0, 1.2f, 2.7f}, true},  // half-diagonal of the 4x4 square is 2.83
        {"past the turned corner", {0, 1.2f, 2.9f}, false},
        {"old corner now cut off", {1.95f, 1.2f, 1.95f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = stage.Tap(c.aim, hit);
        // A hit on some other collider counts as a miss of the plot, so the owner is compared as
        // well.
        EXPECT_EQ(found && hit.gameObject() == stage.plot->gameObject(), c.hits);
        if (found && c.hits) {
            EXPECT_NEAR(hit.point.y, 1.2f, 1e-3f);
        }
    }
    // A sphere scales by its object's largest axis.
    stage.crop->transform()->SetLocalScale({1, 3, 1});
    RaycastHit hit;
    // The largest scale, 3, makes the radius 1.5, so the sphere reaches x = 4.5. Scaled by x alone
    // it would end at 3.5, and the plot below ends at 4, so only the grown sphere can be hit at
    // 4.4.
    ASSERT_TRUE(Physics::Raycast(Ray({4.4f, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.gameObject(), stage.crop->gameObject());
}

TEST(Raycast, DistanceLimitsRaysFromInsideAndAllHitsInOrder) {
    Stage stage;
    const Ray down({3, 10, 0}, {0, -1, 0});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(down, hit, 8.4f)) << "the crop's top is 8.5 away";
    // The limit is inclusive: a surface exactly 8.5 away still counts.
    ASSERT_TRUE(Physics::Raycast(down, hit, 8.5f));
    EXPECT_EQ(hit.gameObject(), stage.crop->gameObject());

    EXPECT_FALSE(Physics::Raycast(Ray({3, 1, 0}, {0, 1, 0}), hit)) << "a ray from inside the crop leaves it unseen";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 1.9f)) << "from inside the plot, the other plot is 2 away";
    // The empty direction has zero length and cannot be normalised, so the cast has to answer with
    // a miss.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {}), hit)) << "a degenerate ray hits nothing";

    // Hits come back nearest first: the crop's top at 8.5, then the plot's top at 10 - 0.1 = 9.9.
    // Each collider appears once, for its entry point.
    const auto all = Physics::RaycastAll(down);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject(), stage.crop->gameObject());
    EXPECT_EQ(all[1].gameObject(), stage.otherPlot->gameObject());
    EXPECT_NEAR(all[1].distance, 9.9f, 1e-4f);
}

TEST(Raycast, CollidersComeFromTemplatesAndCopies) {
    Engine engine;
    const char* json = (R"({"name": "farm_magicbox_01", "children": [
        {"name": "box", "components": [{"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1, 1, 1]}]},
        {"name": "ball", "components": [{"type": "SphereCollider", "center": [0, 2, 0], "radius": 0.25}]}]})");
    GameObject* root = TemplateReader::Instantiate(json);
    ASSERT_NE(root, nullptr);
    auto* box = root->transform()->Find("box")->GetComponent<BoxCollider>();
    auto* ball = root->transform()->Find("ball")->GetComponent<SphereCollider>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(ball, nullptr);
    ExpectNear(box->center(), {0, 0.5f, 0});
    EXPECT_FLOAT_EQ(ball->radius(), 0.25f);

    // The original stays at the origin, so rays near x = 10 can meet only the copy's colliders.
    // That shows the copy has working colliders of its own which follow its root when it moves.
    GameObject* copy = Object::Instantiate(*root);
    copy->transform()->SetPosition({10, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({10, 5, 0}, {0, -1, 0}), hit));
    // Both trees have a child named "ball"; the parent tells the copy's from the original's.
    EXPECT_EQ(hit.transform()->parent(), copy->transform());
    EXPECT_NEAR(hit.point.y, 2.25f, 1e-4f);
    // An offset of 0.3 is outside the ball's 0.25 radius but inside the box's half width of 0.5,
    // so the ray passes the ball and lands on the box's top at 0.5 + 0.5 = 1.
    ASSERT_TRUE(Physics::Raycast(Ray({10.3f, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.gameObject()->name(), "box");
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
}
