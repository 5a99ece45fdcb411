// The touch pad takes the fingers that begin on the right half of the screen outside the
// interface, as scripted touches on a real canvas show.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "uikit/InputExtension.h"
#include "uikit/Joystick/Runtime/TouchPad.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using Joystick::Runtime::TouchPad;

namespace {

// A 1080 x 1920 screen with two 200 x 200 buttons on its right half: "#Filtered" around
// (800, 1500) and "Menu" around (800, 500).
struct PadScreen {
    Engine engine;
    TouchPad* pad = nullptr;
    std::vector<Vector2> moves;

    PadScreen() {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Button("#Filtered", canvas, {800 - 540, 1500 - 960});
        Button("Menu", canvas, {800 - 540, 500 - 960});
        pad = GameObject::Create("TouchPad")->AddComponent<TouchPad>();
        pad->touchPadValueChanged.AddListener([this](Vector2 d) { moves.push_back(d); });
        engine.Step();
    }
    static void Button(const std::string& name, GameObject* canvas, Vector2 at) {
        auto* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        go->transform()->SetParent(canvas->transform(), false);
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta({200, 200});
        go->AddComponent<Image>();
    }
    void Swipe(int finger, Vector2 from, Vector2 by) {
        InputScript::QueueTouch(finger, TouchPhase::Began, from);
        InputScript::QueueTouch(finger, TouchPhase::Moved, from + by);
        InputScript::QueueTouch(finger, TouchPhase::Ended, from + by);
        engine.RunFrames(3);
    }
};

} // namespace

TEST(TouchPad, TakesTouchesThatBeginOnTheRightOutsideTheInterface) {
    struct Case {
        const char* name;
        Vector2 from;
        bool reported;
    };
    const Case cases[] = {
        {"right half, nothing there", {800, 1000}, true},
        {"left half", {300, 1000}, false},
        {"right half over a filtered button", {800, 1500}, true},
        {"right half over a button", {800, 500}, false},
        {"exactly half way is not the right half", {540, 1000}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadScreen screen;
        screen.Swipe(0, c.from, {-400, 30});
        const std::vector<Vector2> expected = c.reported ? std::vector<Vector2>{{-400, 30}} : std::vector<Vector2>{};
        EXPECT_EQ(screen.moves, expected);
        EXPECT_TRUE(screen.pad->_fingerIds.empty());
    }
}

TEST(TouchPad, ReportsEachTrackedFingerThatMovedInAFrame) {
    PadScreen screen;
    InputScript::QueueTouch(0, TouchPhase::Began, {700, 1000});
    InputScript::QueueTouch(1, TouchPhase::Began, {900, 1000});
    InputScript::QueueTouch(2, TouchPhase::Began, {100, 1000});
    screen.engine.Step();
    ASSERT_EQ(screen.pad->_fingerIds.size(), 2u);
    InputScript::QueueTouch(0, TouchPhase::Moved, {710, 1000});
    InputScript::QueueTouch(1, TouchPhase::Stationary, {900, 1000});
    InputScript::QueueTouch(2, TouchPhase::Moved, {150, 1000});
    screen.engine.Step();
    InputScript::QueueTouch(0, TouchPhase::Moved, {700, 990});
    InputScript::QueueTouch(1, TouchPhase::Moved, {950, 1000});
    screen.engine.Step();
    EXPECT_EQ(screen.moves, (std::vector<Vector2>{{10, 0}, {-10, -10}, {50, 0}}));
}

TEST(InputExtension, FrontHitCountsUnlessItsNameBeginsWithTheFilter) {
    PadScreen screen;
    EXPECT_TRUE(InputExtension::Raycast({800, 500}, "#"));
    EXPECT_FALSE(InputExtension::Raycast({800, 1500}, "#"));
    EXPECT_TRUE(InputExtension::Raycast({800, 1500}, "x"));
    EXPECT_FALSE(InputExtension::Raycast({100, 100}, "#"));
    InputScript::MoveMouse({800, 500});
    screen.engine.Step();
    EXPECT_TRUE(InputExtension::IsMouseRaycastUI("#"));
}
