// Gestures from scripted touches and mouse input on a real engine: the event sequences of taps,
// drags, flicks, pinches and cancels, their speeds, touches that begin over UI, the back key,
// and frames of zero length.
#include "framework/Input/InputManager.h"

#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace TesselEngine;
using QuenFramework::InputManager;

namespace {

constexpr double Frame = 0.25;  // exact in binary, so speeds compare exactly
constexpr float ScreenW = 1080;
constexpr float ScreenH = 1920;
constexpr float Dpc = 440.0f / 2.54f;  // the default screen's dots per centimetre

std::string At(Vector2 p) {
    std::ostringstream out;
    out << std::lround(p.x) << ',' << std::lround(p.y);
    return out.str();
}

struct TouchEvent {
    int finger;
    TouchPhase phase;
    Vector2 position;
};
using Frames = std::vector<std::vector<TouchEvent>>;

// An engine with an InputManager and a canvas holding one 200 x 200 image at the screen's
// centre (540, 960); every gesture event is written to a line list.
struct Gestures {
    Engine engine;
    InputManager* input = nullptr;
    std::vector<std::string> lines;
    std::vector<std::function<void()>> unsubscribe;
    Vector2 lastMoveRatio, lastMoveCm;
    std::vector<std::pair<float, float>> pinches;

    explicit Gestures(LaunchSettings settings = {}) : engine(settings) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel");
        panel->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
        panel->transform()->SetParent(canvas->transform(), false);
        panel->AddComponent<Image>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        input = GameObject::Create("InputManager")->AddComponent<InputManager>();

        Watch(InputManager::OnTouchDown(), "Down");
        Watch(InputManager::OnTouchUp(), "Up");
        Watch(InputManager::OnTouchTap(), "Tap");
        Watch(InputManager::OnTouchMoveCancel(), "Cancel");
        WatchMove(InputManager::OnTouchMove(), "Move");
        WatchMove(InputManager::OnDoubleTouchMove(), "DoubleMove");
        WatchMove(InputManager::OnTouchFlick(), "Flick");
        auto pinch = InputManager::OnTouchPinch().Subscribe([this](float ratio, float cm) {
            lines.push_back("Pinch");
            pinches.emplace_back(ratio, cm);
        });
        unsubscribe.push_back([pinch] { InputManager::OnTouchPinch().Unsubscribe(pinch); });
        auto back = InputManager::OnBackButton().Subscribe([this] { lines.push_back("Back"); });
        unsubscribe.push_back([back] { InputManager::OnBackButton().Unsubscribe(back); });
        engine.Step(Frame);  // Start
    }
    ~Gestures() {
        for (auto& off : unsubscribe) off();
    }
    Gestures(const Gestures&) = delete;
    Gestures& operator=(const Gestures&) = delete;

    void Watch(Event<int, Vector2>& event, std::string name) {
        auto token = event.Subscribe([this, name](int slot, Vector2 p) { lines.push_back(name + " " + std::to_string(slot) + " " + At(p)); });
        unsubscribe.push_back([&event, token] { event.Unsubscribe(token); });
    }
    void WatchMove(Event<int, Vector2, Vector2, Vector2>& event, std::string name) {
        auto token = event.Subscribe([this, name](int slot, Vector2 p, Vector2 ratio, Vector2 cm) {
            lines.push_back(name + " " + std::to_string(slot) + " " + At(p));
            lastMoveRatio = ratio;
            lastMoveCm = cm;
        });
        unsubscribe.push_back([&event, token] { event.Unsubscribe(token); });
    }

    std::vector<std::string> Play(const Frames& frames) {
        lines.clear();
        for (const auto& frame : frames) {
            for (const auto& e : frame) InputScript::QueueTouch(e.finger, e.phase, e.position);
            engine.Step(Frame);
        }
        return lines;
    }
};

using P = TouchPhase;
using Lines = std::vector<std::string>;

} // namespace

TEST(InputManager, TouchGesturesRaiseTheirEventsInOrder) {
    struct Case {
        const char* name;
        Frames frames;
        Lines expected;
    };
    const Case cases[] = {
        {"tap: the tap comes before the up",
         {{{0, P::Began, {100, 100}}}, {{0, P::Ended, {104, 100}}}},
         {"Down 0 100,100", "Tap 0 104,100", "Up 0 104,100"}},
        {"quick drag ends in a flick",
         {{{0, P::Began, {100, 100}}}, {{0, P::Moved, {300, 100}}}, {{0, P::Ended, {300, 100}}}},
         {"Down 0 100,100", "Move 0 300,100", "Flick 0 300,100", "Up 0 300,100"}},
        {"drag, then hold still: too slow for a flick",
         {{{0, P::Began, {100, 100}}}, {{0, P::Moved, {300, 100}}}, {}, {}, {}, {}, {{0, P::Ended, {300, 100}}}},
         {"Down 0 100,100", "Move 0 300,100", "Up 0 300,100"}},
        {"cancel",
         {{{0, P::Began, {100, 100}}}, {{0, P::Canceled, {100, 100}}}},
         {"Down 0 100,100", "Cancel 0 100,100"}},
        {"pinch: a moved finger raises it; both moved raise it twice",
         {{{0, P::Began, {400, 1500}}, {1, P::Began, {600, 1500}}},
          {{1, P::Moved, {700, 1500}}},
          {{0, P::Moved, {300, 1500}}, {1, P::Moved, {800, 1500}}},
          {{1, P::Ended, {800, 1500}}},
          {{0, P::Ended, {300, 1500}}}},
         {"Down 0 400,1500", "Pinch", "Pinch", "DoubleMove 0 300,1500", "Pinch", "Up 0 300,1500"}},
        {"lifting finger 0 ends the two-finger state; finger 1 alone raises nothing",
         {{{0, P::Began, {400, 1500}}, {1, P::Began, {600, 1500}}},
          {{0, P::Ended, {400, 1500}}},
          {{1, P::Moved, {900, 1500}}},
          {{1, P::Ended, {900, 1500}}}},
         {"Down 0 400,1500", "Tap 0 400,1500", "Up 0 400,1500"}},
        {"a third finger is ignored",
         {{{2, P::Began, {100, 100}}}, {{2, P::Moved, {500, 100}}}, {{2, P::Ended, {500, 100}}}},
         {}},
        {"a touch that begins over UI raises no down, move or tap; its end still raises up",
         {{{0, P::Began, {540, 1080}}}, {{0, P::Ended, {540, 1080}}},
          {{0, P::Began, {540, 1050}}}, {{0, P::Moved, {545, 1050}}}, {{0, P::Ended, {540, 1050}}}},
         {"Down 0 540,1080", "Tap 0 540,1080", "Up 0 540,1080", "Up 0 540,1050"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gestures g;
        EXPECT_EQ(g.Play(c.frames), c.expected);
    }
}

TEST(InputManager, SpeedsAreScreenRatiosAndCentimetresPerSecond) {
    Gestures g;
    g.Play({{{0, P::Began, {100, 100}}}, {{0, P::Moved, {316, 292}}}});
    EXPECT_FLOAT_EQ(g.lastMoveRatio.x, 216 / ScreenW / Frame);
    EXPECT_FLOAT_EQ(g.lastMoveRatio.y, 192 / ScreenH / Frame);
    EXPECT_FLOAT_EQ(g.lastMoveCm.x, 216 / Dpc / Frame);
    EXPECT_FLOAT_EQ(g.lastMoveCm.y, 192 / Dpc / Frame);

    // The flick measures from the running mean of the stroke: (316,292) halfway from (100,100)
    // gives (208,196); a release at (416,292) is 208 px on x from it, a frame later.
    g.Play({{{0, P::Ended, {416, 292}}}});
    EXPECT_FLOAT_EQ(g.lastMoveCm.x, (416 - 208) / Dpc / Frame);
    EXPECT_FLOAT_EQ(g.lastMoveCm.y, (292 - 196) / Dpc / Frame);

    g.Play({{{0, P::Began, {400, 1500}}, {1, P::Began, {600, 1500}}}, {{1, P::Moved, {700, 1500}}}});
    ASSERT_EQ(g.pinches.size(), 1u);
    EXPECT_FLOAT_EQ(g.pinches[0].first, 100 / (ScreenW + ScreenH) * 0.5f / Frame);
    EXPECT_FLOAT_EQ(g.pinches[0].second, 100 / Dpc / Frame);
    EXPECT_EQ(g.input->GetTouchCount(), 2);
}

TEST(InputManager, TapRadiusUsesNinetySixDpiWhenTheScreenReportsNone) {
    struct Case {
        const char* name;
        float dpi;
        float releaseDx;
        bool tap;
    };
    // 0.5 cm is 18.9 px at 96 dpi and 86.6 px at 440 dpi.
    const Case cases[] = {
        {"96 dpi fallback, inside", 0, 18, true},
        {"96 dpi fallback, outside", 0, 20, false},
        {"440 dpi, inside", 440, 80, true},
        {"440 dpi, outside", 440, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchSettings settings;
        settings.dpi = c.dpi;
        Gestures g(settings);
        const auto lines = g.Play({{{0, P::Began, {100, 100}}}, {{0, P::Ended, {100 + c.releaseDx, 100}}}});
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Tap 0 " + At({100 + c.releaseDx, 100})), c.tap ? 1 : 0);
    }
}

TEST(InputManager, ZeroLengthFramesGiveZeroSpeedsAndNoFlick) {
    Gestures g;
    g.engine.SetTimeScale(0);  // the game clock stands: every frame lasts 0 s
    const auto lines = g.Play({{{0, P::Began, {100, 100}}, {1, P::Began, {300, 100}}},
                               {{1, P::Moved, {500, 100}}},
                               {{1, P::Ended, {500, 100}}},
                               {{0, P::Moved, {600, 100}}},
                               {{0, P::Ended, {900, 100}}}});
    EXPECT_EQ(lines, (Lines{"Down 0 100,100", "Pinch", "Move 0 600,100", "Up 0 900,100"}));
    ASSERT_EQ(g.pinches.size(), 1u);
    EXPECT_EQ(g.pinches[0], std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(g.lastMoveRatio, (Vector2{0, 0}));
    EXPECT_EQ(g.lastMoveCm, (Vector2{0, 0}));
}

TEST(InputManager, HeldBackKeyWithoutTouchesFiresAtMostEveryFifthOfASecond) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        bool fingerDown;
        int expected;
    };
    const Case cases[] = {
        {"Android, no touches", RuntimePlatform::Android, false, 4},
        {"Android, a finger down", RuntimePlatform::Android, true, 0},
        {"iPhone", RuntimePlatform::IPhonePlayer, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchSettings settings;
        settings.platform = c.platform;
        Gestures g(settings);
        g.engine.RunFor(1.0, 0.125);
        if (c.fingerDown) InputScript::QueueTouch(1, TouchPhase::Began, {10, 10});
        g.lines.clear();
        InputScript::PressKey(KeyCode::Escape);
        g.engine.RunFrames(8, 0.125);  // held for 1 s
        EXPECT_EQ(std::count(g.lines.begin(), g.lines.end(), "Back"), c.expected);
    }
}

TEST(InputManager, MouseGesturesOffThePhone) {
    struct MouseFrame {
        Vector2 position;
        int press = -1;    // button pressed in this frame
        int release = -1;  // button released in this frame
        float wheel = 0;
        bool backspace = false;
    };
    struct Case {
        const char* name;
        std::vector<MouseFrame> frames;
        Lines expected;
    };
    const Case cases[] = {
        {"click: up comes before the tap", {{{100, 100}, 0}, {{100, 100}, -1, 0}}, {"Down 0 100,100", "Up 0 100,100", "Tap 0 100,100"}},
        {"right button", {{{100, 100}, 1}, {{104, 100}, -1, 1}}, {"Down 1 100,100", "Up 1 104,100", "Tap 1 104,100"}},
        {"drag: the flick is tested before the up",
         {{{100, 100}, 0}, {{300, 100}}, {{500, 100}, -1, 0}},
         {"Down 0 100,100", "Move 0 300,100", "Flick 0 500,100", "Up 0 500,100"}},
        {"a press over UI is skipped, and so is its release", {{{540, 960}, 0}, {{540, 960}, -1, 0}}, {}},
        {"wheel pinches", {{{100, 100}, -1, -1, 0.5f}}, {"Pinch"}},
        {"backspace is the back key and ends the frame", {{{100, 100}, 0, -1, 0, true}}, {"Back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchSettings settings;
        settings.platform = RuntimePlatform::Editor;
        Gestures g(settings);
        g.lines.clear();
        for (const auto& f : c.frames) {
            InputScript::MoveMouse(f.position);
            if (f.press >= 0) InputScript::PressMouseButton(f.press);
            if (f.release >= 0) InputScript::ReleaseMouseButton(f.release);
            if (f.wheel != 0) InputScript::ScrollWheel(f.wheel);
            if (f.backspace) InputScript::PressKey(KeyCode::Backspace);
            g.engine.Step(Frame);
        }
        EXPECT_EQ(g.lines, c.expected);
    }
    LaunchSettings settings;
    settings.platform = RuntimePlatform::Editor;
    Gestures g(settings);
    InputScript::ScrollWheel(0.5f);
    g.engine.Step(Frame);
    ASSERT_EQ(g.pinches.size(), 1u);
    EXPECT_FLOAT_EQ(g.pinches[0].first, 0.5f * 5 / (ScreenW + ScreenH) * 0.5f / Frame);
    EXPECT_FLOAT_EQ(g.pinches[0].second, 0.5f * 5 / Frame);
}
