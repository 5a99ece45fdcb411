/*
 * Scrolls a content rectangle inside a view by dragging or by a normalised vertical position. A
 * drag start records the pointer and content positions, and each drag event derives a new position
 * from them, clamps it per axis, moves the content and updates the velocity. All edges are
 * compared in the view's local space. Listeners are told only when the content really moved.
 */
#include "engine/UI/ScrollRect.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Time/Time.h"
#include "engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace TesselEngine {

RectTransform* ScrollRect::View() const {
    // Without a viewport the scroll rect's own rectangle is the view; the result is null if that
    // is no RectTransform.
    if (_viewport) return _viewport.Get();
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = View();
    if (eventData.button != PointerEventData::InputButton::Left || !_content || view == nullptr) return;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, _pointerStart);
    _contentStart = _content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = View();
    if (eventData.button != PointerEventData::InputButton::Left || !_content || view == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local)) return;
    // Measured from the start of the drag, not from the last event, so movement lost to clamping
    // does not build up an offset between pointer and content.
    const Vector2 moved = local - _pointerStart;
    Vector2 position = _content->anchoredPosition();
    const Vector2 start = _contentStart;
    // Keep the content over the view: it may move by at most how far it overhangs on each side.
    const Rect viewArea = view->rect();
    auto clampAxis = [&](int axis, float wanted) {
        const auto corners = _content->GetWorldCorners();
        const Vector3 low = view->InverseTransformPoint(corners[0]);
        const Vector3 high = view->InverseTransformPoint(corners[2]);
        const float current = axis == 0 ? position.x : position.y;
        // Subtracting the current position gives where the edge would lie at position 0, so the
        // limits below are absolute positions.
        const float lowEdge = (axis == 0 ? low.x : low.y) - current;
        const float highEdge = (axis == 0 ? high.x : high.y) - current;
        const float viewLow = axis == 0 ? viewArea.xMin() : viewArea.yMin();
        const float viewHigh = axis == 0 ? viewArea.xMax() : viewArea.yMax();
        const float min = viewHigh - highEdge;
        const float max = viewLow - lowEdge;
        // With a view of 0 to 100 and content edges at -200 and 100, min is 0 and max is 200, so a
        // wanted 250 becomes 200. Content smaller than the view, say 0 to 60, gives min 40 above
        // max 0 and is centred at 20; std::clamp must not be called with such crossed limits.
        return min > max ? (min + max) / 2 : std::clamp(wanted, min, max);
    };
    if (_horizontal) position.x = clampAxis(0, start.x + moved.x);
    if (_vertical) position.y = clampAxis(1, start.y + moved.y);
    // Taken before the content moves, as it would be zero afterwards.
    const Vector2 step = position - _content->anchoredPosition();
    _content->SetAnchoredPosition(position);
    // A frame that moves no time still reads as moving, never as at rest.
    const auto dt = static_cast<float>(Time::unscaledDeltaTime());
    _velocity = dt > 0 ? Vector2{step.x / dt, step.y / dt} : step;
    if (step.x != 0 || step.y != 0) _onValueChanged.Invoke({0, verticalNormalizedPosition()});
}

void ScrollRect::OnEndDrag(PointerEventData&) { _velocity = {}; }

bool ScrollRect::Span(VerticalSpan& span) const {
    RectTransform* view = View();
    if (!_content || view == nullptr) return false;
    const auto corners = _content->GetWorldCorners();
    span.contentLow = view->InverseTransformPoint(corners[0]).y;
    span.contentHigh = view->InverseTransformPoint(corners[2]).y;
    const Rect area = view->rect();
    span.viewLow = area.yMin();
    span.viewHigh = area.yMax();
    return true;
}

float ScrollRect::verticalNormalizedPosition() const {
    VerticalSpan span{};
    if (!Span(span)) return 0;
    const float overhang = (span.contentHigh - span.contentLow) - (span.viewHigh - span.viewLow);
    // Content that fits has no range to divide by, so the answer is just one end or the other.
    if (overhang <= 0) return span.viewLow > span.contentLow ? 1.0f : 0.0f;
    // Content from -200 to 100 in a view of 0 to 100 overhangs by 200 and gives 200 / 200 = 1, the
    // top; with both lower edges aligned the result is 0.
    return (span.viewLow - span.contentLow) / overhang;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    VerticalSpan span{};
    if (!Span(span)) return;
    const float overhang = (span.contentHigh - span.contentLow) - (span.viewHigh - span.viewLow);
    // The inverse of the getter: value 1 with an overhang of 200 puts the content's lower edge 200
    // below the view's. Content that fits is aligned to the lower edge whatever the value. The
    // value is not clamped, so 1.5 scrolls past the top.
    const float wantedLow = span.viewLow - value * std::max(overhang, 0.0f);
    const float shift = wantedLow - span.contentLow;
    if (shift == 0) return;
    Vector2 position = _content->anchoredPosition();
    position.y += shift;
    _content->SetAnchoredPosition(position);
    _onValueChanged.Invoke({0, verticalNormalizedPosition()});
}

} // namespace TesselEngine
