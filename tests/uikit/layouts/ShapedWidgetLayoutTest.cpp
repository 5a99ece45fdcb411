// The ring slider, the circle layout and the sprite button configured in a layout: every
// authored field reaches the component; the slider's parts and event calls resolve in the copy.
#include "uikit/support/LayoutFixture.h"

#include "engine/Templates/TemplateException.h"
#include "engine/UI/Image.h"
#include "uikit/AnnularSlider.h"
#include "uikit/Framework/UI/Btn/ButtonCutSprite.h"
#include "uikit/Framework/UI/_UIScrollView/SimpleCricleLayout.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using namespace TesselTest;
using Framework::UI::Btn::ButtonCutSprite;
using Framework::UI::_UIScrollView::SimpleCricleLayout;

// Loaded fields are compared first, while the ring still has its authored value 4. The events come
// afterwards because SetValue changes that value and the meter's state.
TEST(ShapedWidgetLayout, EveryAuthoredFieldReachesTheComponent) {
    // The value event's call has no argument, so it takes the number that the event passes, while
    // the three drag calls bring fixed arguments. The value 4 is whole and lies between 2 and 10,
    // so neither _wholeNumbers nor the limits have a reason to alter it. Sprites are authored in
    // both accepted forms, a bare name and an object with a size.
    Layout layout(R"({"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Ring", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
         {"type": "AnnularSlider", "interactable": false, "_fillImage": "Fill", "_fillOrigin": "Top", "_clockwise": true, "_wholeNumbers": true,
          "_minValue": 2, "_maxValue": 10, "_maxAngle": 270, "_value": 4, "_handleRect": "Handle", "_radius": 50, "_towardCenter": true,
          "_onValueChanged": [{"target": "Meter", "method": "Image.fillAmount"}],
          "_onBeginDragged": [{"target": "Meter", "method": "GameObject.SetActive", "argument": false}],
          "_onDragging": [{"target": "Meter", "method": "GameObject.SetActive", "argument": true}],
          "_onEndDragged": [{"target": "Meter", "method": "Image.fillAmount", "argument": 0.25}]}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                    {"name": "Handle", "components": [{"type": "RectTransform"}]},
                    {"name": "Meter", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "Fan", "components": [{"type": "RectTransform"},
         {"type": "SimpleCricleLayout", "isAutoRefresh": false, "cellSize": [70, 100], "radius": 130, "mStartAngle": 45, "angle": 20}]},
      {"name": "Wine", "components": [{"type": "RectTransform"}, {"type": "Image"},
         {"type": "ButtonCutSprite", "interactable": false,
          "spriteState": {"highlightedSprite": "wine_hi", "pressedSprite": {"name": "wine_enter", "size": [64, 64]}, "selectedSprite": "wine_sel", "disabledSprite": "wine_off"}}]}]})");
    auto* ring = layout.Get<AnnularSlider>("Ring");
    auto* fan = layout.Get<SimpleCricleLayout>("Fan");
    auto* wine = layout.Get<ButtonCutSprite>("Wine");
    // One check covers the three widgets, since the table reads them all without testing for null.
    ASSERT_TRUE(ring != nullptr && fan != nullptr && wine != nullptr);
    // The parts are compared with the objects found in this layout, which shows that "Fill" and
    // "Handle" were resolved from the ring's own children. The set-up row looks past the slider at
    // its image: the authored origin Top must arrive there as the integer 2, together with the
    // Filled type, without any call from the test.
    const FieldCase cases[] = {
        {"interactable", [&] { return !ring->interactable(); }},
        {"_fillImage (in this copy)", [&] { return ring->FillImage() == layout.Get<Image>("Ring/Fill"); }},
        {"_fillOrigin", [&] { return ring->FillOriginValue() == AnnularSlider::FillOrigin::Top; }},
        {"_clockwise", [&] { return ring->Clockwise(); }},
        {"_wholeNumbers", [&] { return ring->WholeNumbers(); }},
        {"_minValue", [&] { return ring->MinValue() == 2; }},
        {"_maxValue", [&] { return ring->MaxValue() == 10; }},
        {"_maxAngle", [&] { return ring->MaxAngle() == 270; }},
        {"_value", [&] { return ring->Value() == 4; }},
        {"_handleRect", [&] { return ring->HandleRect() == layout.Find("Ring/Handle"); }},
        {"_radius", [&] { return ring->Radius() == 50; }},
        {"_towardCenter", [&] { return ring->TowardCenter(); }},
        {"the fill image set up from the fields", [&] { return ring->FillImage()->type() == Image::Type::Filled && ring->FillImage()->fillOrigin() == 2; }},
        {"isAutoRefresh", [&] { return !fan->isAutoRefresh; }},
        {"cellSize", [&] { return fan->cellSize == Vector2{70, 100}; }},
        {"radius", [&] { return fan->radius == 130; }},
        {"mStartAngle", [&] { return fan->StartAngle() == 45; }},
        {"angle", [&] { return fan->Angle() == 20; }},
        {"the button's interactable", [&] { return !wine->interactable(); }},
        {"spriteState", [&] {
             // The width is checked for the pressed sprite alone, because it is the one authored
             // with a size. The other three are given by name only, so their names are all there
             // is to compare.
             const auto& s = wine->spriteState();
             return s.highlightedSprite->name == "wine_hi" && s.pressedSprite->name == "wine_enter" && s.pressedSprite->rect.width == 64 &&
                    s.selectedSprite->name == "wine_sel" && s.disabledSprite->name == "wine_off";
         }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.reached()) << c.field;

    // The value event passes the value to the authored call; the drag events run theirs.
    auto* meter = layout.Get<Image>("Ring/Meter");
    // The new value 7 differs from the authored 4 and is a whole number within 2 to 10, so the
    // slider keeps it and has a change to report. The ring is not interactable, yet a value set
    // from code must still raise the event.
    ring->SetValue(7);
    EXPECT_EQ(meter->fillAmount(), 1);  // the fill amount takes 7, clamped to 1
    // The drag events are invoked by hand in the order of a real drag. Beginning hides the meter
    // and dragging shows it again, so each check sees a state that the step before did not leave.
    ring->OnBeginDragged().Invoke();
    EXPECT_FALSE(meter->gameObject()->activeSelf());
    ring->OnDragging().Invoke();
    EXPECT_TRUE(meter->gameObject()->activeSelf());
    // The fill amount stands at 1 after the value event, so reading 0.25 proves that this call ran
    // with its authored argument. The value is exact in binary, which allows the plain comparison.
    ring->OnEndDragged().Invoke();
    EXPECT_EQ(meter->fillAmount(), 0.25f);
}

// The accepted values in the test above are 45 and 20. Here one angle is too large and the other
// is negative, and both must be refused while the template is parsed.
TEST(ShapedWidgetLayout, AnglesOutsideTheirAuthoringRangeAreRefused) {
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    // Each pass puts a single field into the template, so one bad angle cannot hide that the other
    // is accepted.
    for (const char* field : {R"("mStartAngle": 400)", R"("angle": -1)"}) {
        SCOPED_TRACE(field);
        // The component stands alone on its object, without a RectTransform, because parsing is as
        // far as this template gets.
        EXPECT_THROW((void)TemplateReader::Parse(std::string(R"({"name": "F", "components": [{"type": "SimpleCricleLayout", )") + field + "}]}"),
                     TemplateException);
    }
}
