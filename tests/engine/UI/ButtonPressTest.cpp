// A button inside a parent that listens for presses (a held chat line, a long-press cell) keeps
// its press: the button is clicked and selected, and the parent hears a press only off the button.
#include "engine/Engine.h"
#include "engine/EventSystem/EventHandlers.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

namespace {

// Taps a scripted point on a small canvas and checks where the press went: to the button as a
// click, to its parent through the counter here, and to the event system as the selected object.
// Rect builds the nested image rectangles a tap can land on. Input is scripted first and frames
// run afterwards, so the checks hold only once RunFrames has returned.
class PressListener final : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { ++presses; }
    int presses = 0;
};

// Parenting with false keeps the local values, so each rectangle sits centred in its parent. On
// the 1080 x 1920 canvas the line spans x 40 to 1040 and the button x 490 to 590.
GameObject* Rect(const std::string& name, Vector2 size, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>()->SetSizeDelta(size);
    go->transform()->SetParent(parent, false);
    go->AddComponent<Image>();
    return go;
}

TEST(ButtonPress, AButtonKeepsItsPressFromAListeningParent) {
    struct Case {
        const char* name;
        Vector2 point;
        bool interactable;
        int clicks;
        int parentPresses;
        bool selected;
    };
    // The second point has x 240, inside the line but left of the button's edge at 490. In the
    // last case the button refuses the click yet still keeps the press from the parent, hence 0
    // and 0.
    const Case cases[] = {
        {"on the button", {540, 960}, true, 1, 0, true},
        {"on the parent beside it", {540 - 300, 960}, true, 0, 1, false},
        {"on a button that does not take clicks", {540, 960}, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* line = Rect("line", {1000, 200}, canvas->transform());
        auto* listener = line->AddComponent<PressListener>();
        GameObject* inner = Rect("button", {100, 100}, line->transform());
        auto* button = inner->AddComponent<Button>();
        button->SetInteractable(c.interactable);
        int clicks = 0;
        button->onClick().AddListener([&clicks] { ++clicks; });
        InputScript::Tap(c.point);
        engine.RunFrames(3);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(listener->presses, c.parentPresses);
        // Compared as a bool, so an unselected case accepts null or another object.
        EXPECT_EQ(events->currentSelectedGameObject() == inner, c.selected);
    }
}

TEST(ButtonPress, APressOffEverySelectableClearsTheSelection) {
    Engine engine;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* inner = Rect("button", {100, 100}, canvas->transform());
    inner->AddComponent<Button>();
    InputScript::Tap({540, 960});
    engine.RunFrames(3);
    // Without a selection to begin with, the null check at the end would pass without proving
    // anything.
    ASSERT_EQ(events->currentSelectedGameObject(), inner);
    InputScript::Tap({10, 10});
    engine.RunFrames(3);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

} // namespace
