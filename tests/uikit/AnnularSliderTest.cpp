// The ring slider under a scripted finger: angles to values with rounding, snapping past the
// arc, range changes and the fill and handle it draws.
#include "uikit/AnnularSlider.h"

#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/UI/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace TesselEngine;

namespace {

// A 400 x 400 ring centred on the 1080 x 1920 screen, its fill image the same size.
struct Ring {
    Engine engine;
    AnnularSlider* slider = nullptr;
    Image* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;

    Ring() {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* go = GameObject::Create("Ring");
        go->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<Image>();
        auto* fillObject = GameObject::Create("Fill");
        fillObject->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
        fillObject->transform()->SetParent(go->transform(), false);
        fill = fillObject->AddComponent<Image>();
        // The fill lies over the ring's own image, so it is kept out of hit testing and a touch
        // lands on the object that carries the slider.
        fill->SetRaycastTarget(false);
        auto* handleObject = GameObject::Create("Handle");
        handle = handleObject->AddComponent<RectTransform>();
        handleObject->transform()->SetParent(go->transform(), false);
        slider = go->AddComponent<AnnularSlider>();
        slider->SetFillImage(fill);
        slider->SetHandleRect(handle);
        slider->SetRadius(150);
        // The listener captures this, so a Ring must stay where it was built and can't be copied
        // or moved.
        slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
        engine.Step();
    }
    // The screen point at degrees (counter-clockwise from +x) around the centre.
    static Vector2 At(float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180;
        // 540, 960 is the screen's centre and 150 matches the radius given to the slider. y grows
        // upwards, so 270 degrees is the bottom of the ring: (540, 810).
        return {540 + 150 * std::cos(r), 960 + 150 * std::sin(r)};
    }
    void Press(float degrees) {
        // A queued touch takes effect only in a frame, so every queued phase is followed by a
        // Step.
        InputScript::QueueTouch(0, TouchPhase::Began, At(degrees));
        engine.Step();
    }
    void DragTo(float degrees) {
        InputScript::QueueTouch(0, TouchPhase::Moved, At(degrees));
        engine.Step();
    }
};

} // namespace

TEST(AnnularSlider, ADragSetsTheRoundedValueAndNotifiesOnChangesOnly) {
    Ring ring;
    ring.slider->SetMaxValue(10);
    ring.slider->SetWholeNumbers(true);
    ring.slider->SetClockwise(true);
    // The fixture never sets an image type: the slider itself turns its fill image into a filled
    // one and passes its direction on.
    EXPECT_EQ(ring.fill->type(), Image::Type::Filled);
    EXPECT_TRUE(ring.fill->fillClockwise());
    int begun = 0;
    int ended = 0;
    ring.slider->OnBeginDragged().AddListener([&] { ++begun; });
    ring.slider->OnEndDragged().AddListener([&] { ++ended; });
    // Drops what the setup calls may have recorded, so the comparisons below see the drag alone.
    ring.changes.clear();
    // Clockwise from the bottom, 37% of the ring is 133.2 degrees: the pointer at 270 - 133.2.
    ring.Press(270);
    // 133.2 / 360 * 10 = 3.7, which rounds to 4 and is reported once.
    ring.DragTo(270 - 133.2f);
    EXPECT_EQ(ring.changes, (std::vector<float>{4}));
    EXPECT_FLOAT_EQ(ring.slider->Value(), 4);
    ring.DragTo(270 - 140);  // 38.9%: still 4
    EXPECT_EQ(ring.changes, (std::vector<float>{4}));
    // 270 - 130 = 140 degrees, the same angle as the last drag, so lifting the finger leaves the
    // value alone.
    InputScript::QueueTouch(0, TouchPhase::Ended, Ring::At(130));
    ring.engine.Step();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    // The fill follows the rounded value, 4 / 10, not the pointer's raw 0.389.
    EXPECT_FLOAT_EQ(ring.fill->fillAmount(), 0.4f);
}

TEST(AnnularSlider, APointerPastTheArcSnapsToTheNearerEnd) {
    struct Case {
        float pastOrigin;  // degrees counter-clockwise from the bottom
        float value;
    };
    // The arc covers 270 degrees and leaves a gap of 90, whose middle is at 315. 300 is nearer the
    // arc's end and gives 1, 340 is nearer the origin and gives 0; 135 and 269 lie on the arc and
    // divide by 270.
    const Case cases[] = {{135, 0.5f}, {300, 1}, {340, 0}, {269, 269.0f / 270}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pastOrigin);
        Ring ring;
        ring.slider->SetMaxAngle(270);
        // A start value that no case expects, so a drag that did nothing would fail.
        ring.slider->SetValue(0.25f);
        ring.Press(0);
        // The cases count from the bottom but At counts from +x, a quarter turn further on: 135
        // becomes At(45).
        ring.DragTo(c.pastOrigin - 90);
        EXPECT_NEAR(ring.slider->Value(), c.value, 1e-4);
    }
}

TEST(AnnularSlider, RangeChangesReapplyTheValue) {
    Ring ring;
    ring.slider->SetMaxValue(10);
    ring.slider->SetValue(8);
    ring.changes.clear();
    // The value 8 no longer fits, so it is clamped to 5 and listeners hear of it.
    ring.slider->SetMaxValue(5);
    EXPECT_EQ(ring.changes, (std::vector<float>{5}));
    ring.slider->SetMaxValue(5);  // unchanged: nothing
    EXPECT_EQ(ring.changes.size(), 1u);
    // Minimum and maximum are now both 5: the empty range must read as 0 rather than divide by its
    // zero width.
    ring.slider->SetMinValue(5);
    EXPECT_FLOAT_EQ(ring.slider->NormalizedValue(), 0);
    EXPECT_FLOAT_EQ(ring.fill->fillAmount(), 0);
    // An arc of no angle never divides by zero: a drag gives the start of the range.
    ring.slider->SetMinValue(0);
    ring.slider->SetMaxAngle(0);
    ring.Press(0);
    ring.DragTo(45);
    EXPECT_FLOAT_EQ(ring.slider->Value(), 0);
}

TEST(AnnularSlider, TheHandleRidesTheCircleFromTheOrigin) {
    using Origin = AnnularSlider::FillOrigin;
    struct Case {
        Origin origin;
        bool clockwise;
        float theta;  // for a quarter of the range
    };
    // A quarter of the full circle is 90 degrees, added to the origin's angle counter-clockwise
    // and subtracted clockwise. Bottom is 270, so it gives 360, written 0, or 180.
    const Case cases[] = {
        {Origin::Bottom, false, 0}, {Origin::Bottom, true, 180}, {Origin::Right, false, 90}, {Origin::Right, true, -90},
        {Origin::Top, false, 180},  {Origin::Top, true, 0},      {Origin::Left, false, 270}, {Origin::Left, true, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.origin) * 10 + (c.clockwise ? 1 : 0));
        Ring ring;
        ring.slider->SetTowardCenter(true);
        ring.slider->SetFillOrigin(c.origin);
        ring.slider->SetClockwise(c.clockwise);
        ring.slider->SetValue(0.25f);
        const float r = c.theta * std::numbers::pi_v<float> / 180;
        // The position is relative to the ring's centre, as the handle is its child. The tolerance
        // absorbs float error, since cos of 90 degrees does not come out as exactly 0.
        EXPECT_NEAR(ring.handle->localPosition().x, 150 * std::cos(r), 1e-3);
        EXPECT_NEAR(ring.handle->localPosition().y, 150 * std::sin(r), 1e-3);
        // The origin reaches the image as a plain int, so the numbering of FillOrigin must agree
        // with the image's own.
        EXPECT_EQ(ring.fill->fillOrigin(), static_cast<int>(c.origin));
        EXPECT_FLOAT_EQ(ring.fill->fillAmount(), 0.25f);
    }
}
