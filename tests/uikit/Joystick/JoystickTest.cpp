// The joystick on a real canvas, driven by scripted fingers: press, drag, second finger,
// release in both orientations, and its report once per physics step.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "support/Wait.h"
#include "uikit/Joystick/Runtime/Joystick.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using Stick = Joystick::Runtime::Joystick;

namespace {

LaunchSettings ScreenOf(int width, int height) {
    LaunchSettings settings;
    settings.screenWidth = width;
    settings.screenHeight = height;
    return settings;
}

// The joystick fills the lower-left 600 x 800 of the screen; its background rests at (165, y)
// with the knob, the arrow and the scale decoration under it.
struct JoystickScreen {
    Engine engine;
    Stick* stick = nullptr;
    RectTransform* background = nullptr;
    std::vector<Vector2> reports;

    explicit JoystickScreen(LaunchSettings settings = ScreenOf(1080, 1920)) : engine(std::move(settings)) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* area = Child("Joystick", canvas);
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({0, 0});
        area->SetPivot({0, 0});
        area->SetSizeDelta({600, 800});
        area->gameObject()->AddComponent<Image>();
        background = Child("BackGround", area->gameObject());
        background->SetAnchorMin({0, 0});
        background->SetAnchorMax({0, 0});
        stick = area->gameObject()->AddComponent<Stick>();
        stick->backGround = background;
        stick->knob = Child("Knob", background->gameObject());
        stick->arrow = Child("Arrow", background->gameObject());
        stick->showScale = Child("ShowScale", background->gameObject());
        stick->valueChanged.AddListener([this](Vector2 v) { reports.push_back(v); });
        stick->SetEnabled(false);  // the reset places the background at rest
        stick->SetEnabled(true);
        engine.Step();
    }
    static RectTransform* Child(const std::string& name, GameObject* parent) {
        auto* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        go->transform()->SetParent(parent->transform(), false);
        rect->SetSizeDelta({100, 100});
        return rect;
    }
    // Runs frames until at least one physics step has reported, and answers the last report.
    Vector2 NextReports() {
        reports.clear();
        if (!QuenTest::AdvanceUntil(engine, [&] { return !reports.empty(); })) {
            ADD_FAILURE() << "no physics step reported";
            return {};
        }
        return reports.back();
    }
    void Finger(int id, TouchPhase phase, Vector2 at) {
        InputScript::QueueTouch(id, phase, at);
        engine.Step();
    }
};

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

} // namespace

TEST(Joystick, DraggingMovesTheKnobWithinItsRadiusAlongItsAxes) {
    struct Case {
        const char* name;
        Stick::Direction axis;
        Vector2 drag;      // from the press point
        Vector2 knob;
        Vector2 report;
        float arrowDegrees;
    };
    const Case cases[] = {
        {"250 px right: clamped to the radius", Stick::Direction::Both, {250, 0}, {100, 0}, {1, 0}, 0},
        {"vertical axis ignores a horizontal drag", Stick::Direction::Vertical, {250, 0}, {0, 0}, {0, 0}, 0},
        {"a short drag up and left", Stick::Direction::Both, {-30, 40}, {-30, 40}, {-0.3f, 0.4f}, 126.869896f},
        {"horizontal axis keeps x only", Stick::Direction::Horizontal, {-60, -80}, {-60, 0}, {-0.6f, 0}, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JoystickScreen screen;
        screen.stick->activatedAxis = c.axis;
        screen.Finger(0, TouchPhase::Began, {300, 400});
        ASSERT_TRUE(screen.stick->IsDraging());
        EXPECT_EQ(screen.stick->FingerID(), 0);
        EXPECT_EQ(screen.background->position(), (Vector3{300, 400, 0}));
        screen.Finger(0, TouchPhase::Moved, Vector2{300, 400} + c.drag);
        const Vector3 knob = screen.stick->knob->localPosition();
        ExpectVector({knob.x, knob.y}, c.knob);
        ExpectVector(screen.NextReports(), c.report);
        if (c.knob.x != 0 || c.knob.y != 0) {
            EXPECT_TRUE(screen.stick->arrow->gameObject()->activeSelf());
            EXPECT_NEAR(screen.stick->arrow->localEulerAngles().z, c.arrowDegrees < 0 ? c.arrowDegrees + 360 : c.arrowDegrees, 1e-2);
        }
        // Knob, arrow and decoration grow with the travel: r * 0.01 within 0.2..1.
        const float r = std::min(c.drag.magnitude(), 100.0f);
        EXPECT_NEAR(screen.stick->showScale->localScale().x, std::clamp(r * 0.01f, 0.2f, 1.0f), 1e-5);
    }
}

TEST(Joystick, APressWithoutMovementShrinksTheDecorationsAndReportsZero) {
    JoystickScreen screen;
    std::vector<Vector2> downs;
    screen.stick->pointerDown.AddListener([&](Vector2 at) { downs.push_back(at); });
    screen.Finger(0, TouchPhase::Began, {200, 300});
    screen.Finger(0, TouchPhase::Stationary, {200, 300});
    EXPECT_EQ(screen.stick->knob->localPosition(), (Vector3{}));
    EXPECT_EQ(screen.stick->knob->localScale(), (Vector3{0.2f, 0.2f, 0.2f}));
    EXPECT_EQ(screen.stick->arrow->localScale(), (Vector3{0.2f, 0.2f, 0.2f}));
    ExpectVector(screen.NextReports(), {0, 0});
    ASSERT_EQ(downs.size(), 1u);
    ExpectVector(downs[0], {200, 300});
}

TEST(Joystick, ASecondFingerChangesNothingWhileTheFirstDrives) {
    JoystickScreen screen;
    screen.Finger(0, TouchPhase::Began, {300, 400});
    screen.Finger(0, TouchPhase::Moved, {350, 400});
    InputScript::QueueTouch(1, TouchPhase::Began, {100, 100});
    screen.engine.Step();
    EXPECT_EQ(screen.stick->FingerID(), 0);
    EXPECT_EQ(screen.background->position(), (Vector3{300, 400, 0}));
    InputScript::QueueTouch(1, TouchPhase::Moved, {500, 500});
    screen.engine.Step();
    EXPECT_EQ(screen.stick->knob->localPosition(), (Vector3{50, 0, 0}));
    InputScript::QueueTouch(1, TouchPhase::Ended, {500, 500});
    screen.engine.Step();
    EXPECT_TRUE(screen.stick->IsDraging());
}

TEST(Joystick, ReleasingPutsTheBackgroundBackForTheOrientation) {
    struct Case {
        const char* name;
        LaunchSettings screen;
        Vector2 rest;
    };
    const Case cases[] = {
        {"portrait", ScreenOf(1080, 1920), {165, 340}},
        {"landscape", ScreenOf(1920, 1080), {165, 140}},
        {"square counts as portrait", ScreenOf(1080, 1080), {165, 340}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JoystickScreen screen(c.screen);
        EXPECT_EQ(screen.background->anchoredPosition(), c.rest);
        std::vector<Vector2> ups;
        screen.stick->pointerUp.AddListener([&](Vector2 at) { ups.push_back(at); });
        screen.Finger(0, TouchPhase::Began, {300, 400});
        screen.Finger(0, TouchPhase::Moved, {500, 400});
        screen.Finger(0, TouchPhase::Ended, {520, 410});
        EXPECT_FALSE(screen.stick->IsDraging());
        EXPECT_EQ(screen.stick->FingerID(), Stick::NoFinger);
        EXPECT_EQ(screen.background->anchoredPosition(), c.rest);
        EXPECT_EQ(screen.stick->knob->localPosition(), (Vector3{}));
        EXPECT_FALSE(screen.stick->arrow->gameObject()->activeSelf());
        EXPECT_EQ(screen.stick->knob->localScale(), Vector3::one());
        ASSERT_EQ(ups.size(), 1u);
        ExpectVector(ups[0], {520, 410});
        ExpectVector(screen.NextReports(), {0, 0});
    }
}

TEST(Joystick, ReportsOncePerPhysicsStepWhateverTheFrameRate) {
    JoystickScreen screen;
    screen.reports.clear();
    screen.engine.RunFrames(10, 0.05);  // 0.5 s at 20 fps: 25 physics steps of 0.02 s
    EXPECT_EQ(screen.reports.size(), 25u);
    screen.stick->maxRadius = 0;  // no travel: nothing to divide by
    screen.Finger(0, TouchPhase::Began, {300, 400});
    screen.Finger(0, TouchPhase::Moved, {400, 400});
    ExpectVector(screen.NextReports(), {0, 0});
}
