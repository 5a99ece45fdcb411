/*
 * Works out a UI element's rectangle and local position from its anchors, pivot, size delta and
 * anchored position. Nothing is cached: rect() asks the parent's rect(), and so on up the chain,
 * so a changed parent counts at the next call. The setters run the same formulas backwards and
 * store only offsets relative to the current parent.
 */
#include "engine/Objects/RectTransform.h"

namespace TesselEngine {

namespace {

// Null for a plain Transform parent as well as for none; callers then take a parent size of zero.
const RectTransform* ParentRect(const Transform& t) { return dynamic_cast<const RectTransform*>(t.parent()); }

} // namespace

Rect RectTransform::rect() const {
    const RectTransform* parent = ParentRect(*this);
    const Vector2 parentSize = parent != nullptr ? parent->rect().size() : Vector2{};
    const Vector2 size = Vector2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    // Puts the pivot at the local origin: size 100 with pivot 0.5 spans -50 to 50.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 current = offsetMax();
    const Vector2 change{value.x - current.x, value.y - current.y};
    _sizeDelta = {_sizeDelta.x + change.x, _sizeDelta.y + change.y};
    // Growing by 10 with pivot 0.5 moves the pivot by 5, which leaves the lower left corner in
    // place.
    _anchoredPosition = {_anchoredPosition.x + change.x * _pivot.x, _anchoredPosition.y + change.y * _pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect(*this);
    const Vector2 parentSize = parent != nullptr ? parent->rect().size() : Vector2{};
    if (axis == 0) {
        // Parent width 200, anchors 0 to 1 and size 150 give a delta of -50.
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
        return;
    }
    _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& corner : corners) corner = TransformPoint(corner);
    return corners;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(*this);
    if (parent == nullptr) return {};
    const Rect parentRect = parent->rect();
    const Vector2 anchor = Vector2::Lerp(_anchorMin, _anchorMax, _pivot);
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Vector3 RectTransform::localPosition() const {
    const Vector2 at = AnchorReference() + _anchoredPosition;
    return {at.x, at.y, _localZ};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    _anchoredPosition = Vector2{position.x, position.y} - AnchorReference();
    _localZ = position.z;
}

} // namespace TesselEngine
