// The camera mover under scripted fingers: two-finger zoom along the view within its height
// limits, one-finger drag at constant height, and the start position taken once.
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/Camera.h"
#include "uikit/UI/CameraMoveComponent.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using QuenFramework::UI::CameraMoveComponent;

namespace {

// A main camera at (0, 5, -10) looking 30 degrees down; the mover on its own object.
struct CameraScene {
    Engine engine;
    Camera* camera = nullptr;
    CameraMoveComponent* mover = nullptr;
    const Vector3 start{0, 5, -10};

    CameraScene() {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        go->transform()->SetPosition(start);
        go->transform()->SetRotation(Quaternion::Euler(30, 0, 0));
        mover = GameObject::Create("CameraMove")->AddComponent<CameraMoveComponent>();
        engine.Step();
    }
    [[nodiscard]] Vector3 Position() const { return camera->transform()->position(); }
    [[nodiscard]] Vector3 Forward() const { return camera->transform()->forward(); }
    // Both fingers down, then each step moves them to the given half distance apart.
    void PinchFrom(float halfDistance) {
        InputScript::QueueTouch(0, TouchPhase::Began, {540 - halfDistance, 960});
        InputScript::QueueTouch(1, TouchPhase::Began, {540 + halfDistance, 960});
        engine.Step();
    }
    void PinchTo(float halfDistance) {
        InputScript::QueueTouch(0, TouchPhase::Moved, {540 - halfDistance, 960});
        InputScript::QueueTouch(1, TouchPhase::Moved, {540 + halfDistance, 960});
        engine.Step();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

} // namespace

TEST(CameraMoveComponent, SpreadingTwoFingersMovesAlongTheViewByHalfOfK) {
    CameraScene scene;
    scene.PinchFrom(140);
    EXPECT_EQ(scene.mover->_state, CameraMoveComponent::State::Zoom);
    ExpectNear(scene.Position(), scene.start);
    // 280 px apart to 480: k = 200 * 0.005 * 3 = 3, so the camera goes 1.5 along its view.
    scene.PinchTo(240);
    ExpectNear(scene.Position(), scene.start + scene.Forward() * 1.5f);
}

TEST(CameraMoveComponent, ZoomStaysWithinItsHeightRange) {
    CameraScene scene;
    // The view points 30 degrees down (f.y = -0.5): spreading lowers the camera. 200 px apart
    // to 600: k = 400 * 0.005 * 3 = 6, 3 along the view, 1.5 down to 3.5.
    scene.PinchFrom(100);
    scene.PinchTo(300);
    EXPECT_NEAR(scene.Position().y, 3.5f, 1e-3);
    const Vector3 lowest = scene.Position();
    // Another 400 px would sink it to 2, below start - 2: refused, the 600 px pair is kept.
    scene.PinchTo(500);
    ExpectNear(scene.Position(), lowest);
    // Measured from the kept pair, closing to 200 apart raises it 1.5 again.
    scene.PinchTo(100);
    ExpectNear(scene.Position(), scene.start);
    // Closing from 200 px to 2 px (k = -2.97) lifts it 0.74, within start + 4.
    scene.PinchTo(1);
    EXPECT_NEAR(scene.Position().y, 5 + 198 * 0.005f * 3 / 2 * 0.5f, 1e-3);
    // With the upper border at 0.5 the same lift from the start is refused.
    scene.mover->_mapBorder.y = 0.5f;
    scene.PinchTo(100);
    EXPECT_NEAR(scene.Position().y, 5, 1e-3);
    scene.PinchTo(1);
    EXPECT_NEAR(scene.Position().y, 5, 1e-3);
}

TEST(CameraMoveComponent, OneFingerDragsAtConstantHeight) {
    CameraScene scene;
    InputScript::QueueTouch(0, TouchPhase::Began, {540, 960});
    scene.engine.Step();
    const Vector3 grabbed = scene.mover->_mouseMoveBegin;
    ExpectNear(grabbed, scene.camera->ScreenToWorldPoint({540, 960, 3}));
    EXPECT_EQ(scene.mover->_state, CameraMoveComponent::State::Drag);
    // The finger moves right: the world point under it moves right, so the camera moves left.
    const Vector3 under = scene.camera->ScreenToWorldPoint({740, 960, 3});
    InputScript::QueueTouch(0, TouchPhase::Moved, {740, 960});
    scene.engine.Step();
    ExpectNear(scene.Position(), {scene.start.x - (under.x - grabbed.x), scene.start.y, scene.start.z});
    // The box holds x within 4 of the start.
    InputScript::QueueTouch(0, TouchPhase::Moved, {5000, 960});
    scene.engine.Step();
    EXPECT_NEAR(scene.Position().x, scene.start.x - 4, 1e-3);
    EXPECT_NEAR(scene.Position().y, scene.start.y, 1e-4);
    InputScript::QueueTouch(0, TouchPhase::Ended, {5000, 960});
    scene.engine.Step();
    EXPECT_EQ(scene.mover->_state, CameraMoveComponent::State::None);
    EXPECT_EQ(scene.mover->_mouseMoveBegin, (Vector3{}));
}

// The start is taken once: a camera put back on x = 0 somewhere else keeps the first box.
TEST(CameraMoveComponent, TheStartPositionIsTakenOnce) {
    CameraScene scene;
    scene.camera->transform()->SetPosition({0, 20, 0});
    scene.PinchFrom(100);
    scene.PinchTo(300);  // 20 is far above 5 + 4: no zoom at all
    ExpectNear(scene.Position(), {0, 20, 0});
    EXPECT_EQ(scene.mover->_srcCameraPos, scene.start);
}

TEST(CameraMoveComponent, FocusOnKeepsTheHeightAndTheBox) {
    CameraScene scene;
    const Vector3 f = scene.Forward();
    // A point 2 m along the view from the camera is seen from the camera itself.
    const Vector3 ahead = scene.start + f * 2;
    ExpectNear(scene.mover->FocusOn(ahead.x, ahead.y, ahead.z), scene.start);
    ExpectNear(scene.mover->FocusOn(100, 5, -100), {4, 5, -14});
    // A level camera never reaches another height: the point keeps its x and z.
    scene.camera->transform()->SetRotation({});
    ExpectNear(scene.mover->FocusOn(1, 0, -9), {1, 5, -9});
}

// A press over ground takes the grab depth from the ground under the finger (its distance along
// the view), so the drag pans at the ground's rate; a press over nothing keeps the last depth.
TEST(CameraMoveComponent, GrabDepthIsTheGroundUnderTheFinger) {
    CameraScene scene;
    auto* ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
    ground->SetCenter({0, -0.5f, 0});
    ground->SetSize({40, 1, 40});
    // The centre's ray runs along the view, 30 degrees down from a height of 5: it meets y = 0
    // 10 m ahead.
    InputScript::QueueTouch(0, TouchPhase::Began, {540, 960});
    scene.engine.Step();
    EXPECT_NEAR(scene.mover->_cameraHitDistance, 10, 1e-3);
    const Vector3 grabbed = scene.mover->_mouseMoveBegin;
    ExpectNear(grabbed, scene.camera->ScreenToWorldPoint({540, 960, 10}));
    const Vector3 under = scene.camera->ScreenToWorldPoint({640, 960, 10});
    InputScript::QueueTouch(0, TouchPhase::Moved, {640, 960});
    scene.engine.Step();
    EXPECT_NEAR(scene.Position().x, scene.start.x - (under.x - grabbed.x), 1e-3);
    InputScript::QueueTouch(0, TouchPhase::Ended, {640, 960});
    scene.engine.Step();

    // Above the horizon the ray meets nothing: the depth stays 10.
    InputScript::QueueTouch(0, TouchPhase::Began, {540, 1900});
    scene.engine.Step();
    EXPECT_NEAR(scene.mover->_cameraHitDistance, 10, 1e-3);
}
