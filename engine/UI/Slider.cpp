/*
 * Keeps a value inside a range whose ends may come in either order, and maps it to and from a 0..1
 * fraction. Setters and presses end in Set, which clamps, drops an unchanged result and otherwise
 * stores it before notifying. Changing a bound or the rounding mode runs the current value through
 * Set again, so that can notify too.
 */
#include "engine/UI/Slider.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::Clamp(float value) const {
    // std::clamp needs low <= high, and minValue may exceed maxValue, for instance between two
    // setter calls.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    float clamped = std::isnan(value) ? low : std::clamp(value, low, high);
    if (_wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamp(value);
    if (next == _value) return;
    _value = next;
    if (notify) _onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero.
    if (_maxValue == _minValue) return 0;
    return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, local)) return;
    const Rect area = rect->rect();
    if (area.width <= 0) return;
    // With xMin -100 and width 200, a press at local x -50 gives 0.25.
    SetNormalizedValue((local.x - area.xMin()) / area.width);
}

} // namespace TesselEngine
