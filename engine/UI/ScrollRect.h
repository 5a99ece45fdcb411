// A plain scroll area: a drag moves its content with the finger along the enabled axes,
// clamped so that the content never leaves the viewport's edges (no inertia, no recycling).
//
//   rect->SetContent(content);
//   rect->SetHorizontal(false);   // vertical only
#pragma once

#include "engine/EventSystem/DragHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"

namespace TesselEngine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    [[nodiscard]] RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The visible window; unset, the scroll rect's own rectangle.
    [[nodiscard]] RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    [[nodiscard]] bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    [[nodiscard]] bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void RemapReferences(const ObjectMap& map) override {
        _content = map.Remap(_content);
        _viewport = map.Remap(_viewport);
    }

private:
    [[nodiscard]] RectTransform* View() const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    Vector2 _pointerStart;
    Vector2 _contentStart;
};

} // namespace TesselEngine
