// A slider from minValue to maxValue (left to right): value is clamped (and rounded with
// wholeNumbers); a change raises onValueChanged; a press on it moves the value to the point.
#pragma once

#include "engine/EventSystem/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace TesselEngine {

class Slider : public Selectable, public IPointerDownHandler {
public:
    Slider() = default;
    Slider(const Slider&) = default;

    [[nodiscard]] float minValue() const { return _minValue; }
    void SetMinValue(float value);
    [[nodiscard]] float maxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    [[nodiscard]] bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    [[nodiscard]] float value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float normalized);
    [[nodiscard]] UIEvent<float>& onValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Clamp(float value) const;

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    UIEvent<float> _onValueChanged;
};

} // namespace TesselEngine
