// One screen with a vertical grid of 100 000 records above a horizontal list, as the farm's shop
// and the room's panels are laid out: both driven by scripted touches and the wheel, a tap reaching
// the right cell in each, the screen turned while it runs, and neither pool growing.
#include "uikit/support/ListScreen.h"

#include "engine/UI/Screen.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using namespace TesselTest;

namespace {

struct TwoLists {
    Engine engine;
    GameObject* root = nullptr;
    ScrollView* grid = nullptr;
    ScrollView* strip = nullptr;

    static std::string List(const std::string& name, const std::string& rect, const std::string& fields) {
        return R"({"name": ")" + name + R"(", "components": [)" + rect + R"(, {"type": "Image", "color": [1, 1, 1, 0]},
            {"type": "ScrollView", "viewport": "Viewport", "content": "Viewport/Content", "prefab": "Cell", )" + fields + R"(}],
          "children": [
            {"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0]}, {"type": "RectMask2D"}],
             "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}]}]},
            {"name": "Cell", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}, {"type": "TestCell"}]}]})";
    }

    TwoLists() {
        auto& registry = ComponentRegistry::Current();
        QuenFramework::UI::RegisterUIKitComponents(registry);
        if (!registry.IsRegistered("TestCell")) registry.Register<TestCell>("TestCell");
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // The grid fills the screen above the strip (1920 - 300 high); the strip is 300 high at the bottom.
        root = TemplateReader::Instantiate(R"({"name": "Screen", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
                                           List("Grid", R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -300], "anchoredPosition": [0, 150]})",
                                                R"("fixedCount": 3, "space": [10, 10], "margin": [15, 15, 0, 0])") +
                                           ", " +
                                           List("Strip", R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 300]})",
                                                R"("motionType": "Horizontal", "loop": true, "movementType": "Unrestricted", "autoAttach": true)") +
                                           "]}");
        grid = root->transform()->Find("Grid")->GetComponent<ScrollView>();
        strip = root->transform()->Find("Strip")->GetComponent<ScrollView>();
        engine.Step();
    }
};

} // namespace

TEST(TwoListScreen, GridAndStripScrollTapAndTurn) {
    TwoLists screen;
    auto records = Rows(100000);
    auto items = Rows(12);
    std::vector<std::string> taps;
    screen.grid->OnCellClicked([&](BaseViewCell*, int i) { taps.push_back("grid " + std::to_string(i)); });
    screen.strip->OnCellClicked([&](BaseViewCell*, int i) { taps.push_back("strip " + std::to_string(i)); });
    screen.grid->ResetList(records, 0);
    screen.strip->ResetList(items, 0);
    screen.engine.RunFrames(3);
    const size_t gridCells = screen.grid->cellsCreated();
    EXPECT_EQ(gridCells, 3u * (15 + 1));  // ceil(1620 / 110) lines + 1
    EXPECT_EQ(screen.strip->capacity(), 6 + 1);  // ceil(1080 / 200) + 1

    // Flick the grid down the records, wheel it back a little, and let it rest.
    for (int i = 0; i < 4; ++i) {
        InputScript::QueueTouch(0, TouchPhase::Began, {540, 700});
        screen.engine.Step();
        for (int k = 1; k <= 10; ++k) {
            InputScript::QueueTouch(0, TouchPhase::Moved, {540, 700 + 80.0f * static_cast<float>(k)});
            screen.engine.Step();
        }
        InputScript::QueueTouch(0, TouchPhase::Ended, {540, 1500});
        screen.engine.Step();
    }
    screen.engine.RunFor(2);
    InputScript::MoveMouse({540, 1000});
    InputScript::ScrollWheel(50.0f);
    screen.engine.RunFor(1);
    const float offset = screen.grid->content()->anchoredPosition().y;
    EXPECT_GT(offset, 3000);
    EXPECT_EQ(screen.grid->cellsCreated(), gridCells);

    // A tap on the left cell of the first whole line reaches the record shown there (the line
    // above it may be cut by the top edge).
    const int line = screen.grid->currentLine() + 1;
    const float lineTop = 1920 - static_cast<float>(line) * 110 + offset;
    screen.grid->StopMovement();
    InputScript::Tap({15 + 100, lineTop - 50});
    screen.engine.RunFrames(2);
    ASSERT_FALSE(taps.empty());
    EXPECT_EQ(taps.back(), "grid " + std::to_string(line * 3));

    // The strip snaps to a cell after a short drag to the left and loops round past its end.
    InputScript::QueueTouch(0, TouchPhase::Began, {900, 150});
    screen.engine.Step();
    for (int k = 1; k <= 6; ++k) {
        InputScript::QueueTouch(0, TouchPhase::Moved, {900 - 50.0f * static_cast<float>(k), 150});
        screen.engine.Step();
    }
    InputScript::QueueTouch(0, TouchPhase::Ended, {600, 150});
    screen.engine.RunFor(5);  // a glide of about 3 s, then the snap
    const float x = screen.strip->content()->anchoredPosition().x;
    EXPECT_NEAR(std::fmod(-x, 200.0f), 0, 1e-2);
    screen.strip->ScrollTo(11, 0.3f);
    screen.engine.RunFor(1);
    InputScript::Tap({100, 250});  // cells are 100 high at the strip's top
    screen.engine.RunFrames(2);
    EXPECT_EQ(taps.back(), "strip 11");

    // Turned: both lists re-lay out for their new viewports.
    Screen::SetResolution(1920, 1080);
    screen.engine.RunFrames(3);
    EXPECT_EQ(screen.grid->capacity(), 3 * (static_cast<int>(std::ceil(780.0 / 110)) + 1));
    EXPECT_EQ(screen.strip->capacity(), 10 + 1);
    InputScript::Tap({1820, 250});
    screen.engine.RunFrames(2);
    EXPECT_EQ(taps.back().rfind("strip ", 0), 0u);
}
