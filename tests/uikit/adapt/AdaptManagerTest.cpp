// Orientation adaptation on a real scene built from a template: the screen is turned while the
// engine runs and the adapters follow.
#include "engine/Animation/Animator.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Screen.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "uikit/UIKitComponents.h"
#include "uikit/adapt/AdaptManager.h"
#include "uikit/adapt/AnimatorAdapt.h"
#include "uikit/adapt/CallbackAdapt.h"
#include "uikit/adapt/RectTransformAdapt.h"
#include "uikit/adapt/TransformAdapt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;
using namespace ScreenAdapt;

namespace {

struct AdaptScene {
    Engine engine;
    GameObject* root = nullptr;

    explicit AdaptScene(const std::string& children, int width = 1080, int height = 1920) {
        Screen::SetResolution(width, height);
        QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
        root = TemplateReader::Instantiate(R"({"name": "Root", "components": [{"type": "RectTransform"}, {"type": "AdaptManager"}],
            "children": [)" + children + "]}");
    }
    template <typename T>
    T* Get(const std::string& path) {
        return root->transform()->Find(path)->GetComponent<T>();
    }
    RectTransform* Rect(const std::string& path) { return dynamic_cast<RectTransform*>(root->transform()->Find(path)); }
    void Turn(int width, int height) {
        Screen::SetResolution(width, height);
        engine.Step();
    }
};

const char* TwoPanels = R"(
  {"name": "A", "components": [{"type": "RectTransform"}, {"type": "RectTransformAdapt",
     "LandscapeConfig": {"sizeDelta": [800, 100], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "localScale": [1, 1, 1]},
     "PortraitConfig": {"sizeDelta": [300, 100], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "localScale": [1, 1, 1]}}]},
  {"name": "B", "components": [{"type": "RectTransform"}, {"type": "RectTransformAdapt",
     "LandscapeConfig": {"sizeDelta": [900, 50], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "localScale": [1, 1, 1]},
     "PortraitConfig": {"sizeDelta": [400, 50], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "localScale": [1, 1, 1]}}]})";

} // namespace

// A turn applies every adapter's new configuration before any orientation callback runs; the
// callback of the new orientation runs, not the other one; a square screen is portrait.
TEST(AdaptManager, TurningAppliesEveryConfigBeforeAnyCallback) {
    AdaptScene scene(TwoPanels);
    EXPECT_EQ(scene.Rect("A")->sizeDelta(), (Vector2{300, 100}));
    std::vector<std::string> calls;
    scene.Get<RectTransformAdapt>("A")->onLandscapeAction = [&] { calls.push_back("A landscape, B " + std::to_string(static_cast<int>(scene.Rect("B")->sizeDelta().x))); };
    scene.Get<RectTransformAdapt>("A")->onPortraitAction = [&] { calls.push_back("A portrait"); };

    scene.Turn(1920, 1080);
    EXPECT_EQ(scene.Rect("A")->sizeDelta(), (Vector2{800, 100}));
    EXPECT_EQ(calls, (std::vector<std::string>{"A landscape, B 900"}));
    scene.engine.RunFrames(3);
    EXPECT_EQ(calls.size(), 1u);  // polled, but nothing turned

    scene.Turn(1500, 1500);
    EXPECT_FALSE(AdaptManager::IsLandscape());
    EXPECT_EQ(scene.Rect("B")->sizeDelta(), (Vector2{400, 50}));
    EXPECT_EQ(calls.back(), "A portrait");
}

// An adapter set up in landscape applies its landscape configuration at once; registering it
// again neither lists it twice nor applies it again.
TEST(AdaptManager, RegistrationAppliesOnceAndOnlyOnce) {
    AdaptScene scene(TwoPanels, 1920, 1080);
    EXPECT_EQ(scene.Rect("B")->sizeDelta(), (Vector2{900, 50}));
    AdaptManager* manager = AdaptManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* adapter = scene.Get<RectTransformAdapt>("A");
    scene.Rect("A")->SetSizeDelta({1, 1});
    manager->Register(adapter);
    EXPECT_EQ(scene.Rect("A")->sizeDelta(), (Vector2{1, 1}));
    EXPECT_EQ(manager->adaptBases().size(), 2u);

    // Destroyed, the manager is no longer handed out; adapters destroyed later leave quietly,
    // without touching the manager set up since, which never listed them.
    Object::DestroyImmediate(scene.root->GetComponent<AdaptManager>());
    EXPECT_EQ(AdaptManager::Instance(), nullptr);
    auto* next = GameObject::Create("NextManager")->AddComponent<AdaptManager>();
    ASSERT_EQ(AdaptManager::Instance(), next);
    next->Register(scene.Get<RectTransformAdapt>("B"));
    Object::DestroyImmediate(scene.Rect("A")->gameObject());
    EXPECT_EQ(scene.root->transform()->Find("A"), nullptr);
    EXPECT_EQ(next->adaptBases(), (std::vector<IAdaptBase*>{scene.Get<RectTransformAdapt>("B")}));
}

// The rectangle adapter touches the active flag only with useIsActive, never applies the local
// position and ignores the z of the anchored position (and copies it as 0); the transform
// adapter always sets the flag and, with updateApply, holds its pose every frame.
TEST(AdaptManager, RectAndTransformAdaptersApplyWhatTheirConfigsSay) {
    AdaptScene scene(R"(
      {"name": "Flagless", "components": [{"type": "RectTransform"}, {"type": "RectTransformAdapt",
         "PortraitConfig": {"useIsActive": false, "isActive": false, "anchoredPosition": [5, 6, 7], "localPosition": [90, 90, 90], "sizeDelta": [10, 10]}}]},
      {"name": "Hidden", "components": [{"type": "RectTransform"}, {"type": "RectTransformAdapt",
         "PortraitConfig": {"useIsActive": true, "isActive": false}}]},
      {"name": "Held", "components": [{"type": "Transform"}, {"type": "TransformAdapt",
         "PortraitConfig": {"updateApply": true, "isActive": true, "localPosition": [1, 2, 3], "localScale": [2, 2, 2]}}]})");
    EXPECT_TRUE(scene.Rect("Flagless")->gameObject()->activeSelf());
    EXPECT_EQ(scene.Rect("Flagless")->anchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(scene.Rect("Flagless")->localPosition().z, 0);
    auto* flagless = scene.Get<RectTransformAdapt>("Flagless");
    scene.Rect("Flagless")->SetLocalPosition({5, 6, 9});
    flagless->Copy2LandscapeConfig();
    EXPECT_EQ(flagless->LandscapeConfig->anchoredPosition.z, 0);
    EXPECT_FALSE(scene.root->transform()->Find("Hidden")->gameObject()->activeSelf());

    Transform* held = scene.root->transform()->Find("Held");
    held->SetLocalPosition({50, 50, 50});
    scene.engine.Step();
    EXPECT_EQ(held->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(held->localScale(), (Vector3{2, 2, 2}));
}

// Animator parameter strings: the kind is case-insensitive; an unknown kind is logged with its
// lower-cased name; a value that does not parse is logged; the other entries and the state apply.
TEST(AnimatorAdapt, SetsParametersFromStringsAndSkipsBadOnes) {
    Console::Clear();
    AdaptScene scene(R"(
      {"name": "Avatar", "components": [{"type": "Transform"}, {"type": "Animator"}, {"type": "AnimatorAdapt",
         "PortraitConfig": {"animParams": ["Int|Blend|2", "color|Tint|1", "int|Broken|x", "float|Speed|0.5", "BOOL|Open|True", "trigger|Jump", "int"],
                            "animName": "Idle"}}]})");
    const AnimatorParameters& p = scene.Get<Animator>("Avatar")->parameters();
    EXPECT_EQ(p.GetInteger("Blend"), 2);
    EXPECT_EQ(p.GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(p.GetBool("Open"));
    EXPECT_TRUE(p.GetTrigger("Jump"));
    EXPECT_EQ(p.GetInteger("Broken"), 0);
    int unsupported = 0;
    int malformed = 0;
    for (const auto& line : Console::Lines()) {
        unsupported += line.text == "不支持的类型：color" ? 1 : 0;
        malformed += line.text.find("malformed parameter") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(unsupported, 1);
    EXPECT_EQ(malformed, 2);
}

// A callback adapter calls its event with the configuration's string on each turn.
TEST(CallbackAdapt, CallsItsEventWithTheConfiguredString) {
    AdaptScene scene(R"({"name": "Hook", "components": [{"type": "Transform"}, {"type": "CallbackAdapt",
        "LandscapeConfig": {"param": "wide"}, "PortraitConfig": {"param": "tall"}}]})");
    auto* adapter = scene.Get<CallbackAdapt>("Hook");
    std::vector<std::string> got;
    adapter->LandscapeConfig->changeCallback.AddListener([&](std::string s) { got.push_back(s); });
    adapter->PortraitConfig->changeCallback.AddListener([&](std::string s) { got.push_back(s); });
    scene.Turn(1920, 1080);
    scene.Turn(1080, 1920);
    EXPECT_EQ(got, (std::vector<std::string>{"wide", "tall"}));
}

// The camera and scroll-area adapters set their targets per orientation.
TEST(AdaptManager, CameraAndScrollAreaFollowTheTurn) {
    AdaptScene scene(R"(
      {"name": "Camera", "components": [{"type": "Transform"}, {"type": "Camera", "orthographic": true}, {"type": "CameraAdapt",
         "LandscapeConfig": {"orthographicSize": 3}, "PortraitConfig": {"orthographicSize": 8}}]},
      {"name": "Scroll", "components": [{"type": "RectTransform"}, {"type": "ScrollRect"}, {"type": "ScrollRectAdapt",
         "LandscapeConfig": {"vertical": false, "horizontal": true}, "PortraitConfig": {"vertical": true, "horizontal": false}}]})");
    EXPECT_EQ(scene.Get<Camera>("Camera")->orthographicSize(), 8);
    EXPECT_TRUE(scene.Get<ScrollRect>("Scroll")->vertical());
    EXPECT_FALSE(scene.Get<ScrollRect>("Scroll")->horizontal());
    scene.Turn(1920, 1080);
    EXPECT_EQ(scene.Get<Camera>("Camera")->orthographicSize(), 3);
    EXPECT_FALSE(scene.Get<ScrollRect>("Scroll")->vertical());
    EXPECT_TRUE(scene.Get<ScrollRect>("Scroll")->horizontal());
}

// An adapter leaves the manager it registered with, also once a later manager is the current
// one: the first manager never calls a destroyed adapter on its next turn.
TEST(AdaptManager, DestroyedAdapterLeavesTheManagerItRegisteredWith) {
    AdaptScene scene(TwoPanels);
    AdaptManager* first = AdaptManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->adaptBases().size(), 2u);
    auto* second = GameObject::Create("SecondManager")->AddComponent<AdaptManager>();
    ASSERT_EQ(AdaptManager::Instance(), second);

    Object::DestroyImmediate(scene.Rect("A")->gameObject());
    EXPECT_EQ(first->adaptBases(), (std::vector<IAdaptBase*>{scene.Get<RectTransformAdapt>("B")}));
    EXPECT_TRUE(second->adaptBases().empty());
    scene.Turn(1920, 1080);
    EXPECT_EQ(scene.Rect("B")->sizeDelta(), (Vector2{900, 50}));
}

// The callback adapter's listeners come from the layout: each orientation's call runs on the
// copy's own objects with that orientation's parameter, at set-up and on every turn.
TEST(AdaptManager, CallbackAdapterCallsTheListenersOfItsLayout) {
    AdaptScene scene(R"(
      {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "CallbackAdapt",
         "LandscapeConfig": {"param": "wide", "changeCallback": [{"method": "Text.text"}, {"target": "Mark", "method": "GameObject.SetActive", "argument": true}]},
         "PortraitConfig": {"param": "tall", "changeCallback": [{"method": "Text.text"}]}}],
       "children": [{"name": "Mark", "active": false, "components": [{"type": "RectTransform"}]}]})");
    auto* title = scene.root->transform()->Find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "tall");
    scene.Turn(1920, 1080);
    EXPECT_EQ(title->text(), "wide");
    EXPECT_TRUE(scene.root->transform()->Find("Title/Mark")->gameObject()->activeSelf());
    scene.Turn(1080, 1920);
    EXPECT_EQ(title->text(), "tall");
}
