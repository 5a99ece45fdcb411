// The UI canvas on a real engine: scaling, rectangle maths, the text metric, and taps at
// screen points reaching the right widget through the event system.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransformUtility.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TesselEngine;

namespace {

// A 1080 x 1920 screen with a canvas scaled by 2 (reference 540 x 960), and an event system.
struct Ui {
    // Built before the constructor body runs, so the objects created there, and later by the
    // tests, find a running engine.
    Engine engine;
    GameObject* canvas = nullptr;

    Ui() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Both axes give the same ratio, 1080 / 540 = 1920 / 960 = 2, so the result does not
        // depend on how width and height are matched.
        scaler->SetReferenceResolution({540, 960});
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A rectangle at anchoredPosition with size, under parent (default: the canvas).
    GameObject* Rect(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        // Anchors and pivot keep their defaults, which centre the rectangle: position {0, 0} lands
        // on the parent's middle, pixel {540, 960} for the canvas itself.
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        go->transform()->SetParent((parent != nullptr ? parent : canvas)->transform(), false);
        // Position and size are set after parenting, so they are read against the final parent.
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return go;
    }

    Button* MakeButton(const std::string& name, Vector2 position, Vector2 size, std::vector<std::string>& clicks) {
        GameObject* go = Rect(name, position, size);
        // The image is what a ray-cast hits; without a graphic here or on a child the button would
        // get no taps.
        go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        // The name is captured by copy because the parameter may refer to a temporary made from a
        // literal. clicks is captured by reference and must live as long as taps can arrive.
        button->onClick().AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }

    void Tap(Vector2 screenPoint) {
        InputScript::Tap(screenPoint);
        // The tap is only scripted above; these frames let the event system work through press and
        // release, so a click has been reported when Tap returns.
        engine.RunFrames(2);
    }
};

// Compares x and y only; z is ignored.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

} // namespace

TEST(CanvasScaler, ScaleFollowsTheMatchBetweenWidthAndHeight) {
    struct Case {
        const char* name;
        Vector2 reference;
        float match;
        float expected;
    };
    // The screen is 1080 x 1920, so reference 540 x 480 gives ratios 2 and 4. Half way is sqrt(2 *
    // 4) = 2.828, the mean of the logarithms, where a plain average would give 3. With the
    // reference equal to the screen both ratios are 1 and the match has no effect.
    const Case cases[] = {
        {"width", {540, 480}, 0, 2},
        {"height", {540, 480}, 1, 4},
        {"half way (geometric)", {540, 480}, 0.5f, 2.8284271f},
        {"same as the screen", {1080, 1920}, 0.3f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* go = GameObject::Create("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        // No frame has run yet: the scaler has to apply its settings as soon as they are set.
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4);
        // The test adds no RectTransform itself, so this also checks that the canvas brought one.
        // The transform is fetched after the components are added, when it has its final type.
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        ASSERT_NE(rect, nullptr);
        // In canvas units the root shrinks as the scale grows: scale 2 gives 540 x 960, scale 4
        // gives 270 x 480.
        EXPECT_NEAR(rect->rect().width, 1080 / c.expected, 1e-2);
        EXPECT_NEAR(rect->rect().height, 1920 / c.expected, 1e-2);
        // World corners are in pixels and so cover the full screen at each scale. Index 0 is the
        // bottom left and the order runs clockwise, which makes 2 the top right.
        const auto corners = rect->GetWorldCorners();
        ExpectNear(corners[0], {0, 0, 0});
        ExpectNear(corners[2], {1080, 1920, 0});
    }
}

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
    Ui ui;
    // Stretched over the canvas with 10-unit margins, pivot bottom left.
    GameObject* panel = ui.Rect("panel", {10, 10}, {-20, -20});
    auto* rect = dynamic_cast<RectTransform*>(panel->transform());
    // With anchors at opposite corners the size delta is added to the parent's size instead of
    // being the size: 540 - 20 = 520 wide and 960 - 20 = 940 high.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0, 0});
    // Set again because the anchors and the pivot, which the position relates to each other, have
    // both changed since Rect() set it.
    rect->SetAnchoredPosition({10, 10});
    // The local rectangle is measured from the pivot, so a bottom left pivot puts its origin at 0,
    // 0 wherever the panel stands.
    EXPECT_EQ(rect->rect(), (Rect{0, 0, 520, 940}));
    auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], {20, 20, 0});   // 10 canvas units = 20 pixels
    ExpectNear(corners[1], {20, 1900, 0});
    // Right edge (10 + 520) * 2 = 1060, top edge (10 + 940) * 2 = 1900.
    ExpectNear(corners[2], {1060, 1900, 0});
    ExpectNear(corners[3], {1060, 20, 0});

    // A child anchored at its parent's top right corner.
    GameObject* badge = ui.Rect("badge", {0, 0}, {40, 20}, panel);
    auto* badgeRect = dynamic_cast<RectTransform*>(badge->transform());
    badgeRect->SetAnchorMin({1, 1});
    badgeRect->SetAnchorMax({1, 1});
    badgeRect->SetPivot({1, 1});
    // The badge's top right corner coincides with the panel's at {1060, 1900}. Its 40 x 20 units
    // are 80 x 40 pixels, so the bottom left is {980, 1860}.
    corners = badgeRect->GetWorldCorners();
    ExpectNear(corners[0], {980, 1860, 0});
    ExpectNear(corners[2], {1060, 1900, 0});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*badgeRect, {1000, 1880}));
    // Same height as the point before, but 10 pixels left of the badge's edge at x 980.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*badgeRect, {970, 1880}));
    Vector2 local;
    // Local points are relative to the pivot. Here that is the top right corner, so the screen
    // point on that corner maps to 0, 0.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*badgeRect, {1060, 1900}, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST(Text, MetricIsDeterministic) {
    struct Case {
        const char* text;
        int fontSize;
        float width;
        float height;
    };
    const Case cases[] = {
        {"", 20, 0, 0},
        {"Hello", 20, 50, 24},
        {"ab\nlonger", 10, 30, 24},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 30, 30, 36},  // two characters, six bytes
    };
    Engine engine;
    // One component serves all the cases, so a size kept from the previous text or font size would
    // show up as a failure.
    auto* text = GameObject::Create("t")->AddComponent<Text>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        text->SetFontSize(c.fontSize);
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height);
    }
}

TEST(EventSystem, TapReachesTheTopMostReceivingButton) {
    struct Case {
        const char* name;
        // Runs after both buttons exist and before the tap.
        std::function<void(Button& lower, Button& upper)> change;
        Vector2 point;
        std::vector<std::string> clicks;
    };
    // In pixels the lower button covers x 140..940, y 760..1160 and the upper one x 340..740, y
    // 860..1060. So {190, 960} is on the lower one only and {10, 10} on neither. The image decides
    // who is hit, the button what happens then: a switched-off image lets the tap fall through to
    // the lower button, while a switched-off button still blocks it and nothing is clicked.
    const Case cases[] = {
        {"upper one is drawn above", [](Button&, Button&) {}, {540, 960}, {"upper"}},
        {"outside the upper one", [](Button&, Button&) {}, {540 - 350, 960}, {"lower"}},
        {"outside both", [](Button&, Button&) {}, {10, 10}, {}},
        {"disabled graphic is skipped", [](Button&, Button& u) { u.GetComponent<Image>()->SetEnabled(false); }, {540, 960}, {"lower"}},
        {"no ray-cast target is skipped", [](Button&, Button& u) { u.GetComponent<Image>()->SetRaycastTarget(false); }, {540, 960}, {"lower"}},
        {"inactive object is skipped", [](Button&, Button& u) { u.gameObject()->SetActive(false); }, {540, 960}, {"lower"}},
        {"a non-interactable button still takes the hit", [](Button&, Button& u) { u.SetInteractable(false); }, {540, 960}, {}},
        {"a disabled button leaves its image without a handler", [](Button&, Button& u) { u.SetEnabled(false); }, {540, 960}, {}},
        {"sibling order decides",
         [](Button&, Button& u) { u.transform()->SetAsFirstSibling(); },
         {540, 960},
         {"lower"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ui ui;
        std::vector<std::string> clicks;
        // lower: 400 x 200 canvas units around the centre (800 x 400 pixels); upper: 200 x 100.
        Button* lower = ui.MakeButton("lower", {0, 0}, {400, 200}, clicks);
        // Created second, so it is the later sibling and is drawn above the lower one.
        Button* upper = ui.MakeButton("upper", {0, 0}, {200, 100}, clicks);
        c.change(*lower, *upper);
        ui.Tap(c.point);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(EventSystem, ClickOnALabelReachesItsButtonAndNeedsReleaseOnIt) {
    Ui ui;
    std::vector<std::string> clicks;
    Button* button = ui.MakeButton("ok", {0, 0}, {200, 100}, clicks);
    // The label covers the button's middle and takes the hit itself. It has no click handler, so
    // the click has to travel up to the parent button.
    GameObject* label = ui.Rect("label", {0, 0}, {100, 50}, button->gameObject());
    label->AddComponent<Text>()->SetText("OK");
    ui.Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));

    // Pressed on the button, released elsewhere: no click.
    InputScript::QueueTouch(0, TouchPhase::Began, {540, 960});
    // The button covers x 340..740, y 860..1060, so {10, 10} is well outside it when the touch
    // ends.
    InputScript::QueueTouch(0, TouchPhase::Moved, {10, 10});
    InputScript::QueueTouch(0, TouchPhase::Ended, {10, 10});
    ui.engine.RunFrames(3);
    // A cancelled touch is no tap.
    InputScript::QueueTouch(0, TouchPhase::Began, {540, 960});
    InputScript::QueueTouch(0, TouchPhase::Canceled, {540, 960});
    ui.engine.RunFrames(2);
    // Still the one click from the first tap: neither the drag away nor the cancelled touch added
    // any.
    EXPECT_EQ(clicks.size(), 1u);

    // The mouse, where there are no touches.
    InputScript::MoveMouse({540, 960});
    InputScript::PressMouseButton(0);
    InputScript::ReleaseMouseButton(0);
    ui.engine.RunFrames(2);
    EXPECT_EQ(clicks.size(), 2u);
    // -1 is the pointer id of the left mouse button, as opposed to finger 0 above. The mouse still
    // rests on the button after the release.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1));
}

TEST(EventSystem, RaycastAllListsHitsTopMostFirst) {
    Ui ui;
    std::vector<std::string> clicks;
    ui.MakeButton("a", {0, 0}, {400, 200}, clicks);
    ui.MakeButton("b", {0, 0}, {200, 100}, clicks);
    GameObject* overlay = GameObject::Create("Overlay");
    // A higher sorting order puts this whole canvas in front of the first one, whatever the order
    // inside each.
    overlay->AddComponent<Canvas>()->SetSortingOrder(5);
    ui.Rect("top", {0, 0}, {10, 10}, overlay)->AddComponent<Image>();
    PointerEventData data;
    data.position = {540, 960};
    std::vector<RaycastResult> hits;
    // Works on the scene as just built, with no frame run before it.
    EventSystem::current()->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.gameObject->name());
    // "top" leads through its canvas order; "b" precedes "a" because it is the later sibling in
    // the same canvas.
    EXPECT_EQ(names, (std::vector<std::string>{"top", "b", "a"}));
}

TEST(Slider, PressSetsTheValueAndReportsTheChange) {
    Ui ui;
    GameObject* go = ui.Rect("slider", {0, 0}, {400, 40});
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> changes;
    // Added after the range is set, so the log holds only changes made from here on.
    slider->onValueChanged().AddListener([&](float v) { changes.push_back(v); });
    // The slider spans x 140..940 pixels; three quarters along is x 740.
    InputScript::QueueTouch(0, TouchPhase::Began, {740, 960});
    // A press alone moves the value, with no release needed: (740 - 140) / 800 = 0.75 of the range
    // 0..10 is 7.5.
    ui.engine.Step();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Switching to whole numbers rounds the present value at once, 7.5 to 8, and reports it as a
    // change.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // Clamped to the maximum; listeners get the clamped 10, not 42.
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValueWithoutNotify(1);
    // Three entries: the silent set to 1 is missing.
    EXPECT_EQ(changes, (std::vector<float>{7.5f, 8, 10}));
}

TEST(UITemplate, ButtonFromATemplateIsClickable) {
    Ui ui;
    // The dialog is stretched over the canvas, so Ok sits at the screen's middle. Cover is a later
    // sibling and would be in front of Ok, but its image is disabled and must not take the tap.
    GameObject* dialog = TemplateReader::Instantiate(R"({
      "name": "Dialog",
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
      "children": [
        {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image", "color": [0, 1, 0, 1]},
                                      {"type": "Button"}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "OK", "fontSize": 30, "raycastTarget": false}]}]},
        {"name": "Cover", "components": [{"type": "RectTransform"}, {"type": "Image", "enabled": false}]}
      ]})", ui.canvas->transform());
    auto* ok = dialog->transform()->Find("Ok")->GetComponent<Button>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetComponent<Image>()->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(dialog->transform()->Find("Ok/Label")->GetComponent<Text>()->text(), "OK");
    int clicks = 0;
    ok->onClick().AddListener([&] { ++clicks; });
    ui.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// A raw image read from a template shows its texture through its UV rectangle; a copy shares the
// texture; one that is no ray-cast target lets a tap reach the button under it.
TEST(RawImage, ShowsItsTextureThroughTheUvRectAndPassesTapsWhenNoTarget) {
    Ui ui;
    std::vector<std::string> clicks;
    // Made first, so the raw images added later at the same centre lie above it.
    ui.MakeButton("Under", {0, 0}, {200, 200}, clicks);
    GameObject* show = TemplateReader::Instantiate(R"({"name": "Show", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 50]},
        {"type": "RawImage", "uvRect": [0.25, 0, 0.5, 1], "raycastTarget": false, "color": [1, 1, 1, 0.5]}]})", ui.canvas->transform());
    auto* image = show->GetComponent<RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(image->color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(image->texture(), nullptr);

    auto texture = std::make_shared<RenderTexture>(512, 512, 16);
    image->SetTexture(texture);
    EXPECT_TRUE(image->verticesDirty());
    // Called directly because no frame has run that would rebuild the dirty mesh.
    image->Rebuild();
    const auto& mesh = image->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    struct Corner { int index; Vector2 position; Vector2 uv; };
    // The UV rectangle is x, y, width, height: u runs from 0.25 to 0.25 + 0.5 = 0.75 and v from 0
    // to 1. Positions are canvas units around the centred pivot, not pixels. Vertex 0 is the
    // bottom left, 2 the top right.
    for (const Corner c : {Corner{0, {-50, -25}, {0.25f, 0}}, Corner{2, {50, 25}, {0.75f, 1}}}) {
        SCOPED_TRACE(c.index);
        const auto vertex = mesh.vertices()[static_cast<size_t>(c.index)];
        EXPECT_NEAR(vertex.position.x, c.position.x, 1e-3);
        EXPECT_NEAR(vertex.position.y, c.position.y, 1e-3);
        EXPECT_NEAR(vertex.uv0.x, c.uv.x, 1e-4);
        EXPECT_NEAR(vertex.uv0.y, c.uv.y, 1e-4);
    }

    GameObject* copy = Object::Instantiate(*show, ui.canvas->transform());
    EXPECT_EQ(copy->GetComponent<RawImage>()->texture(), texture);

    // Original and copy both lie over the button, so the click also shows that the copy took over
    // the switched-off ray-cast target.
    ui.Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
    image->SetRaycastTarget(true);
    // With the copy gone, only the original can be what stops the second tap.
    copy->SetActive(false);
    ui.Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"}) << "a raw image that takes hits covers the button";
}
