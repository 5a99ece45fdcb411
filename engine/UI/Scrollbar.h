// A scroll bar: a handle inside the bar's rectangle whose length is size (0..1 of the bar) and
// whose place is value (0..1 along direction). Dragging the handle, or pressing the bar beside
// it, moves the value; every change of value raises onValueChanged.
//
//   bar->SetHandleRect(handle);
//   bar->onValueChanged().AddListener([](float v) { ... });
#pragma once

#include "engine/EventSystem/DragHandlers.h"
#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

#include <string>

namespace TesselEngine {

class Scrollbar : public Selectable, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;

    [[nodiscard]] RectTransform* handleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* handle);
    [[nodiscard]] Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    [[nodiscard]] float value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float size() const { return _size; }
    void SetSize(float size);
    [[nodiscard]] UIEvent<float>& onValueChanged() { return _onValueChanged; }

    // 0 for the horizontal directions, 1 for the vertical ones.
    [[nodiscard]] int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    [[nodiscard]] bool reverseValue() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void RemapReferences(const ObjectMap& map) override { _handleRect = map.Remap(_handleRect); }
    // Templates name the handle by its path from the bar; found when the bar wakes.
    void SetHandlePath(std::string path) { _handlePath = std::move(path); }

protected:
    void Awake() override;
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The value that puts the handle's centre (less the grab offset) under the screen point.
    void MoveTo(Vector2 screenPoint);

    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    float _grabOffset = 0;  // pointer to handle centre along the axis, at the begin of a drag
    UIEvent<float> _onValueChanged;
    std::string _handlePath;
};

} // namespace TesselEngine
