/*
 * Turns a value and a size, both kept within 0..1, into the handle's anchors, and pointer
 * positions back into a value. A press on the handle just records the grab offset; a press beside
 * it, or a drag, goes through MoveTo to SetValue, which places the handle and notifies listeners.
 * Drags rely on the offset that the press left behind.
 */
#include "engine/UI/Scrollbar.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

// std::clamp passes NaN through, so it is turned into 0 before it can reach the anchors.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// The rectangle the handle moves in: the handle's parent, else the bar itself.
RectTransform* Track(const Scrollbar& bar) {
    RectTransform* handle = bar.handleRect();
    if (handle != nullptr) {
        if (auto* parent = dynamic_cast<RectTransform*>(handle->parent())) return parent;
    }
    return dynamic_cast<RectTransform*>(bar.transform());
}

} // namespace

void Scrollbar::Awake() {
    if (_handleRect || _handlePath.empty()) return;
    if (Transform* found = transform()->Find(_handlePath)) SetHandleRect(dynamic_cast<RectTransform*>(found));
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    _handleRect = handle;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    const float next = Clamp01(value);
    const bool changed = next != _value;
    // Stored before the callback, so a listener that reads value() sees the new one.
    _value = next;
    UpdateVisuals();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (handle == nullptr) return;
    const int a = axis();
    // With value 0.25 and size 0.2 the handle covers 0.2 to 0.4 of the track; reversed, it covers
    // 0.6 to 0.8.
    float low = _value * (1 - _size);
    if (reverseValue()) low = 1 - _value * (1 - _size) - _size;
    Vector2 anchorMin = handle->anchorMin();
    Vector2 anchorMax = handle->anchorMax();
    if (a == 0) {
        anchorMin = {low, 0};
        anchorMax = {low + _size, 1};
    } else {
        anchorMin = {0, low};
        anchorMax = {1, low + _size};
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

void Scrollbar::MoveTo(Vector2 screenPoint) {
    RectTransform* track = Track(*this);
    if (track == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, screenPoint, local)) return;
    const Rect area = track->rect();
    const int a = axis();
    const float length = a == 0 ? area.width : area.height;
    // The handle's centre can travel just the length that the handle leaves free. On a track of
    // 100 with size 0.2, a point 50 from the start gives (50 - 10) / 80 = 0.5. A handle that fills
    // the track leaves nothing to divide by.
    const float free = length * (1 - _size);
    if (free <= 0) return;
    const float at = (a == 0 ? local.x - area.xMin() : local.y - area.yMin()) - _grabOffset - length * _size / 2;
    float value = at / free;
    if (reverseValue()) value = 1 - value;
    SetValue(value);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    _grabOffset = 0;
    RectTransform* handle = _handleRect.Get();
    if (handle != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pressPosition)) {
        // Grabbed on the handle: it keeps its place under the finger.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition, local)) {
            const Rect r = handle->rect();
            _grabOffset = axis() == 0 ? local.x - r.center().x : local.y - r.center().y;
        }
        // No move here: the value stays put until a drag follows.
        return;
    }
    MoveTo(eventData.pressPosition);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) { (void)eventData; }

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    MoveTo(eventData.position);
}

} // namespace TesselEngine
