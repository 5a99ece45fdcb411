// Scripted input latched per frame: touches and their phases, keys (the back key), the mouse.
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace TesselEngine;

namespace {

// Queues scripted touches, keys and mouse actions, steps an engine, and checks what Input then
// reports. For touches and the back key, a Reader component samples Input in its Update and stores
// one text line per frame, so a test compares a whole sequence at once. The mouse test has no
// Reader: it steps by hand and asks Input directly after each step.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    // Reached by a value outside the enumerators; the switch has no default.
    return "?";
}

// What Update sees of the touches, one line per frame: "0:Began@10,20 1:Moved@..." .
std::string TouchLine() {
    std::ostringstream out;
    for (const auto& t : Input::touches()) {
        // The stream position is 0 until something is written, so the first touch gets no leading
        // space.
        if (out.tellp() > 0) out << ' ';
        out << t.fingerId << ':' << PhaseName(t.phase) << '@' << t.position.x << ',' << t.position.y;
        // The delta is printed for moves alone: from 10,20 to 15,20 reads "0:Moved@15,20+5,0".
        if (t.phase == TouchPhase::Moved) out << "+" << t.deltaPosition.x << ',' << t.deltaPosition.y;
    }
    return out.str();
}

class Reader final : public Behaviour {
public:
    std::vector<std::string> frames;
    void Update() override {
        std::string keys;
        // The three queries are independent, so one frame can show several: a press frame reads "
        // down held".
        if (Input::GetKeyDown(KeyCode::Escape)) keys += " down";
        if (Input::GetKey(KeyCode::Escape)) keys += " held";
        if (Input::GetKeyUp(KeyCode::Escape)) keys += " up";
        // The bar is written even in a quiet frame, which then reads "|", so the list has an entry
        // for each Update.
        frames.push_back(TouchLine() + "|" + keys);
    }
};

} // namespace

TEST(Input, TouchesAreLatchedOnePhasePerFingerPerFrame) {
    Engine engine;
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    InputScript::QueueTouch(0, TouchPhase::Began, {10, 20});
    InputScript::QueueTouch(0, TouchPhase::Moved, {15, 20});
    // The fingers advance side by side. Finger 0 needs three frames for its three phases, while
    // finger 1 begins in frame 1 and is canceled in frame 2; the last two of the five frames are
    // empty.
    InputScript::QueueTouch(1, TouchPhase::Began, {100, 200});
    InputScript::QueueTouch(1, TouchPhase::Canceled, {100, 200});
    InputScript::QueueTouch(0, TouchPhase::Ended, {15, 25});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing until the next frame";
    engine.RunFrames(5);
    EXPECT_EQ(reader->frames, (std::vector<std::string>{
                                  "0:Began@10,20 1:Began@100,200|",
                                  "0:Moved@15,20+5,0 1:Canceled@100,200|",
                                  "0:Ended@15,25|",
                                  "|",
                                  "|",
                              }));
}

TEST(Input, StationaryWhileHeld) {
    Engine engine;
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    InputScript::QueueTouch(3, TouchPhase::Began, {1, 1});
    engine.RunFrames(2);
    EXPECT_EQ(reader->frames, (std::vector<std::string>{"3:Began@1,1|", "3:Stationary@1,1|"}));
    // GetTouch takes an index into the frame's touches, not a finger id: index 0 holds finger 3,
    // and index 1 is past the end.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_THROW((void)Input::GetTouch(1), std::out_of_range);
}

TEST(Input, BackKeyIsHeldFromPressToRelease) {
    Engine engine;
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    InputScript::PressKey(KeyCode::Escape);
    engine.RunFrames(3);
    InputScript::ReleaseKey(KeyCode::Escape);
    // The release and the tap are queued together but spread over frames: up in frame 4, down in
    // 5, up in 6, nothing in 7.
    InputScript::TapKey(KeyCode::Escape);
    engine.RunFrames(4);
    EXPECT_EQ(reader->frames, (std::vector<std::string>{"| down held", "| held", "| held", "| up", "| down held", "| up", "|"}));
}

TEST(Input, MouseButtonsPositionAndWheel) {
    Engine engine;
    InputScript::MoveMouse({30, 40});
    InputScript::PressMouseButton(0);
    InputScript::ScrollWheel(0.5f);
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.5f);
    InputScript::ReleaseMouseButton(0);
    engine.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The wheel value lasts one frame: with no new scroll it is back at 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_FALSE(Input::GetMouseButton(7));
}
