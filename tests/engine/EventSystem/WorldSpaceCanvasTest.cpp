// Name plates on world-space canvases over avatars, tapped through the main camera: the plate
// under the finger is clicked, the nearest one when plates line up, screen canvases come first,
// and plates turned away or without a camera are not hit.
#include "engine/EventSystem/EventSystem.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// Sets up an engine with a main camera, an event system and a list of clicked names, then adds
// plates and taps at points given in world space. A tap is projected to the screen through the
// camera, runs through the event system during the next frames and ends in a button's listener,
// which adds its name to the list. The engine is the first member, so it exists before the
// constructor creates objects.
struct Room {
    Engine engine;
    Camera* camera = nullptr;
    std::vector<std::string> clicks;

    // The camera stands at height 1.5, five metres in front of the plane z = 0 where most plates
    // hang, and is found by its tag.
    Room() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 1.5f, -5});
        camera = cam->AddComponent<Camera>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A plate of 200 x 50 canvas units scaled to 0.0011 m per unit, its name button filling it.
    GameObject* Plate(const std::string& name, Vector3 at, float yaw = 0) {
        GameObject* plate = GameObject::Create(name);
        plate->SetActive(false);  // a canvas takes its render mode before it wakes, as from a template
        plate->AddComponent<RectTransform>()->SetSizeDelta({200, 50});
        plate->transform()->SetPosition(at);
        plate->transform()->SetLocalEulerAngles({0, yaw, 0});
        plate->transform()->SetLocalScale({0.0011f, 0.0011f, 1});
        plate->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        GameObject* button = GameObject::Create("Name");
        auto* rect = button->AddComponent<RectTransform>();
        // Keeps the button's local pose, so it takes on the plate's small scale and its turn
        // instead of compensating for them.
        button->transform()->SetParent(plate->transform(), false);
        rect->SetSizeDelta({200, 50});
        button->AddComponent<Image>();
        // The name is copied, since the click comes after Plate has returned; the list is reached
        // through the room, which must outlive the button.
        button->AddComponent<Button>()->onClick().AddListener([this, name] { clicks.push_back(name); });
        // Waking comes last, once the render mode and the button are in place.
        plate->SetActive(true);
        return plate;
    }

    void TapAt(Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        InputScript::Tap({screen.x, screen.y});
        // The tap is handled while frames run, so the clicks can be checked after this.
        engine.RunFrames(2);
    }
};

} // namespace

TEST(WorldSpaceCanvas, TapsReachThePlateUnderTheFingerThroughTheMainCamera) {
    struct Case {
        const char* name;
        std::function<void(Room&)> build;
        Vector3 tap;
        std::vector<std::string> clicks;
    };
    // A plate measures 200 * 0.0011 = 0.22 m by 0.055 m, so it reaches 0.11 m sideways and 0.0275
    // m up from its centre. The tap at x = 0.1, y = 2.02 is therefore still inside, while x = 0.13
    // is outside.
    const Case cases[] = {
        {"on the plate", [](Room& r) { r.Plate("Ann", {0, 2, 0}); }, {0, 2, 0}, {"Ann"}},
        {"near its edge", [](Room& r) { r.Plate("Ann", {0, 2, 0}); }, {0.1f, 2.02f, 0}, {"Ann"}},
        {"beside it", [](Room& r) { r.Plate("Ann", {0, 2, 0}); }, {0.13f, 2, 0}, {}},
        {"the nearer of two plates in line",
         [](Room& r) {
             // On the same line of sight: from the camera at (0, 1.5, -5) through (0, 2, 0) the
             // ray rises 0.1 per metre and is at y = 2.5 when z = 5. The far plate is made first,
             // so creation order and distance differ.
             r.Plate("Far", {0, 2.5f, 5});
             r.Plate("Near", {0, 2, 0});
         },
         {0, 2, 0},
         {"Near"}},
        {"a plate turned away from the camera", [](Room& r) { r.Plate("Ann", {0, 2, 0}, 180); }, {0, 2, 0}, {}},
        {"a plate turned a little still faces it", [](Room& r) { r.Plate("Ann", {0, 2, 0}, 30); }, {0, 2, 0}, {"Ann"}},
        {"behind the camera", [](Room& r) { r.Plate("Ann", {0, 2, -8}); }, {0, 2, 0}, {}},
        {"without a main camera",
         [](Room& r) {
             // The room keeps its own pointer to the camera, so the tap is still projected
             // correctly and just the lookup of a main camera fails.
             r.Plate("Ann", {0, 2, 0});
             r.camera->gameObject()->SetTag("Untagged");
         },
         {0, 2, 0},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new room for each case, so plates and clicks don't carry over.
        Room room;
        c.build(room);
        room.TapAt(c.tap);
        EXPECT_EQ(room.clicks, c.clicks);
    }
}

TEST(WorldSpaceCanvas, ScreenCanvasesLieOverThePlates) {
    Room room;
    room.Plate("Ann", {0, 2, 0});
    // The canvas sets no render mode here, so it is a screen canvas, and its menu is large enough
    // to cover the tapped point.
    GameObject* hud = TemplateReader::Instantiate(R"({"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Menu", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "Image"},
            {"type": "Button"}]}]})");
    ASSERT_NE(hud, nullptr);
    hud->transform()->Find("Menu")->GetComponent<Button>()->onClick().AddListener([&] { room.clicks.push_back("Menu"); });
    room.TapAt({0, 2, 0});
    EXPECT_EQ(room.clicks, (std::vector<std::string>{"Menu"}));

    std::vector<RaycastResult> hits;
    PointerEventData data;
    const Vector3 screen = room.camera->WorldToScreenPoint({0, 2, 0});
    data.position = {screen.x, screen.y};
    EventSystem::current()->RaycastAll(data, hits);
    // A click goes to the topmost target alone, but the raycast lists both, the screen canvas
    // first and then the plate's button.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Menu");
    EXPECT_EQ(hits[1].gameObject->name(), "Name");
    EXPECT_TRUE(hits[1].worldSpace);
    const Ray ray = room.camera->ScreenPointToRay(screen);
    // Walking the reported distance along the ray must lead back to the tapped point, within a
    // millimetre.
    EXPECT_NEAR(Vector3::Distance(ray.GetPoint(hits[1].distance), {0, 2, 0}), 0, 1e-3f) << "the distance along the camera's ray";
}
