// The cloth kit's camera pieces: the orbit camera following its target, and the touch input's
// gestures with the filtered finger (the joystick's) left out of them.
#include "engine/Kits/Cloth/OrbitCamera.h"
#include "engine/Kits/Cloth/TouchInput.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Screen.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TesselEngine;
using TesselEngine::Kits::Cloth::OrbitCamera;
using TesselEngine::Kits::Cloth::TouchInput;
using TesselEngine::Testing::ExpectNear;

namespace {

// Feeds scripted fingers to the touch input and moves a target for the orbit camera, one frame of
// fixed length at a time. The Gestures fixture turns the touch events into rounded text, and its
// Frame method queues touches, steps once and hands over what was heard, so a check covers a
// single frame. Finger state carries over between those frames, which makes the order of steps
// part of each test. At 1/16 s a frame, 10 px of movement reads as 160 px/s.
constexpr double Frame = 0.0625;

// Records every gesture as text.
struct Gestures {
    Engine engine;
    TouchInput* input = nullptr;
    std::vector<std::string> heard;

    // The handlers capture this, so the fixture must not be copied or moved while its input can
    // still send events.
    Gestures() {
        GameObject* control = GameObject::Create("CameraControl");
        input = control->AddComponent<TouchInput>();
        input->OnOneFingerMove.Subscribe([this](int finger, Vector2 at, Vector2 speed) {
            heard.push_back("move " + std::to_string(finger) + " at " + Num(at.x) + "," + Num(at.y) + " speed " + Num(speed.x) + "," + Num(speed.y));
        });
        // The screen share is a small fraction, so it is scaled by 1000 before rounding; otherwise
        // its digits would be lost.
        input->OnPinch.Subscribe([this](float screen, float cm) { heard.push_back("pinch " + Num(screen * 1000) + " " + Num(cm)); });
        input->OnTap.Subscribe([this](int finger, Vector2 at) { heard.push_back("tap " + std::to_string(finger) + " at " + Num(at.x) + "," + Num(at.y)); });
    }
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    // The cast alone would cut towards zero.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v + (v < 0 ? -0.5f : 0.5f))); }
    std::vector<std::string> Frame(const std::function<void()>& queue) {
        queue();
        // Inside this struct the plain name means the method, so the constant needs the leading
        // colons.
        engine.Step(::Frame);
        auto taken = std::move(heard);
        // A moved-from vector has no guaranteed content; clearing it makes the next frame start
        // empty.
        heard.clear();
        return taken;
    }
};

void Finger(int finger, TouchPhase phase, Vector2 at) { InputScript::QueueTouch(finger, phase, at); }

} // namespace

TEST(ClothTouchInput, OneFingerMovesPinchesAndTaps) {
    Gestures g;
    const float pxPerCm = Screen::dpi() / 2.54f;
    // The pinch's first value is measured against the screen's width plus height, its second in
    // centimetres.
    const float span = static_cast<float>(Screen::width() + Screen::height());
    struct Step {
        const char* name;
        std::function<void()> queue;
        std::vector<std::string> heard;
    };
    // The steps share one fixture and build on each other, so none can be reordered or dropped
    // alone.
    const Step steps[] = {
        {"finger 1 down", [] { Finger(1, TouchPhase::Began, {100, 100}); }, {}},
        {"finger 1 drags 10 px right in 1/16 s", [] { Finger(1, TouchPhase::Moved, {110, 100}); }, {"move 1 at 110,100 speed 160,0"}},
        {"finger 1 holds still", [] { Finger(1, TouchPhase::Stationary, {110, 100}); }, {}},
        {"finger 0 down beside it", [] { Finger(0, TouchPhase::Began, {310, 100}); }, {}},
        {"both spread by 20 px: a pinch, no move",
         [] {
             // The fingers were at 110 and 310, 200 px apart, and are now at 100 and 320, 220 px
             // apart. Those 20 px in 1/16 s are 320 px/s; the screen value takes half of that over
             // the span, the centimetre value all of it.
             Finger(1, TouchPhase::Moved, {100, 100});
             Finger(0, TouchPhase::Moved, {320, 100});
         },
         {"pinch " + Gestures::Num(20 / span * 0.5f / 0.0625f * 1000) + " " + Gestures::Num(20 / pxPerCm / 0.0625f)}},
        {"finger 0 lifts far from where it went down: no tap", [] { Finger(0, TouchPhase::Ended, {900, 100}); }, {}},
        {"finger 1 lifts far away too", [] { Finger(1, TouchPhase::Ended, {100, 900}); }, {}},
        {"a quick tap", [] { Finger(2, TouchPhase::Began, {500, 500}); }, {}},
        {"lifted on the spot", [] { Finger(2, TouchPhase::Ended, {501, 500}); }, {"tap 2 at 501,500"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(g.Frame(s.queue), s.heard);
    }
    // A finger held longer than the tap time is no tap.
    g.Frame([] { Finger(0, TouchPhase::Began, {500, 500}); });
    // Ten still frames are 0.625 s. The finger then lifts where it went down, so time is what
    // rules out the tap.
    for (int i = 0; i < 10; ++i) g.Frame([] { Finger(0, TouchPhase::Stationary, {500, 500}); });
    EXPECT_EQ(g.Frame([] { Finger(0, TouchPhase::Ended, {500, 500}); }), std::vector<std::string>{});
}

TEST(ClothTouchInput, TheFilteredFingerTakesNoPartInAnyGesture) {
    Gestures g;
    g.input->SetFilteredFingerId(0);  // the joystick's finger
    g.Frame([] {
        Finger(0, TouchPhase::Began, {100, 100});
        Finger(1, TouchPhase::Began, {800, 800});
    });
    // Two fingers are down, but the filtered one is not counted.
    EXPECT_EQ(g.input->TouchCount(), 1);
    // Both fingers move here. Were finger 0 counted, this would be a pinch; instead finger 1 alone
    // is heard, with 10 px in 1/16 s as 160.
    EXPECT_EQ(g.Frame([] {
        Finger(0, TouchPhase::Moved, {150, 100});
        Finger(1, TouchPhase::Moved, {810, 800});
    }),
              (std::vector<std::string>{"move 1 at 810,800 speed 160,0"}))
        << "the camera finger orbits; the joystick finger is no pinch partner";
    // The filtered finger is the one moving, so nothing is heard.
    EXPECT_EQ(g.Frame([] {
        Finger(0, TouchPhase::Moved, {200, 100});
        Finger(1, TouchPhase::Stationary, {810, 800});
    }),
              std::vector<std::string>{});

    g.input->SetFilteredFingerId(-1);  // the joystick let go of it: the finger counts again
    // Finger 0 stayed down all along and needs no new Began to count again. Just the number of
    // gestures is checked, not their values.
    EXPECT_EQ(g.Frame([] {
        Finger(0, TouchPhase::Moved, {190, 100});
        Finger(1, TouchPhase::Stationary, {810, 800});
    }).size(),
              1u);
    EXPECT_EQ(g.input->TouchCount(), 2);

    g.Frame([] { Finger(1, TouchPhase::Ended, {810, 800}); });
    // Filtered again while still down, so its lift goes unheard.
    g.input->SetFilteredFingerId(0);
    EXPECT_EQ(g.Frame([] { Finger(0, TouchPhase::Ended, {190, 100}); }), std::vector<std::string>{}) << "a filtered finger never taps";
}

// Scripts reach the scene's touch input without knowing its object: the first enabled one.
TEST(ClothTouchInput, TheFirstEnabledInputIsTheActiveOne) {
    Engine engine;
    EXPECT_EQ(TouchInput::active(), nullptr);
    auto* first = GameObject::Create("InputControl")->AddComponent<TouchInput>();
    GameObject* second = GameObject::Create("Other");
    auto* other = second->AddComponent<TouchInput>();
    EXPECT_EQ(TouchInput::active(), first);
    // Disabling takes the input out of the order and enabling puts it at the end: first, other
    // becomes other, then other, first.
    first->SetEnabled(false);
    EXPECT_EQ(TouchInput::active(), other);
    first->SetEnabled(true);
    EXPECT_EQ(TouchInput::active(), other) << "re-enabled, it comes after the one enabled since";
    Object::Destroy(second);
    // Destroy takes effect with the frame, so a step is needed before the remaining input is
    // active.
    engine.Step(Frame);
    EXPECT_EQ(TouchInput::active(), first);
}

TEST(OrbitCamera, FollowsItsTargetFromItsAngleAndDistance) {
    Engine engine;
    GameObject* control = TemplateReader::Instantiate(R"({"name": "CameraControl", "components": [
        {"type": "OrbitCamera", "distance": 4, "yaw": 90, "pitch": 0}, {"type": "TouchInput", "tapRadiusCm": 0.3, "tapSeconds": 0.2}]})");
    ASSERT_NE(control, nullptr);
    auto* orbit = control->GetComponent<OrbitCamera>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(control->GetComponent<TouchInput>()->tapRadiusCm(), 0.3f);
    EXPECT_FLOAT_EQ(control->GetComponent<TouchInput>()->tapSeconds(), 0.2f);

    control->transform()->SetPosition({9, 9, 9});
    engine.Step(Frame);
    ExpectNear(control->transform()->position(), {9, 9, 9});  // no target: it stays

    GameObject* follow = GameObject::Create("CameraTargetFollow");
    follow->transform()->SetPosition({1, 1.5f, 2});
    orbit->SetTarget(follow->transform());
    // The camera sits at the target minus distance times its forward direction: x is 1 - 4 = -3,
    // and with pitch 0 the height stays 1.5.
    engine.Step(Frame);
    ExpectNear(control->transform()->position(), {-3, 1.5f, 2});  // yaw 90 looks along +x
    ExpectNear(control->transform()->forward(), {1, 0, 0});

    orbit->SetPitch(90);  // clamped to 89: it never looks straight down over the target
    EXPECT_FLOAT_EQ(orbit->pitch(), 89);
    follow->transform()->SetPosition({0, 0, 0});
    engine.Step(Frame);
    EXPECT_NEAR(Vector3::Distance(control->transform()->position(), {}), 4, 1e-4f);
    // At 89 degrees the height is 4 * sin 89 = 3.9994, so the camera is almost, but not quite,
    // above the target.
    EXPECT_GT(control->transform()->position().y, 3.99f);
}
