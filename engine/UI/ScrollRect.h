// A plain scroll area: a drag moves its content with the finger along the enabled axes,
// clamped so that the content never leaves the viewport's edges (no inertia, no recycling).
// The vertical normalised position reads 0 with the content's bottom at the view's bottom and 1
// with its top at the view's top; the velocity is the content's movement of the last drag step
// per second, zero at rest and once the finger lifts.
//
//   rect->SetContent(content);
//   rect->SetHorizontal(false);   // vertical only
//   rect->SetVerticalNormalizedPosition(0);   // to the bottom
#pragma once

#include "engine/EventSystem/DragHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/UIEvent.h"

namespace TesselEngine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) : Behaviour(other), _content(other._content), _viewport(other._viewport), _horizontal(other._horizontal), _vertical(other._vertical) {}

    [[nodiscard]] RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The visible window; unset, the scroll rect's own rectangle.
    [[nodiscard]] RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    [[nodiscard]] bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    [[nodiscard]] bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }

    // 1 when the content is no taller than the view and its bottom lies below the view's.
    [[nodiscard]] float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    [[nodiscard]] Vector2 velocity() const { return _velocity; }
    // Raised with (0, vertical normalised position) when a drag or code moves the content.
    [[nodiscard]] UIEvent<Vector2>& onValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void RemapReferences(const ObjectMap& map) override {
        _content = map.Remap(_content);
        _viewport = map.Remap(_viewport);
    }

private:
    [[nodiscard]] RectTransform* View() const;
    // The content's bottom and top in the view's space, and the view's.
    struct VerticalSpan {
        float contentLow, contentHigh, viewLow, viewHigh;
    };
    [[nodiscard]] bool Span(VerticalSpan& span) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    UIEvent<Vector2> _onValueChanged;
};

} // namespace TesselEngine
