// The list widget on a real screen built from a template, driven by scripted touches and wheel
// events through the event system: pooling and binding, scrolling physics at the ends, snapping,
// loop mode, scrolling to an index, and taps reaching the right cell.
#include "uikit/support/ListScreen.h"

#include "engine/Debug/Console.h"
#include "engine/UI/Screen.h"
#include "engine/UI/Scrollbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace TesselEngine;
using namespace TesselTest;

namespace {

constexpr Vector2 Centre{540, 960};

int CountLines(const std::string& text) {
    int count = 0;
    for (const auto& line : Console::Lines()) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

} // namespace

// A vertical grid of three columns over 100 000 records: the pool covers the viewport plus one
// line, the content is as tall as every line, and a tap reaches the cell under the finger.
TEST(ScrollView, GridOfManyRecordsPoolsOneScreenOfCellsAndTapsReachTheirCell) {
    ListScreen screen(R"("fixedCount": 3, "space": [0, 0])");
    auto rows = Rows(100000);
    screen.Reset(rows);

    EXPECT_EQ(screen.list->capacity(), 3 * (10 + 1));
    EXPECT_EQ(screen.list->cellsCreated(), 33u);
    EXPECT_NEAR(screen.content()->rect().height, 100.0f * 33334, 1);
    std::vector<int> first(33);
    for (int i = 0; i < 33; ++i) first[static_cast<size_t>(i)] = i;
    EXPECT_EQ(screen.VisibleRecords(), first);

    std::vector<int> clicked;
    screen.list->OnCellClicked([&](BaseViewCell*, int index) { clicked.push_back(index); });
    // Row 1 (y 1260..1360 on screen), column 2 (x 640..840).
    screen.Tap({740, 1310});
    // Below the viewport: line 10 is laid out but clipped by the viewport's mask.
    screen.Tap({340, 400});
    EXPECT_EQ(clicked, (std::vector<int>{5}));
}

// Scrolling down by exactly one cell pitch moves the first visible line by one: the cells that
// stay keep their binding; only the line that left the top is re-bound, at the bottom, with the
// next records.
TEST(ScrollView, OneLineOfScrollRebindsOnlyTheCellsThatLeft) {
    ListScreen screen(R"("fixedCount": 3, "space": [0, 10], "inertia": false)");
    auto rows = Rows(1000);
    screen.Reset(rows);
    ASSERT_EQ(screen.list->currentLine(), 0);
    screen.log->binds.clear();

    screen.DragExactly(Centre, {0, 110});
    EXPECT_NEAR(screen.offset().y, 110, 1e-3);
    EXPECT_EQ(screen.list->currentLine(), 1);
    const int capacity = screen.list->capacity();  // 3 x (ceil(1000 / 110) + 1) = 33
    EXPECT_EQ(capacity, 33);
    EXPECT_EQ(screen.log->binds, (std::vector<std::pair<int, int>>{{33, 33}, {34, 34}, {35, 35}}));
    std::vector<int> shown(33);
    for (int i = 0; i < 33; ++i) shown[static_cast<size_t>(i)] = i + 3;
    EXPECT_EQ(screen.VisibleRecords(), shown);
}

// Dragging beyond the top shows the rubber band: 100 units over in a 1000-unit view shows
// (1 - 1/1.055) x 1000 = 52.13; released, the list springs back with critically damped smoothing
// of 0.1 s, frame by frame as the formula says.
TEST(ScrollView, ElasticEndStretchesLikeARubberBandAndSpringsBack) {
    ListScreen screen;
    auto rows = Rows(50);
    screen.Reset(rows);

    screen.DragExactly(Centre, {0, -100}, false);
    EXPECT_NEAR(screen.offset().y, -52.13f, 0.01f);
    InputScript::QueueTouch(0, TouchPhase::Ended, Centre + Vector2{0, -110});
    screen.engine.Step();

    // The frame of the release already smoothed once; follow the formula from here.
    float position = screen.offset().y;
    float velocity = screen.list->velocity().y;
    ASSERT_LT(position, 0);
    const float dt = 1.0f / 60;
    for (int frame = 0; frame < 10; ++frame) {
        const float omega = 2 / 0.1f;
        const float x = omega * dt;
        const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float target = 0;
        const float change = position - target;
        const float temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * k;
        position = target + (change + temp) * k;
        screen.engine.Step(dt);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_NEAR(screen.offset().y, position, 0.05f);
    }
    screen.engine.RunFor(1);
    EXPECT_NEAR(screen.offset().y, 0, 0.01f);
}

// A flick glides: the speed keeps 0.135 of itself per second and is dropped once below sqrt(10).
TEST(ScrollView, GlideDecaysByTheDecelerationRateAndStops) {
    ListScreen screen;
    auto rows = Rows(10000);
    screen.Reset(rows);
    screen.Drag(Centre + Vector2{0, -300}, Centre + Vector2{0, 300}, 0, 60);
    const float v0 = screen.list->velocity().y;
    ASSERT_GT(v0, 100);
    screen.engine.Step(0.1);
    const float v1 = screen.list->velocity().y;
    EXPECT_NEAR(v1 / v0, std::pow(0.135f, 0.1f), 1e-3);
    float last = v1;
    int frames = 0;
    while (screen.list->velocity().y != 0 && frames < 2000) {
        last = screen.list->velocity().y;
        screen.engine.Step();
        ++frames;
    }
    ASSERT_LT(frames, 2000);
    // The last speed kept was at most what decays below sqrt(10) in one more frame.
    EXPECT_LT(last * std::pow(0.135f, 1.0f / 60), std::sqrt(10.0f) + 1e-3f);
    const float rest = screen.offset().y;
    screen.engine.RunFrames(10);
    EXPECT_EQ(screen.offset().y, rest);
}

// A clamped list never shows content beyond its ends: not under a drag, a glide or the wheel.
TEST(ScrollView, ClampedListNeverPassesItsEnds) {
    ListScreen screen(R"("movementType": "Clamped")");
    auto rows = Rows(30);  // 3000 tall, so the offset stays in [0, 2000]
    screen.Reset(rows);
    float low = 0;
    float high = 0;
    auto watch = [&] {
        low = std::min(low, screen.offset().y);
        high = std::max(high, screen.offset().y);
    };
    screen.list->onValueChanged().AddListener([&](Vector2) { watch(); });

    screen.DragExactly(Centre, {0, -300});  // pull beyond the top
    EXPECT_EQ(screen.offset().y, 0);
    for (int i = 0; i < 4; ++i) screen.Drag(Centre + Vector2{0, -400}, Centre + Vector2{0, 400}, 0, 80);  // flicks down the list
    screen.engine.RunFor(3);
    InputScript::MoveMouse(Centre);
    for (int i = 0; i < 5; ++i) {
        InputScript::ScrollWheel(-400.0f);
        screen.engine.Step();
    }
    watch();
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 2000.001f);
    EXPECT_NEAR(screen.offset().y, 2000, 0.01f);
}

// The wheel moves a vertical list by its y (down the list for a wheel turned towards the user),
// or by x when x is the larger; a horizontal list takes -y or x the same way; the sensitivity
// scales it.
TEST(ScrollView, WheelMovesAlongTheAxisScaledBySensitivity) {
    struct Case {
        const char* name;
        const char* fields;
        Vector2 wheel;
        Vector2 moved;
    };
    const Case cases[] = {
        {"vertical, y", R"("movementType": "Unrestricted")", {0, -30}, {0, 30}},
        {"vertical, larger x", R"("movementType": "Unrestricted")", {40, 10}, {0, 40}},
        {"vertical, sensitivity 2", R"("movementType": "Unrestricted", "scrollSensitivity": 2)", {0, 30}, {0, -60}},
        {"horizontal, larger y", R"("movementType": "Unrestricted", "motionType": "Horizontal")", {5, 30}, {-30, 0}},
        {"horizontal, x", R"("movementType": "Unrestricted", "motionType": "Horizontal")", {25, 5}, {25, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListScreen screen(c.fields);
        auto rows = Rows(100);
        screen.Reset(rows);
        const Vector2 before = screen.offset();
        InputScript::MoveMouse(Centre);
        InputScript::ScrollWheel(c.wheel);
        screen.engine.Step();
        EXPECT_NEAR(screen.offset().x - before.x, c.moved.x, 1e-3);
        EXPECT_NEAR(screen.offset().y - before.y, c.moved.y, 1e-3);
    }
}

// OnScroll is raised whenever the offset is set, also to the value it has; onValueChanged only
// in frames in which something changed. A vertical list ignores the x of a drag.
TEST(ScrollView, ScrollEventsAndValueChangesFollowTheirRules) {
    ListScreen screen(R"("movementType": "Clamped")");
    auto rows = Rows(30);
    screen.Reset(rows);
    std::vector<float> scrolls;
    int changes = 0;
    screen.list->OnScroll().AddListener([&](float offset, float itemSize, int count) {
        scrolls.push_back(offset);
        EXPECT_EQ(itemSize, 100);
        EXPECT_EQ(count, 30);
    });
    screen.list->onValueChanged().AddListener([&](Vector2) { ++changes; });

    screen.engine.RunFrames(5);
    EXPECT_EQ(changes, 0);
    InputScript::MoveMouse(Centre);
    InputScript::ScrollWheel(30.0f);  // towards the top, where it already is
    screen.engine.Step();
    EXPECT_EQ(scrolls, (std::vector<float>{0}));
    EXPECT_EQ(changes, 0);

    screen.list->SetInertia(false);
    screen.DragExactly(Centre, Vector2{0, 50} + Vector2{300, 0});
    EXPECT_EQ(screen.offset().x, 0);
    EXPECT_NEAR(screen.offset().y, 50, 1e-3);
    EXPECT_GT(changes, 0);
}

// ResetList with a start index ends, one frame after the rebuild, with that line's top edge one
// spacing below the viewport's top; ScrollTo eases in and out and lands exactly on its target.
TEST(ScrollView, ScrollToAnIndexLandsExactlyOnItsTarget) {
    ListScreen screen(R"("space": [0, 10], "margin": [0, 0, 20, 0])");
    auto rows = Rows(200);
    screen.list->ResetList(rows, 5);
    screen.engine.RunFrames(4);
    // Line 5's top edge in the content is -(5 x 110 + 20); the offset puts it 10 below the top.
    EXPECT_NEAR(screen.offset().y, 5 * 100 + 4 * 10 + 20, 1e-3);
    EXPECT_EQ(screen.VisibleRecords().front(), 4);

    std::vector<float> path;
    screen.list->OnScroll().AddListener([&](float offset, float, int) { path.push_back(offset); });
    screen.list->ScrollTo(40, 0.3f);
    screen.engine.RunFor(0.5);
    const float target = 40 * 100 + 39 * 10 + 20;
    EXPECT_EQ(screen.offset().y, target);
    ASSERT_GT(path.size(), 4u);
    // Eased: the first steps are short, the middle ones long.
    EXPECT_LT(path[1] - path[0], path[path.size() / 2] - path[path.size() / 2 - 1]);
    // Line 39's lower edge meets the viewport's top edge, so it still counts as visible.
    EXPECT_EQ(screen.VisibleRecords().front(), 39);

    // An index at or beyond the count is ignored.
    screen.list->ScrollTo(200, 0);
    screen.engine.RunFrames(3);
    EXPECT_EQ(screen.offset().y, target);
}

// A list opened at an index, or scrolled there with no duration, is there at once: also in
// frames in which no time passes, as while a screen waits for a peer.
TEST(ScrollView, NoDurationScrollLandsInAFrameWithoutTime) {
    ListScreen screen(R"("space": [0, 10], "margin": [0, 0, 20, 0])");
    auto rows = Rows(200);
    screen.list->ResetList(rows, 5);
    for (int frame = 0; frame < 4; ++frame) screen.engine.Step(0);
    EXPECT_NEAR(screen.offset().y, 5 * 100 + 4 * 10 + 20, 1e-3);
    screen.list->ScrollTo(40, 0);
    for (int frame = 0; frame < 2; ++frame) screen.engine.Step(0);
    EXPECT_EQ(screen.offset().y, 40 * 100 + 39 * 10 + 20);
    EXPECT_EQ(screen.VisibleRecords().front(), 39);
}

// With auto-attach a glide that slows below the threshold snaps to the nearest line in 0.3 s,
// and a release beyond an end snaps instead of springing back.
TEST(ScrollView, AutoAttachSnapsToTheNearestLine) {
    auto rows = Rows(500);
    {
        ListScreen screen(R"("autoAttach": true, "attachSnap": [200, 0.3])");
        screen.Reset(rows);
        screen.Drag(Centre + Vector2{0, -200}, Centre + Vector2{0, 200}, 0, 40);
        screen.engine.RunFor(5);
        const float y = screen.offset().y;
        EXPECT_GT(y, 0);
        EXPECT_NEAR(std::fmod(y, 100.0f), 0, 1e-3);  // on a line (space 0: pitch 100)
        EXPECT_EQ(screen.list->velocity().y, 0);
    }
    ListScreen top(R"("autoAttach": true)");
    top.Reset(rows);
    top.DragExactly(Centre, {0, -100});
    top.engine.RunFor(0.4);
    EXPECT_EQ(top.offset().y, 0);
}

// In loop mode slot -1 shows the last record, and ScrollTo a record across the wrap turns the
// short way round.
TEST(ScrollView, LoopListWrapsTheShortWayRound) {
    ListScreen screen(R"("loop": true, "movementType": "Unrestricted")");
    auto rows = Rows(20);
    screen.Reset(rows);
    screen.list->SetInertia(false);
    screen.DragExactly(Centre, {0, -150});  // 150 before the first line: slots -2 and -1 shown
    const auto visible = screen.VisibleRecords();
    EXPECT_NE(std::find(visible.begin(), visible.end(), 19), visible.end());
    EXPECT_NE(std::find(visible.begin(), visible.end(), 18), visible.end());

    screen.list->ScrollTo(17, 0.2f);
    screen.engine.RunFor(0.4);
    // From line -2, record 17 is three lines back (line -3), not 15 lines on.
    EXPECT_NEAR(screen.offset().y, -3 * 100, 1e-3);
}

// An empty ResetList disables the list and leaves no visible cell; the next non-empty one enables
// it and shows the first lines. GetData out of range logs and answers none.
TEST(ScrollView, EmptyResetDisablesTheListAndGetDataGuardsItsRange) {
    ListScreen screen;
    auto rows = Rows(40);
    screen.Reset(rows);
    ASSERT_FALSE(screen.VisibleRecords().empty());

    screen.Reset(std::vector<std::shared_ptr<Row>>{});
    EXPECT_FALSE(screen.list->enabled());
    EXPECT_TRUE(screen.VisibleRecords().empty());
    EXPECT_NEAR(screen.content()->rect().height, -0.0f, 1e-3);  // two margins minus one spacing: 0 - 0

    screen.Reset(rows);
    EXPECT_TRUE(screen.list->enabled());
    EXPECT_EQ(screen.VisibleRecords().front(), 0);
    EXPECT_EQ(screen.list->GetData<Row>(3)->id, 3);

    Console::Clear();
    EXPECT_EQ(screen.list->GetData<Row>(-1), nullptr);
    EXPECT_EQ(screen.list->GetData<Row>(40), nullptr);
    EXPECT_EQ(CountLines("ScrollView.GetData:数组越界；index:-1<<数据长度itemDatas.count:40<<Stack:TestBody"), 1);
    EXPECT_EQ(CountLines("index:40<<"), 1);
}

// A new selection tag re-binds every visible cell once; the same tag does nothing.
TEST(ScrollView, SelectionTagRebindsVisibleCellsOnlyWhenItChanges) {
    ListScreen screen;
    auto rows = Rows(100);
    screen.Reset(rows);
    screen.log->binds.clear();
    screen.list->SetSelectedTag(-1);
    EXPECT_TRUE(screen.log->binds.empty());
    screen.list->SetSelectedTag(4);
    EXPECT_EQ(screen.log->binds.size(), screen.VisibleRecords().size());
    EXPECT_EQ(screen.list->DataContext->SelectedTag, 4);
}

// While the list scrolls through all of a big grid the pool never grows past its capacity.
TEST(ScrollView, PoolNeverGrowsWhileScrolling) {
    ListScreen screen(R"("fixedCount": 3, "movementType": "Unrestricted")");
    auto rows = Rows(100000);
    screen.Reset(rows);
    const size_t made = screen.list->cellsCreated();
    for (int i = 0; i < 6; ++i) screen.Drag(Centre + Vector2{0, -400}, Centre + Vector2{0, 400}, 0, 100);
    screen.engine.RunFor(2);
    EXPECT_GT(screen.offset().y, 2000);
    EXPECT_EQ(screen.list->cellsCreated(), made);
    const int first = screen.list->currentLine() * 3;
    EXPECT_EQ(screen.VisibleRecords().front(), first);
}

// A turned screen (the list stretched over the canvas) re-lays the list: the capacity follows
// the new viewport, so no line is left without cells.
TEST(ScrollView, TurningTheScreenRecomputesTheCapacity) {
    ListScreen screen;
    auto* rect = dynamic_cast<RectTransform*>(screen.list->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto rows = Rows(1000);
    screen.Reset(rows);
    EXPECT_EQ(screen.list->capacity(), 20 + 1);

    Screen::SetResolution(1920, 1080);
    screen.engine.RunFrames(3);
    EXPECT_EQ(screen.list->capacity(), 11 + 1);
    Screen::SetResolution(1080, 2400);
    screen.engine.RunFrames(3);
    EXPECT_EQ(screen.list->capacity(), 24 + 1);
    EXPECT_EQ(screen.VisibleRecords().size(), 25u);
}

// Faults the list survives: a frame of no duration (logged once per run of them, 0.02 s used),
// an elasticity of 0, a cell of no height, zero cells per line.
TEST(ScrollView, DegenerateValuesNeverDivideByZero) {
    {
        ListScreen screen(R"("elasticity": 0)");
        auto rows = Rows(40);
        screen.Reset(rows);
        Console::Clear();
        screen.DragExactly(Centre, {0, -100});
        screen.engine.Step(0);
        screen.engine.Step(0);
        screen.engine.Step();
        screen.engine.Step(0);
        EXPECT_EQ(CountLines("GameOver==?\?==LateUpdate.deltaTime:0"), 2);
        EXPECT_NEAR(screen.offset().y, 0, 0.01f);
    }
    {
        ListScreen screen("", {200, 0});
        auto rows = Rows(40);
        screen.Reset(rows);
        EXPECT_EQ(screen.list->capacity(), 1);
        screen.Drag(Centre, Centre + Vector2{0, 200});
        screen.engine.RunFor(1);
        EXPECT_FALSE(std::isnan(screen.offset().y));
    }
    {
        ListScreen screen;
        screen.list->SetFixedCount(0);
        EXPECT_EQ(screen.list->fixedCount(), 1u);
    }
}

// A horizontal list scrolls to the left as the finger moves left (offset negative).
TEST(ScrollView, HorizontalListScrollsAlongX) {
    ListScreen screen(R"("motionType": "Horizontal", "inertia": false)");
    auto rows = Rows(100);
    screen.Reset(rows);
    EXPECT_EQ(screen.list->capacity(), 3 + 1);
    InputScript::QueueTouch(0, TouchPhase::Began, Centre);
    screen.engine.Step();
    InputScript::QueueTouch(0, TouchPhase::Moved, Centre + Vector2{-10, 0});
    screen.engine.Step();
    InputScript::QueueTouch(0, TouchPhase::Moved, Centre + Vector2{-410, 0});
    screen.engine.Step();
    InputScript::QueueTouch(0, TouchPhase::Ended, Centre + Vector2{-410, 0});
    screen.engine.Step();
    EXPECT_NEAR(screen.offset().x, -400, 1e-3);
    EXPECT_EQ(screen.VisibleRecords().front(), 2);
}

// A vertical bar that auto-hides and expands the viewport: shown, with the viewport narrowed by
// its width, while the content is taller than the view; hidden, with the viewport over the whole
// list, otherwise. Its size and value follow the list; dragging its handle scrolls the list.
TEST(ScrollView, ScrollBarFollowsTheListAndScrollsIt) {
    const std::string bar = R"(,
      {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [20, 0]},
          {"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop", "handleRect": "Area/Handle"}],
       "children": [{"name": "Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image"}]}]}]})";
    ListScreen screen(R"("verticalScrollbar": "Bar", "verticalScrollbarVisibility": "AutoHideAndExpandViewport", "movementType": "Clamped")", {200, 100}, bar);
    auto* barObject = screen.root->transform()->Find("List/Bar")->gameObject();
    auto* scrollbar = barObject->GetComponent<Scrollbar>();
    auto* viewport = screen.list->viewport();

    auto few = Rows(5);
    screen.Reset(few);
    EXPECT_FALSE(barObject->activeSelf());
    EXPECT_EQ(viewport->rect().width, 600);

    auto many = Rows(50);
    screen.Reset(many);
    screen.engine.RunFrames(2);
    EXPECT_TRUE(barObject->activeSelf());
    EXPECT_EQ(viewport->rect().width, 580);
    EXPECT_NEAR(scrollbar->size(), 0.2f, 1e-4);
    EXPECT_NEAR(scrollbar->value(), 1, 1e-4);  // at the top

    // The handle spans the top fifth of the bar (y 1260..1460); drag it to the bottom.
    screen.Drag({830, 1360}, {830, 400}, 1, 40);
    screen.engine.RunFrames(2);
    EXPECT_NEAR(scrollbar->value(), 0, 1e-3);
    EXPECT_NEAR(screen.offset().y, 4000, 0.5f);
    EXPECT_NEAR(screen.list->verticalNormalizedPosition(), 0, 1e-3);

    // The wheel back up moves the bar with the list.
    InputScript::MoveMouse(Vector2{540, 960});
    InputScript::ScrollWheel(2000.0f);
    screen.engine.RunFrames(2);
    EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-3);
}

// With the scale curve each visible cell is scaled by its distance from the viewport's centre
// (relative to the viewport's length): 1 at the centre, 0.5 at a full length away.
TEST(ScrollView, ScaleCurveShrinksCellsAwayFromTheCentre) {
    ListScreen screen(R"("scaleCurve": true, "movementType": "Unrestricted")");
    auto rows = Rows(100);
    screen.Reset(rows);
    InputScript::MoveMouse(Vector2{540, 960});
    InputScript::ScrollWheel(-50.0f);  // any change of position runs the pass
    screen.engine.RunFrames(2);
    // Offset 50: record 5's centre (content y -550) sits at the viewport's centre (-500).
    for (const auto& item : screen.list->cellsInUse()) {
        if (!item.active) continue;
        const float distance = std::fabs(-(static_cast<float>(item.actualIndex) * 100 + 50) + 50 + 500) / 1000;
        SCOPED_TRACE(item.actualIndex);
        EXPECT_NEAR(item.transform->localScale().x, screen.list->scaleAnimation().Evaluate(distance), 1e-4);
    }
    const auto& cells = screen.list->cellsInUse();
    auto centre = std::find_if(cells.begin(), cells.end(), [](const auto& item) { return item.actualIndex == 5; });
    ASSERT_NE(centre, cells.end());
    EXPECT_NEAR(centre->transform->localScale().x, 1, 1e-4);
}
