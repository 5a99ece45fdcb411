// Drags, the wheel, scroll bars, toggles, canvas groups and rectangular masks on a real canvas,
// driven by scripted touches and wheel turns through the event system.
#include "engine/Engine.h"
#include "engine/EventSystem/DragHandlers.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/EventSystem/PointerEventData.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Scrollbar.h"
#include "engine/UI/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// Writes every drag and wheel event it receives.
class DragProbe final : public Behaviour, public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler,
                        public IEndDragHandler, public IScrollHandler {
public:
    std::vector<std::string> events;
    void OnInitializePotentialDrag(PointerEventData& e) override { events.push_back("potential " + Point(e.pressPosition)); }
    void OnBeginDrag(PointerEventData& e) override { events.push_back("begin " + Point(e.position)); }
    void OnDrag(PointerEventData& e) override { events.push_back("drag " + Point(e.delta)); }
    void OnEndDrag(PointerEventData& e) override { events.push_back("end " + Point(e.position)); }
    void OnScroll(PointerEventData& e) override { events.push_back("scroll " + Point(e.scrollDelta)); }

private:
    static std::string Point(Vector2 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
};

// A 1080 x 1920 canvas of one unit a pixel and an event system.
struct Ui {
    Engine engine;
    GameObject* canvas = nullptr;

    Ui() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // A rectangle of size centred at the screen point centre (the canvas's centre is 540, 960).
    GameObject* Rect(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        go->transform()->SetParent((parent != nullptr ? parent : canvas)->transform(), false);
        rect->SetSizeDelta(size);
        rect->SetPosition({centre.x, centre.y, 0});
        go->AddComponent<Image>();
        return go;
    }
    void Touch(TouchPhase phase, Vector2 at) {
        InputScript::QueueTouch(0, phase, at);
        engine.Step();
    }
};

} // namespace

// A drag begins once the finger has moved 10 pixels from the press, reports each move, ends at
// the release; the drag takes the press from the button it started on, so no click follows.
TEST(DragEvents, BeginAfterTheThresholdAndTakeThePressFromAButton) {
    Ui ui;
    GameObject* panel = ui.Rect("panel", {540, 960}, {600, 600});
    auto* probe = panel->AddComponent<DragProbe>();
    GameObject* button = ui.Rect("button", {540, 960}, {200, 100}, panel);
    int clicks = 0;
    button->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });

    ui.Touch(TouchPhase::Began, {540, 960});
    ui.Touch(TouchPhase::Moved, {540, 966});  // 6 pixels: not yet a drag
    ui.Touch(TouchPhase::Moved, {540, 972});
    ui.Touch(TouchPhase::Moved, {540, 990});
    ui.Touch(TouchPhase::Ended, {540, 960});  // back on the button, but the drag had the press
    EXPECT_EQ(probe->events, (std::vector<std::string>{"potential 540,960", "begin 540,972", "drag 0,6", "drag 0,18", "end 540,960"}));
    EXPECT_EQ(clicks, 0);

    // A tap without movement is a click and no drag.
    probe->events.clear();
    InputScript::Tap({540, 960});
    ui.engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"potential 540,960"}));
}

// The wheel reaches the first wheel receiver up from the object under the mouse, with both axes.
TEST(DragEvents, WheelGoesToTheReceiverUnderTheMouse) {
    Ui ui;
    GameObject* panel = ui.Rect("panel", {540, 960}, {600, 600});
    auto* probe = panel->AddComponent<DragProbe>();
    ui.Rect("child", {540, 960}, {100, 100}, panel);
    InputScript::MoveMouse({540, 960});
    InputScript::ScrollWheel(Vector2{3, -2});
    ui.engine.Step();
    InputScript::MoveMouse({10, 10});  // outside
    InputScript::ScrollWheel(5.0f);
    ui.engine.Step();
    EXPECT_EQ(probe->events, (std::vector<std::string>{"scroll 3,-2"}));
}

// A bar's handle spans size of the bar at value; dragging the handle moves the value with the
// finger, and a press beside the handle jumps it there.
TEST(Scrollbar, HandleFollowsSizeValueAndTheFinger) {
    Ui ui;
    GameObject* barObject = ui.Rect("bar", {540, 960}, {40, 1000});
    GameObject* area = GameObject::Create("area");
    auto* areaRect = area->AddComponent<RectTransform>();
    area->transform()->SetParent(barObject->transform(), false);
    areaRect->SetAnchorMin({0, 0});
    areaRect->SetAnchorMax({1, 1});
    areaRect->SetSizeDelta({0, 0});
    GameObject* handle = ui.Rect("handle", {540, 960}, {0, 0}, area);
    auto* handleRect = dynamic_cast<RectTransform*>(handle->transform());
    handleRect->SetSizeDelta({0, 0});
    handleRect->SetAnchoredPosition({0, 0});
    auto* bar = barObject->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    bar->SetHandleRect(handleRect);
    bar->SetSize(0.2f);
    std::vector<float> values;
    bar->onValueChanged().AddListener([&](float v) { values.push_back(v); });

    bar->SetValue(0.5f);
    auto corners = handleRect->GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 460 + 400, 1e-2);  // free travel 800: half of it above the bottom
    EXPECT_NEAR(corners[1].y, 460 + 400 + 200, 1e-2);

    // Grab the handle in its middle and move it up 200 pixels: a quarter of the free travel.
    ui.Touch(TouchPhase::Began, {540, 960});
    ui.Touch(TouchPhase::Moved, {540, 1060});
    ui.Touch(TouchPhase::Moved, {540, 1160});
    ui.Touch(TouchPhase::Ended, {540, 1160});
    EXPECT_NEAR(bar->value(), 0.75f, 1e-3);

    // A press near the bottom puts the handle's centre there (clamped to the end).
    ui.Touch(TouchPhase::Began, {540, 470});
    ui.Touch(TouchPhase::Ended, {540, 470});
    EXPECT_NEAR(bar->value(), 0, 1e-3);
    EXPECT_EQ(values.front(), 0.5f);
    EXPECT_EQ(values.back(), 0.0f);
}

// A tap flips a toggle and shows or hides its mark; a non-interactable toggle does not flip.
TEST(Toggle, TapFlipsItAndItsMark) {
    Ui ui;
    GameObject* box = ui.Rect("box", {540, 960}, {100, 100});
    GameObject* mark = ui.Rect("mark", {540, 960}, {50, 50}, box);
    mark->GetComponent<Image>()->SetRaycastTarget(false);
    auto* toggle = box->AddComponent<Toggle>();
    toggle->SetGraphic(mark->GetComponent<Image>());
    std::vector<bool> changes;
    toggle->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    InputScript::Tap({540, 960});
    ui.engine.RunFrames(2);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->GetComponent<Image>()->enabled());
    toggle->SetInteractable(false);
    InputScript::Tap({540, 960});
    ui.engine.RunFrames(2);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

// A canvas group that blocks no ray casts lets touches through to what lies below; one that is
// not interactable keeps its buttons from clicking; a mask clips hits to its rectangle.
TEST(CanvasGroupAndMask, DecideWhatATouchCanReach) {
    struct Case {
        const char* name;
        std::function<void(GameObject& overlay, GameObject& clip)> change;
        Vector2 point;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"overlay blocks", [](GameObject&, GameObject&) {}, {540, 960}, {"overlay"}},
        {"overlay passes touches", [](GameObject& o, GameObject&) { o.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, {540, 960}, {"below"}},
        {"overlay not interactable", [](GameObject& o, GameObject&) { o.AddComponent<CanvasGroup>()->SetInteractable(false); }, {540, 960}, {}},
        {"inside the mask", [](GameObject&, GameObject&) {}, {540, 200}, {"clipped"}},
        {"outside the mask", [](GameObject&, GameObject&) {}, {540, 130}, {"below"}},
        {"mask disabled", [](GameObject&, GameObject& c) { c.GetComponent<RectMask2D>()->SetEnabled(false); }, {540, 130}, {"clipped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ui ui;
        std::vector<std::string> clicks;
        auto button = [&](GameObject* go, std::string name) {
            go->AddComponent<Button>()->onClick().AddListener([&clicks, name] { clicks.push_back(name); });
        };
        button(ui.Rect("below", {540, 960}, {1080, 1920}), "below");
        GameObject* overlay = ui.Rect("overlay", {540, 960}, {400, 400});
        button(overlay, "overlay");
        GameObject* clip = ui.Rect("clip", {540, 200}, {400, 100});
        clip->GetComponent<Image>()->SetRaycastTarget(false);
        clip->AddComponent<RectMask2D>();
        button(ui.Rect("clipped", {540, 160}, {400, 200}, clip), "clipped");  // reaches 60..260, the mask 150..250
        c.change(*overlay, *clip);
        InputScript::Tap(c.point);
        ui.engine.RunFrames(2);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// A scroll area moves its content with the finger along its enabled axes only, and never past
// the viewport's edges.
TEST(ScrollRect, DragMovesContentAlongEnabledAxesWithinTheView) {
    Ui ui;
    GameObject* area = ui.Rect("area", {540, 960}, {400, 400});
    GameObject* content = ui.Rect("content", {540, 960}, {400, 1200}, area);
    auto* contentRect = dynamic_cast<RectTransform*>(content->transform());
    contentRect->SetAnchorMin({0.5f, 1});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    auto* scroll = area->AddComponent<ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);

    ui.Touch(TouchPhase::Began, {540, 960});
    ui.Touch(TouchPhase::Moved, {540, 980});
    ui.Touch(TouchPhase::Moved, {600, 1280});  // 300 up and 60 sideways
    ui.Touch(TouchPhase::Ended, {600, 1280});
    EXPECT_EQ(contentRect->anchoredPosition().x, 0);
    EXPECT_NEAR(contentRect->anchoredPosition().y, 300, 1e-3);

    ui.Touch(TouchPhase::Began, {540, 960});
    ui.Touch(TouchPhase::Moved, {540, 980});
    ui.Touch(TouchPhase::Moved, {540, 1900});  // far beyond the end: held at 800
    ui.Touch(TouchPhase::Ended, {540, 1900});
    EXPECT_NEAR(contentRect->anchoredPosition().y, 800, 1e-3);
}
