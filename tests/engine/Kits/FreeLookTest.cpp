// The camera rig's free-look camera: where its axis values and orbits put it around the follow
// target, facing the look-at target, and how templates and copies set it up.
#include "engine/Kits/CameraRig/FreeLook.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TesselEngine;
using TesselEngine::Kits::CameraRig::FreeLook;
using TesselEngine::Testing::ExpectNear;

namespace {

// Follow target at (1, 0, 2), look-at point 1 m above it; orbits at their defaults: top 4.5 / 1.75,
// middle 2.5 / 3, bottom 0.4 / 1.3 (height / radius).
struct Rig {
    // First member, so the engine is there before the constructor creates its objects.
    Engine engine;
    FreeLook* rig = nullptr;
    Transform* follow = nullptr;
    Transform* lookAt = nullptr;

    Rig() {
        rig = GameObject::Create("FreeLook")->AddComponent<FreeLook>();
        follow = GameObject::Create("Follow")->transform();
        follow->SetPosition({1, 0, 2});
        lookAt = GameObject::Create("LookAt")->transform();
        lookAt->SetPosition({1, 1, 2});
        // The targets are separate objects: follow decides the position, look-at the direction.
        rig->SetFollow(follow);
        rig->SetLookAt(lookAt);
    }
};

} // namespace

TEST(FreeLook, SitsOnTheOrbitItsAxisValuesChooseAndLooksAtItsTarget) {
    // An empty orbits function leaves the default orbits in place.
    struct Case { const char* name; float x, y; std::function<void(FreeLook&)> orbits; Vector3 position; };
    // The expected position is the follow target plus the orbit's height, set back by its radius.
    // In the middle that is height 2.5 and z = 2 - 3 = -1. Between orbits both values are blended
    // evenly: at 0.75, height (2.5 + 4.5) / 2 = 3.5 and radius (3 + 1.75) / 2 = 2.375, so z =
    // -0.375. Turned by 90 degrees, the radius is taken from x instead: 1 - 3 = -2.
    const Case cases[] = {
        {"middle orbit, behind the target", 0, 0.5f, {}, {1, 2.5f, -1}},
        {"top orbit", 0, 1, {}, {1, 4.5f, 0.25f}},
        {"bottom orbit", 0, 0, {}, {1, 0.4f, 0.7f}},
        {"halfway up to the top", 0, 0.75f, {}, {1, 3.5f, -0.375f}},
        {"halfway down to the bottom", 0, 0.25f, {}, {1, 1.45f, -0.15f}},
        {"a quarter turn puts it on -x", 90, 0.5f, {}, {-2, 2.5f, 2}},
        {"orbits written in place move it",  0, 0.5f, [](FreeLook& r) { r.orbits()[FreeLook::MiddleRig] = {1, 7}; }, {1, 1, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        r.rig->SetXAxisValue(c.x);
        r.rig->SetYAxisValue(c.y);
        if (c.orbits) c.orbits(*r.rig);
        // The setters and orbit changes come before this step, which is what places the camera.
        r.engine.Step();
        ExpectNear(r.rig->transform()->position(), c.position);
        // Forward has length 1, so the way from the expected position to the look-at point is
        // divided by its length before comparing.
        const Vector3 towards = r.lookAt->position() - c.position;
        ExpectNear(r.rig->transform()->forward(), towards / towards.magnitude());
    }
}

TEST(FreeLook, WrapsTheHeadingAndClampsTheVerticalAxis) {
    struct Case { float set, x; };
    // Headings are kept from -180 up to but not including 180: 190 - 360 = -170, -190 + 360 = 170,
    // and 180 itself becomes -180.
    const Case headings[] = {{10, 10}, {190, -170}, {-190, 170}, {720, 0}, {180, -180}};
    Rig r;
    for (const auto& c : headings) {
        SCOPED_TRACE(c.set);
        r.rig->SetXAxisValue(c.set);
        EXPECT_NEAR(r.rig->xAxisValue(), c.x, 1e-4f);
    }
    // The vertical axis stops at 0 and 1 rather than wrapping, since its ends are the bottom and
    // top orbits.
    const Case heights[] = {{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}};
    for (const auto& c : heights) {
        SCOPED_TRACE(c.set);
        r.rig->SetYAxisValue(c.set);
        EXPECT_FLOAT_EQ(r.rig->yAxisValue(), c.x);
    }
}

TEST(FreeLook, StaysWhereItIsWithoutAFollowTarget) {
    Rig r;
    // The look-at target stays set, so the missing follow target alone keeps the camera in place.
    r.rig->SetFollow(nullptr);
    r.rig->transform()->SetPosition({9, 9, 9});
    r.engine.Step();
    ExpectNear(r.rig->transform()->position(), {9, 9, 9});
}

// A rig copied with its targets inside the copied tree follows the copy's own targets.
TEST(FreeLook, TemplatesSetItsAxesAndOrbitsAndCopiesFollowTheirOwnTargets) {
    Engine engine;
    // Orbits are listed top, middle, bottom, as height and radius. The heading passes through the
    // same wrapping as the setter: 200 - 360 = -160.
    GameObject* cameraRig = TemplateReader::Instantiate(R"({"name": "CameraRig", "children": [
        {"name": "Follow"}, {"name": "LookAt"},
        {"name": "FreeLook", "components": [{"type": "FreeLook", "xAxis": 200, "yAxis": 1, "orbits": [[7, 1], [2, 7], [0.5, 5.6]]}]}]})");
    ASSERT_NE(cameraRig, nullptr);
    auto* rig = cameraRig->transform()->Find("FreeLook")->gameObject()->GetComponent<FreeLook>();
    ASSERT_NE(rig, nullptr);
    EXPECT_NEAR(rig->xAxisValue(), -160, 1e-4f);
    EXPECT_FLOAT_EQ(rig->yAxisValue(), 1);
    EXPECT_FLOAT_EQ(rig->orbits()[FreeLook::TopRig].height, 7);
    EXPECT_FLOAT_EQ(rig->orbits()[FreeLook::BottomRig].radius, 5.6f);
    // Both targets are set before the copy is made and lie inside the copied tree, so the copy's
    // references can point to its own children.
    rig->SetFollow(cameraRig->transform()->Find("Follow"));
    rig->SetLookAt(cameraRig->transform()->Find("LookAt"));

    GameObject* copy = Object::Instantiate(*cameraRig);
    auto* copied = copy->transform()->Find("FreeLook")->gameObject()->GetComponent<FreeLook>();
    EXPECT_EQ(copied->follow(), copy->transform()->Find("Follow"));
    EXPECT_EQ(copied->lookAt(), copy->transform()->Find("LookAt"));

    // A single orbit where three are needed is refused with an exception.
    EXPECT_THROW((void)TemplateReader::Instantiate(R"({"name": "x", "components": [{"type": "FreeLook", "orbits": [[1, 2]]}]})"), TemplateException);
}
