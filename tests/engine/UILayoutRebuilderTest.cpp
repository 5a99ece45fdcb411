// One rectangle laid out on demand (at once, or marked for the next layout phase), and a scroll
// area's vertical position, velocity and change notices.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// Checks when layout results become visible, and how a scroll area maps its position to its
// content's offset. List builds a column of rows, and the tests alter a row or hang the column
// under a scroll view, then compare positions before and after a rebuild or a frame. Child pins
// each rectangle by its top left corner, so an anchored y of 0 is the parent's top, rows further
// down read negative, and content scrolled up reads positive.
RectTransform* Child(GameObject* parent, const std::string& name, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    auto* rect = go->AddComponent<RectTransform>();
    go->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    return rect;
}

// A list content on a canvas: a vertical group whose height a fitter takes from its rows.
struct List {
    // Declared first, so the engine exists before the constructor body creates objects and is
    // destroyed after the other members.
    Engine engine;
    GameObject* canvas = nullptr;
    RectTransform* content = nullptr;

    // The content starts with height 0; the fitter takes 3 rows of 100 and makes it 300 in the
    // first frame.
    List() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        content = Child(canvas, "Content", {400, 0});
        content->gameObject()->AddComponent<VerticalLayoutGroup>();
        content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 3; ++i) Child(content->gameObject(), "Row" + std::to_string(i), {400, 100});
        engine.Step(0);  // laid out once
    }
    // Counts by sibling order and includes hidden rows, so the same index can name another row
    // after a reorder.
    RectTransform* Row(int i) const { return dynamic_cast<RectTransform*>(content->transform()->GetChild(i)); }
};

} // namespace

// A row shown again and moved last changes no child count, so only a rebuild places it; the
// immediate one does so before any frame runs.
TEST(LayoutRebuilder, ForceRebuildLaysTheRectangleOutAtOnce) {
    List list;
    EXPECT_FLOAT_EQ(list.content->sizeDelta().y, 300);
    list.Row(0)->gameObject()->SetActive(false);
    list.engine.Step(0);
    ASSERT_FLOAT_EQ(list.content->sizeDelta().y, 200);
    // Held by pointer because Row(0) names a different row once this one is moved last.
    RectTransform* reused = list.Row(0);
    reused->gameObject()->SetActive(true);
    reused->SetAsLastSibling();
    // Set to 0 so that the -200 checked below can only come from the rebuild.
    reused->SetAnchoredPosition({0, 0});

    LayoutRebuilder::ForceRebuildLayoutImmediate(*list.content);
    EXPECT_FLOAT_EQ(list.content->sizeDelta().y, 300);
    EXPECT_FLOAT_EQ(reused->anchoredPosition().y, -200);  // the third row now
    EXPECT_FLOAT_EQ(list.Row(0)->anchoredPosition().y, 0);
}

// Marking the row is enough to lay out the group above it: the row after it moves to -(100 + 250)
// = -350, and the content grows to 100 + 250 + 100 = 450.
TEST(LayoutRebuilder, MarkedRectangleIsLaidOutInTheNextLayoutPhase) {
    List list;
    RectTransform* row = list.Row(1);
    row->SetSizeDelta({400, 250});
    LayoutRebuilder::MarkLayoutForRebuild(*row);
    EXPECT_FLOAT_EQ(list.Row(2)->anchoredPosition().y, -200);  // nothing moves before the frame
    list.engine.Step(0);
    EXPECT_FLOAT_EQ(list.Row(2)->anchoredPosition().y, -350);
    EXPECT_FLOAT_EQ(list.content->sizeDelta().y, 450);
}

// The content can travel 300 - 200 = 100, and position 1 is the top. The anchored y is (1 -
// position) x 100, so 0 gives 100 and 0.5 gives 50.
TEST(ScrollRect, VerticalPositionReadsAndMovesTheContentBetweenItsEnds) {
    List list;
    GameObject* view = GameObject::Create("View");
    auto* viewRect = view->AddComponent<RectTransform>();
    view->transform()->SetParent(list.canvas->transform(), false);
    viewRect->SetSizeDelta({400, 200});
    list.content->transform()->SetParent(view->transform(), false);
    list.content->SetAnchorMin({0, 1});
    list.content->SetAnchorMax({0, 1});
    list.content->SetAnchoredPosition({0, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(list.content);
    scroll->SetHorizontal(false);
    std::vector<float> changes;
    // Listening starts before the first frame, so the list checked below also proves that laying
    // out sends no notice.
    scroll->onValueChanged().AddListener([&](Vector2 at) { changes.push_back(at.y); });
    list.engine.Step(0);

    // 300 of content over 200 of view, its top at the view's top: the top end.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 100);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 50);
    // Both notices are here without a frame in between, so the setter calls the listener directly.
    EXPECT_EQ(changes, (std::vector<float>{0, 0.5f}));
    scroll->SetVerticalNormalizedPosition(0.5f);  // no move, no notice
    EXPECT_EQ(changes.size(), 2u);
    // Moving the content by code leaves no velocity behind.
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST(ScrollRect, VelocityFollowsTheDragAndStopsWithTheFinger) {
    List list;
    GameObject* view = GameObject::Create("View");
    auto* viewRect = view->AddComponent<RectTransform>();
    view->transform()->SetParent(list.canvas->transform(), false);
    // Centres the view on the canvas, under the touches that start at 540, 960.
    viewRect->SetPosition({540, 960, 0});
    viewRect->SetSizeDelta({400, 200});
    // Gives the touches something to hit.
    view->AddComponent<Image>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    list.content->transform()->SetParent(view->transform(), false);
    list.content->SetAnchorMin({0, 1});
    list.content->SetAnchorMax({0, 1});
    list.content->SetAnchoredPosition({0, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(list.content);
    scroll->SetHorizontal(false);
    list.engine.Step(0);

    // Each touch takes a tenth of a second, because velocity needs elapsed time and the other
    // steps in these tests pass none.
    const auto touch = [&](TouchPhase phase, Vector2 at) {
        InputScript::QueueTouch(0, phase, at);
        list.engine.Step(0.1);
    };
    touch(TouchPhase::Began, {540, 960});
    // 15 pixels is past the 10 that start a drag. The whole move is 40, within the 100 of travel,
    // so the content's end does not stop it.
    touch(TouchPhase::Moved, {540, 975});
    touch(TouchPhase::Moved, {540, 1000});
    EXPECT_GT(scroll->velocity().y, 0);  // moving up
    touch(TouchPhase::Ended, {540, 1000});
    EXPECT_EQ(scroll->velocity().y, 0);
    // Lifting the finger stops the motion but keeps the distance already scrolled.
    EXPECT_GT(list.content->anchoredPosition().y, 0);
}
