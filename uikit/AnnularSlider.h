// A slider shaped as a ring or an arc: a radially filled image shows the value, an optional
// handle travels on a circle, and dragging around the centre sets the value. The full range
// covers _maxAngle degrees from the fill origin; a pointer past the arc snaps to its nearer end.
//
//   slider->SetMaxValue(10);
//   slider->SetWholeNumbers(true);
//   slider->OnValueChanged().AddListener([](float v) { ... });
#pragma once

#include "engine/EventSystem/DragHandlers.h"
#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Selectable.h"
#include "uikit/UI/AuthoredEvent.h"

#include <string>

namespace TesselEngine {
class ComponentRegistry;
}

class AnnularSlider final : public TesselEngine::Selectable,
                            public TesselEngine::IPointerDownHandler,
                            public TesselEngine::IDragHandler,
                            public TesselEngine::IPointerUpHandler {
public:
    enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    using DragValueEvent = QuenFramework::UI::AuthoredEvent<float>;
    using DragEvent = QuenFramework::UI::AuthoredEvent<>;

    AnnularSlider() = default;
    AnnularSlider(const AnnularSlider& other);

    [[nodiscard]] TesselEngine::Image* FillImage() const { return _fillImage.Get(); }
    void SetFillImage(TesselEngine::Image* image);
    [[nodiscard]] FillOrigin FillOriginValue() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    [[nodiscard]] bool Clockwise() const { return _clockwise; }
    void SetClockwise(bool clockwise);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    [[nodiscard]] float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    [[nodiscard]] float MaxAngle() const { return _maxAngle; }
    void SetMaxAngle(float degrees);
    // The stored value, rounded half to even with whole numbers.
    [[nodiscard]] float Value() const;
    void SetValue(float value) { UpdateValue(value, true); }
    // 0 when min and max are approximately equal; else (Value - min) / (max - min) in 0..1.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float value);
    [[nodiscard]] TesselEngine::RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(TesselEngine::RectTransform* handle);
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] bool TowardCenter() const { return _towardCenter; }
    void SetTowardCenter(bool toward);
    [[nodiscard]] DragValueEvent& OnValueChanged() { return _onValueChanged; }
    [[nodiscard]] DragEvent& OnBeginDragged() { return _onBeginDragged; }
    [[nodiscard]] DragEvent& OnDragging() { return _onDragging; }
    [[nodiscard]] DragEvent& OnEndDragged() { return _onEndDragged; }

    bool _delayedUpdateVisuals = false;

    void OnPointerDown(TesselEngine::PointerEventData& eventData) override;
    void OnDrag(TesselEngine::PointerEventData& eventData) override;
    void OnPointerUp(TesselEngine::PointerEventData& eventData) override;

    // Template fields (the fill image and handle are paths from the slider's object; the events
    // lists of calls, see AuthoredEvent):
    //   {"type": "AnnularSlider", "interactable": true, "_fillImage": "Fill", "_fillOrigin": "Bottom", "_clockwise": false,
    //    "_wholeNumbers": false, "_minValue": 0, "_maxValue": 1, "_maxAngle": 360, "_value": 0, "_handleRect": "Handle",
    //    "_radius": 10, "_towardCenter": false, "_onValueChanged": [...], "_onBeginDragged": [...], "_onDragging": [...], "_onEndDragged": [...]}
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void UpdateValue(float value, bool notify);
    void UpdateFillImage();
    void UpdateVisuals();
    [[nodiscard]] bool MayDrag(const TesselEngine::PointerEventData& eventData) const;

    TesselEngine::Ref<TesselEngine::Image> _fillImage;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    bool _clockwise = false;
    bool _wholeNumbers = false;
    float _minValue = 0;
    float _maxValue = 1;
    float _maxAngle = 360;
    float _value = 0;
    TesselEngine::Ref<TesselEngine::RectTransform> _handleRect;
    float _radius = 10;
    bool _towardCenter = false;
    DragValueEvent _onValueChanged;
    DragEvent _onBeginDragged;
    DragEvent _onDragging;
    DragEvent _onEndDragged;
    std::string _fillImagePath;   // from the template, resolved when the slider wakes
    std::string _handleRectPath;
};
