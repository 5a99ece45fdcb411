// The input controls configured in a layout: the joystick's settings, parts and events (also
// under their former names), the touch pad's filter and event, the camera mover's depth, box and
// zoom factor, and the emoji filter on its field. Parts and event calls resolve in the copy.
#include "uikit/support/LayoutFixture.h"

#include "engine/UI/InputField.h"
#include "uikit/Framework/UI/InputField/InputMaskEmoji.h"
#include "uikit/Joystick/Runtime/Joystick.h"
#include "uikit/Joystick/Runtime/TouchPad.h"
#include "uikit/UI/CameraMoveComponent.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using namespace TesselTest;
using Joystick::Runtime::TouchPad;
using JoystickWidget = Joystick::Runtime::Joystick;
using QuenFramework::UI::CameraMoveComponent;

// The test first checks the loaded fields, then fires the events and looks for their effects on
// the objects. The second half matters because a stored call count of one does not show that the
// call found its target.
TEST(InputLayout, EveryAuthoredFieldReachesTheComponent) {
    // Part and target paths start at the object that holds the component: "Bg/Knob" on the
    // joystick is the object that the test finds from the root as "Joystick/Bg/Knob". Walking and
    // Looking start inactive and Hint starts active, so each SetActive call below makes a visible
    // change.
    Layout layout(R"({"name": "Controls", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Joystick", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]},
         {"type": "Joystick", "maxRadius": 80, "activatedAxis": "Vertical", "dynamic": false, "showDirectionArrow": false,
          "knob": "Bg/Knob", "backGround": "Bg", "arrow": "Bg/Arrow", "showScale": "Bg/Scale",
          "OnValueChanged": [{"target": "Walking", "method": "GameObject.SetActive", "argument": true}],
          "pointerDown": [{"target": "Hint", "method": "GameObject.SetActive", "argument": false}],
          "OnPointerUp": [{"target": "Hint", "method": "Text.text", "argument": "up"}]}],
       "children": [{"name": "Bg", "components": [{"type": "RectTransform"}], "children": [
           {"name": "Knob", "components": [{"type": "RectTransform"}]}, {"name": "Arrow", "components": [{"type": "RectTransform"}]},
           {"name": "Scale", "components": [{"type": "RectTransform"}]}]},
         {"name": "Walking", "active": false, "components": [{"type": "RectTransform"}]},
         {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Pad", "components": [{"type": "RectTransform"},
         {"type": "TouchPad", "filterPrefix": "@", "OnTouchPadValueChanged": [{"target": "Looking", "method": "GameObject.SetActive", "argument": true}]}],
       "children": [{"name": "Looking", "active": false, "components": [{"type": "RectTransform"}]}]},
      {"name": "Mover", "components": [{"type": "CameraMoveComponent", "_cameraHitDistance": 7, "_mapBorder": [2, 3, 5], "_scaleFactor": 0.01}]},
      {"name": "Input", "components": [{"type": "RectTransform"}, {"type": "InputField"}, {"type": "InputMaskEmoji"}]}]})",
                  // The engine's text field is no template type of its own: the test gives its layout one.
                  [](ComponentRegistry& registry) {
                      // The layout names InputField as a component type, so the registry must know
                      // it before the template is read. The check keeps the name from being
                      // registered a second time if it is already there.
                      if (!registry.IsRegistered("InputField")) registry.Register<InputField>("InputField");
                  });
    auto* joystick = layout.Get<JoystickWidget>("Joystick");
    auto* pad = layout.Get<TouchPad>("Pad");
    auto* mover = layout.Get<CameraMoveComponent>("Mover");
    auto* field = layout.Get<InputField>("Input");
    // The rows and the event calls below use these pointers without further checks, so the test
    // stops here if one is null.
    ASSERT_TRUE(joystick != nullptr && pad != nullptr && mover != nullptr && field != nullptr);
    // Part rows compare object identity with this layout's own children, so a reference left
    // pointing into the template would fail. The emoji row tests that onValidateInput is set
    // before calling it: the filter answers 0 for U+1F600, which rejects the character, and
    // returns 'a' unchanged. The _scaleFactor row relies on both sides being the float nearest to
    // 0.01, as that number has no exact binary form.
    const FieldCase cases[] = {
        {"maxRadius", [&] { return joystick->maxRadius == 80; }},
        {"activatedAxis", [&] { return joystick->activatedAxis == JoystickWidget::Direction::Vertical; }},
        {"dynamic", [&] { return !joystick->IsDynamic(); }},
        {"showDirectionArrow", [&] { return !joystick->ShowDirectionArrow(); }},
        {"knob (in this copy)", [&] { return joystick->knob.Get() == layout.Find("Joystick/Bg/Knob"); }},
        {"backGround", [&] { return joystick->backGround.Get() == layout.Find("Joystick/Bg"); }},
        {"arrow", [&] { return joystick->arrow.Get() == layout.Find("Joystick/Bg/Arrow"); }},
        {"showScale", [&] { return joystick->showScale.Get() == layout.Find("Joystick/Bg/Scale"); }},
        {"valueChanged (as OnValueChanged)", [&] { return joystick->valueChanged.persistentCalls.size() == 1; }},
        {"pointerDown", [&] { return joystick->pointerDown.persistentCalls.size() == 1; }},
        {"pointerUp (as OnPointerUp)", [&] { return joystick->pointerUp.persistentCalls.size() == 1; }},
        {"filterPrefix", [&] { return pad->filterPrefix == "@"; }},
        {"touchPadValueChanged (as OnTouchPadValueChanged)", [&] { return pad->touchPadValueChanged.persistentCalls.size() == 1; }},
        {"_cameraHitDistance", [&] { return mover->_cameraHitDistance == 7; }},
        {"_mapBorder", [&] { return mover->_mapBorder == Vector3{2, 3, 5}; }},
        {"_scaleFactor", [&] { return mover->_scaleFactor == 0.01f; }},
        {"InputMaskEmoji filters its field",
         [&] { return field->onValidateInput && field->onValidateInput("", 0, U'\U0001F600') == 0 && field->onValidateInput("", 0, U'a') == U'a'; }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.reached()) << c.field;

    // The authored calls run on this copy's objects, the code's listeners after them.
    int heard = 0;
    // The listener is added next to the authored call, which must still run: adding one from code
    // may not replace what the layout configured.
    joystick->valueChanged.AddListener([&](Vector2) { ++heard; });
    // Nothing touches the joystick here, so the event has to come from its own work while the
    // engine runs for 0.05 seconds.
    layout.engine.RunFor(0.05);
    EXPECT_TRUE(layout.Find("Joystick/Walking")->gameObject()->activeSelf());
    // The number of calls depends on how many frames fit into that time, so the test asks for at
    // least one and not for an exact count.
    EXPECT_GT(heard, 0);
    // The event is raised directly, without a simulated touch. Its authored call carries its own
    // argument, false, so the empty event data has no influence on the result.
    joystick->pointerDown.Invoke({});
    EXPECT_FALSE(layout.Find("Joystick/Hint")->gameObject()->activeSelf());
    // Hint is still inactive from the call before, and the authored call must set its text all the
    // same. Nothing here switches Hint on again.
    joystick->pointerUp.Invoke({});
    EXPECT_EQ(layout.Get<Text>("Joystick/Hint")->text(), "up");
    // The vector {1, 0} only triggers the event. Looking becomes active because the authored
    // argument is true, not because of the value passed.
    pad->touchPadValueChanged.Invoke({1, 0});
    EXPECT_TRUE(layout.Find("Pad/Looking")->gameObject()->activeSelf());
}
