// The room's camera rig: its free-look camera on the rig's own follow and look-at points, the
// distance and height within the rig's limits with the orbits they shape, and the drags and
// pinches of the touch input that move it.
#include "ball/world/props/CameraSetting.h"

#include "tests/ball_world/support/PropsRoomFixture.h"

#include <gtest/gtest.h>

namespace PropsTest {
namespace {

using Modules::MaskedBall::CameraSetting;
using TesselEngine::InputScript;
using TesselEngine::TouchPhase;
using TesselEngine::Vector2;
using FreeLook = TesselEngine::Kits::CameraRig::FreeLook;

class CameraSettingTest : public PropsRoomFixture {
protected:
    static CameraSetting& Rig() { return *GameObject::Find("CameraControl")->GetComponent<CameraSetting>(); }
    static FreeLook& Camera() { return *Rig().FreeLookCamera(); }

    // One finger down at from, then moved by step pixels per frame for frames frames.
    void Drag(int finger, Vector2 from, Vector2 step, int frames) {
        InputScript::QueueTouch(finger, TouchPhase::Began, from);
        engine->Step(0.02);
        for (int i = 1; i <= frames; ++i) {
            InputScript::QueueTouch(finger, TouchPhase::Moved, from + step * static_cast<float>(i));
            engine->Step(0.02);
        }
        InputScript::QueueTouch(finger, TouchPhase::Ended, from + step * static_cast<float>(frames));
        engine->Step(0.02);
    }
};

TEST_F(CameraSettingTest, TheFreeLookCameraFollowsTheRigsOwnPoints) {
    auto* rig = GameObject::Find("CameraControl")->transform();
    ASSERT_NE(Rig().FreeLookCamera(), nullptr);
    EXPECT_EQ(Camera().follow(), rig->Find("Follow"));
    EXPECT_EQ(Camera().lookAt(), rig->Find("LookAt"));
    EXPECT_EQ(Rig().Follow(), rig->Find("Follow"));
}

// The distance shapes three orbit values and leaves the other three as the rig has them.
TEST_F(CameraSettingTest, DistanceIsClampedAndShapesTheOrbits) {
    struct Case { const char* name; float asked; float distance; };
    const Case cases[] = {{"above the limit", 10, 7}, {"below the limit", 1, 3}, {"inside", 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig().SetCameraDistance(c.asked);
        EXPECT_FLOAT_EQ(Rig().CameraDistance(), c.distance);
        const auto& orbits = Camera().orbits();
        EXPECT_FLOAT_EQ(orbits[FreeLook::TopRig].height, c.distance);
        EXPECT_FLOAT_EQ(orbits[FreeLook::MiddleRig].radius, c.distance);
        EXPECT_FLOAT_EQ(orbits[FreeLook::BottomRig].radius, 0.8f * c.distance);
        EXPECT_FLOAT_EQ(orbits[FreeLook::TopRig].radius, 1);
        EXPECT_FLOAT_EQ(orbits[FreeLook::MiddleRig].height, 1.5f);
        EXPECT_FLOAT_EQ(orbits[FreeLook::BottomRig].height, 0.3f);
    }
}

TEST_F(CameraSettingTest, HeightIsClampedAndBecomesTheVerticalAxis) {
    struct Case { const char* name; float asked; float height; };
    const Case cases[] = {{"above the limit", 1, 0.8f}, {"below the limit", 0, 0.2f}, {"inside", 0.35f, 0.35f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig().SetCameraHeight(c.asked);
        EXPECT_FLOAT_EQ(Rig().CameraHeight(), c.height);
        EXPECT_FLOAT_EQ(Camera().yAxisValue(), c.height);
    }
}

// A drag to the right turns the camera round, a drag upwards lowers it; the scaled speed is cut
// at 100, so a fast drag turns it by 10 x 100 degrees a frame at most (wrapped).
TEST_F(CameraSettingTest, OneFingerDragsTurnAndLowerTheCamera) {
    const float heading = Camera().xAxisValue();
    const float height = Rig().CameraHeight();
    Drag(0, {300, 600}, {0, 2}, 3);
    EXPECT_LT(Rig().CameraHeight(), height);
    EXPECT_FLOAT_EQ(Camera().yAxisValue(), Rig().CameraHeight());
    EXPECT_FLOAT_EQ(Camera().xAxisValue(), heading);

    // 1 px a frame of 0.02 s: 50 px/s, scaled by 0.02 x 60 to 60, turns by 600 degrees a frame.
    Drag(1, {300, 600}, {1, 0}, 1);
    EXPECT_NEAR(Camera().xAxisValue(), heading + 600 - 720, 1e-3);
}

TEST_F(CameraSettingTest, ADragWithAThirdFingerDoesNothing) {
    Rig().SetCameraHeight(0.5f);
    const float heading = Camera().xAxisValue();
    Drag(2, {300, 600}, {3, 3}, 4);
    EXPECT_FLOAT_EQ(Rig().CameraHeight(), 0.5f);
    EXPECT_FLOAT_EQ(Camera().xAxisValue(), heading);
}

// Two fingers spreading bring the camera nearer; with a third finger down (the joystick's,
// which the touch input leaves out of its gestures) the pinch does nothing.
TEST_F(CameraSettingTest, PinchesChangeTheDistanceWithAtMostTwoFingersDown) {
    struct Case { const char* name; bool joystickFinger; bool nearer; };
    const Case cases[] = {{"two fingers", false, true}, {"three fingers", true, false}};
    auto* touch = GameObject::Find("CameraControl")->GetComponent<TesselEngine::Kits::Cloth::TouchInput>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig().SetCameraDistance(5);
        touch->SetFilteredFingerId(c.joystickFinger ? 5 : -1);
        if (c.joystickFinger) InputScript::QueueTouch(5, TouchPhase::Began, {100, 100});
        InputScript::QueueTouch(0, TouchPhase::Began, {400, 900});
        InputScript::QueueTouch(1, TouchPhase::Began, {600, 900});
        engine->Step(0.02);
        for (int i = 1; i <= 3; ++i) {
            if (c.joystickFinger) InputScript::QueueTouch(5, TouchPhase::Stationary, {100, 100});
            InputScript::QueueTouch(0, TouchPhase::Moved, {400.0f - 20 * i, 900});
            InputScript::QueueTouch(1, TouchPhase::Moved, {600.0f + 20 * i, 900});
            engine->Step(0.02);
        }
        for (int finger : {0, 1, 5}) InputScript::QueueTouch(finger, TouchPhase::Ended, {0, 0});
        engine->Step(0.02);
        if (c.nearer) {
            EXPECT_LT(Rig().CameraDistance(), 5);
        } else {
            EXPECT_FLOAT_EQ(Rig().CameraDistance(), 5);
        }
    }
}

// A disabled rig hears no gestures.
TEST_F(CameraSettingTest, ADisabledRigIgnoresDrags) {
    Rig().SetCameraHeight(0.5f);
    Rig().SetEnabled(false);
    Drag(0, {300, 600}, {0, 5}, 3);
    EXPECT_FLOAT_EQ(Rig().CameraHeight(), 0.5f);
}

} // namespace
} // namespace PropsTest
