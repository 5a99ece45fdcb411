// Cameras on a real engine: which one is the main camera, the projection of world points to the
// screen and back, rays through screen points, and cameras read from templates.
#include "engine/Rendering/Camera.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Object.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace TesselEngine;

namespace {

// Compares each component on its own; callers pass a wider tolerance where the values are pixels.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The default tag keeps a helper camera from becoming Camera::main(). The object belongs to the
// engine, so the pointer holds until the object is destroyed or the engine ends.
Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler = {}, const std::string& tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    return go->AddComponent<Camera>();
}

// Dividing by 360 instead of 180 halves the angle on its way to radians: 60 degrees gives tan(30),
// about 0.577.
float TanHalf(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 360.0f); }

} // namespace

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;  // 1080 x 1920
    EXPECT_EQ(Camera::main(), nullptr);

    // Created before the tagged ones, so being first is not enough without the tag.
    Camera* other = MakeCamera("Other", {});
    Camera* first = MakeCamera("Main Camera", {}, {}, "MainCamera");
    Camera* second = MakeCamera("Second", {}, {}, "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object takes its camera out just as disabling the component does, which leaves
    // the untagged one in allCameras().
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});

    first->SetEnabled(true);  // enabled again: now last in enable order, but the only tagged one
    EXPECT_EQ(Camera::main(), first);
    // Takes effect at once, without waiting for the end of a frame, so the next line must already
    // find no main camera. The pointer first is no longer valid from here on.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, ProjectsWorldPointsToScreenPixelsWithDepth) {
    Engine engine;  // 1080 x 1920: aspect 0.5625
    const float aspect = 1080.0f / 1920.0f;
    // Both cameras stand at z = -10 and look along +z, so a world point at z = 0 has depth 10.
    Camera* perspective = MakeCamera("Perspective", {0, 0, -10});
    Camera* ortho = MakeCamera("Ortho", {0, 0, -10});
    ortho->SetOrthographic(true);
    // The size is half the visible height: y = 5 lands on the top edge at 1920. Half the width is
    // 5 * 0.5625 = 2.8125, the left edge.
    ortho->SetOrthographicSize(5);
    EXPECT_FLOAT_EQ(perspective->aspect(), aspect);

    // Half the height seen at depth 10 with a field of view of 60 degrees, about 5.77. At depth 20
    // the same height covers half as much: 960 + 480 = 1440.
    const float top = 10 * TanHalf(60);
    // The screen column holds pixels in x and y, counted from the bottom left, and the depth in
    // world units in z.
    struct Case {
        const char* name;
        Camera* camera;
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {"perspective centre", perspective, {0, 0, 0}, {540, 960, 10}},
        {"perspective top edge", perspective, {0, top, 0}, {540, 1920, 10}},
        {"perspective right edge", perspective, {top * aspect, 0, 0}, {1080, 960, 10}},
        {"perspective further away shrinks", perspective, {0, top, 10}, {540, 1440, 20}},
        {"ortho top edge", ortho, {0, 5, 0}, {540, 1920, 10}},
        {"ortho left edge", ortho, {-5 * aspect, 0, 0}, {0, 960, 10}},
        {"ortho depth does not shrink", ortho, {0, 5, 30}, {540, 1920, 40}},
        {"behind the camera has negative depth", ortho, {0, 0, -12}, {540, 960, -2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.camera->WorldToScreenPoint(c.world), c.screen, 2e-2f);
        // The way back needs the depth in z, since a pixel alone names a whole line of points; the
        // negative depth behind the camera must work too.
        ExpectNear(c.camera->ScreenToWorldPoint(c.screen), c.world, 2e-3f);
    }
}

TEST(Camera, ScreenAndWorldRoundTripForATurnedCameraInBothProjections) {
    Engine engine;
    // Turned about all three axes, so a wrong rotation order or a swapped axis shows, which the
    // unturned cameras above would hide.
    Camera* camera = MakeCamera("Turned", {3, 4, -5}, {20, 35, 10});
    camera->SetFieldOfView(40);
    const Vector3 world{1.5f, 2.0f, 6.0f};
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera->SetOrthographic(orthographic);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // Depth is the distance along the view axis.
        EXPECT_NEAR(screen.z, Vector3::Dot(world - camera->transform()->position(), camera->transform()->forward()), 1e-3f);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
    }
}

TEST(Camera, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    Engine engine;
    Camera* camera = MakeCamera("Turned", {1, 2, -8}, {0, 30, 0});
    const Vector3 screen{200, 1500, 0};
    const Ray ray = camera->ScreenPointToRay(screen);
    // The same pixel with the near distance as its depth gives the expected origin independently
    // of the ray code.
    const Vector3 onNear = camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()});
    ExpectNear(ray.origin, onNear);
    // A second point on the same pixel, further in. The unit vector from the origin to it must be
    // the direction of the ray.
    const Vector3 at7 = camera->ScreenToWorldPoint({screen.x, screen.y, 7});
    const Vector3 toAt7 = at7 - ray.origin;
    ExpectNear(ray.direction, toAt7 / toAt7.magnitude());
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);

    const Ray centre = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(centre.direction, camera->transform()->forward());

    camera->SetOrthographic(true);
    // Orthographic rays are parallel: this off-centre pixel has the same direction as the centre
    // one.
    const Ray parallel = camera->ScreenPointToRay(screen);
    ExpectNear(parallel.direction, camera->transform()->forward());
}

TEST(Camera, ViewportRectPlacesTheScreenPointsOfASplitScreen) {
    Engine engine;
    Camera* camera = MakeCamera("Right half", {0, 0, -10});
    // The rect is x, y, width and height as fractions of the screen, here 540 pixels wide from x =
    // 540. The centre of the view is therefore at 540 + 270 = 810.
    camera->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1920.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {810, 960, 10});
    // Viewport points are relative to the rect of the camera, so its centre stays at 0.5 although
    // pixel 810 is at 0.75 of the screen.
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    // Goes back to the shape of the rect, 540 by 1920, not to that of the whole screen.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1920.0f);
}

TEST(Camera, MatricesSetFromOutsideReplaceTheDerivedOnesUntilReset) {
    Engine engine;
    Camera* camera = MakeCamera("Cam", {0, 0, -10});
    const Vector3 derived = camera->WorldToScreenPoint({1, 1, 0});

    // Mirror through y = 0: a point above the plane is seen where its mirror image would be.
    camera->SetWorldToCameraMatrix(camera->worldToCameraMatrix() * Matrix4x4::Scale({1, -1, 1}));
    // The mirror is multiplied on the right, so it acts on the world point first: (1, -1, 0)
    // becomes (1, 1, 0) and lands on the pixel derived above.
    ExpectNear(camera->WorldToScreenPoint({1, -1, 0}), derived, 1e-2f);
    camera->ResetWorldToCameraMatrix();
    ExpectNear(camera->WorldToScreenPoint({1, 1, 0}), derived, 1e-2f);

    camera->SetProjectionMatrix(Matrix4x4::Perspective(90, 1, 1, 100));
    // Entry (1, 1) is one over the tangent of half the field of view: 90 degrees gives 1 / tan(45)
    // = 1, and the default 60 gives about 1.732 after the reset.
    EXPECT_FLOAT_EQ(camera->projectionMatrix()(1, 1), 1);
    camera->ResetProjectionMatrix();
    EXPECT_FLOAT_EQ(camera->projectionMatrix()(1, 1), 1 / TanHalf(60));
}

TEST(Camera, CullingMaskSelectsLayers) {
    Engine engine;
    Camera* camera = MakeCamera("Cam", {});
    // Culls answers whether a layer is left out, so false means visible. A new camera sees layers
    // 0 and 31 alike.
    EXPECT_FALSE(camera->Culls(0));
    EXPECT_FALSE(camera->Culls(31));
    // Bits 5 and 8, a mask of 32 + 256 = 288; the layers without a bit are left out.
    camera->SetCullingMask((1 << 5) | (1 << 8));
    EXPECT_FALSE(camera->Culls(5));
    EXPECT_FALSE(camera->Culls(8));
    EXPECT_TRUE(camera->Culls(0));
    EXPECT_TRUE(camera->Culls(9));
    // A layer number beyond the 32 bits of the mask counts as left out. Shifting an int that far
    // would be undefined, so it has to be caught first.
    EXPECT_TRUE(camera->Culls(40));
}

TEST(Camera, IsReadFromTemplates) {
    Engine engine;
    GameObject* go = TemplateReader::Instantiate(R"({"name": "Main Camera", "components": [{"type": "Camera",
        "fieldOfView": 35, "orthographic": true, "orthographicSize": 7.5, "nearClipPlane": 0.1, "farClipPlane": 50,
        "depth": -1, "cullingMask": 6, "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]}]})");
    auto* camera = go->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 35);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 50);
    EXPECT_FLOAT_EQ(camera->depth(), -1);
    // 6 sets bits 1 and 2, so this camera sees those two layers.
    EXPECT_EQ(camera->cullingMask(), 6);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor(), Color::black());
}

TEST(Camera, ACopyKeepsTheSettingsButNotTheAttachedCommandLists) {
    Engine engine;
    auto tree = GameObject::CreateTemplate("Camera");
    auto* camera = tree->AddComponent<Camera>();
    camera->SetFieldOfView(30);
    // Attached to the template's camera alone. The copy below starts without command lists while
    // the source keeps its one.
    camera->AddCommandBuffer(CameraEvent::AfterEverything, std::make_shared<CommandBuffer>("mine"));
    GameObject* copy = Object::Instantiate(*tree);
    auto* copied = copy->GetComponent<Camera>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->fieldOfView(), 30);
    EXPECT_EQ(copied->commandBufferCount(), 0);
    EXPECT_EQ(camera->commandBufferCount(), 1);
}
