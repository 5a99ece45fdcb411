/*
 * Each Update turns the target's world corners into bounds in the mask's own space, and those
 * bounds become the edge of the hole at the next mesh build. The stored bounds link the steps:
 * _RefreshView computes them, _SetTarget compares them and marks the graphic dirty, and
 * OnPopulateMesh draws from them. Raycasts take another way and ask the target's rectangle
 * directly, so they do not depend on the stored bounds.
 */
#include "uikit/UI/HollowOutMask/HollowOutMask.h"

#include "engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace QuenFramework::UI::HollowOutMask {

using namespace TesselEngine;

namespace {

constexpr float Tolerance = 1e-10f;  // squared distance under which two bounds are the same

// The limit applies to a squared length, so 1e-10 stands for a distance of 0.00001 and no square
// root is needed.
bool Same(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return Vector3::Dot(d, d) < Tolerance;
}

} // namespace

void HollowOutMask::Awake() { _cacheTrans = rectTransform(); }

void HollowOutMask::Update() {
    _canRefresh = true;
    _RefreshView();
}

void HollowOutMask::_RefreshView() {
    if (!_canRefresh) return;
    _canRefresh = false;
    RectTransform* target = _target.Get();
    RectTransform* own = _cacheTrans ? _cacheTrans.Get() : rectTransform();
    if (target == nullptr || own == nullptr) {
        // Zero bounds stand for "no hole": OnPopulateMesh then draws the plain graphic.
        _targetMin = _targetMax = {};
        SetAllDirty();
        return;
    }
    Vector3 min{1e30f, 1e30f, 1e30f};
    Vector3 max{-1e30f, -1e30f, -1e30f};
    // All corners are converted, since the target may be turned against the mask: a square of side
    // 100 turned by 45 degrees gives bounds about 141 wide.
    for (const Vector3& corner : target->GetWorldCorners()) {
        const Vector3 local = own->InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y), std::min(min.z, local.z)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y), std::max(max.z, local.z)};
    }
    _SetTarget(min, max);
}

void HollowOutMask::_SetTarget(Vector3 min, Vector3 max) {
    if (Same(min, _targetMin) && Same(max, _targetMax)) return;
    _targetMin = min;
    _targetMax = max;
    SetAllDirty();
}

bool HollowOutMask::IsRaycastLocationValid(Vector2 screenPoint) const {
    const RectTransform* target = _target.Get();
    if (target == nullptr) return true;
    // The test uses the rectangle for either shape, so with a diamond hole the covered corners let
    // touches through too.
    return !RectTransformUtility::RectangleContainsScreenPoint(*target, screenPoint);
}

bool HollowOutMask::Raycast(Vector2 screenPoint) const { return Graphic::Raycast(screenPoint) && IsRaycastLocationValid(screenPoint); }

void HollowOutMask::OnPopulateMesh(VertexHelper& vh) {
    if (Same(_targetMin, {}) && Same(_targetMax, {})) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    const RectTransform* own = rectTransform();
    const Vector2 pivot = own != nullptr ? own->pivot() : Vector2{0.5f, 0.5f};
    const Vector2 size = own != nullptr ? own->rect().size() : Vector2{};
    // Vertices are relative to the pivot: at pivot.x 0.25 and width 200 the edges lie at -50 and
    // 150.
    const float left = -pivot.x * size.x;
    const float right = (1 - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y;
    const float top = (1 - pivot.y) * size.y;
    const Color32 c = Color32::FromColor(color());
    auto add = [&](float x, float y) { vh.AddVert({x, y, 0}, c, {0, 0}); };
    add(left, top);
    add(right, top);
    add(right, bottom);
    add(left, bottom);
    const Vector3 mn = _targetMin;
    const Vector3 mx = _targetMax;
    if (MShape == mShape::Rhombus) {
        const float midX = mn.x + (mx.x - mn.x) / 2;
        const float midY = mn.y + (mx.y - mn.y) / 2;
        add(midX, mx.y);
        add(mx.x, midY);
        add(midX, mn.y);
        add(mn.x, midY);
    } else {
        add(mn.x, mx.y);
        add(mx.x, mx.y);
        add(mx.x, mn.y);
        add(mn.x, mn.y);
    }
    // Vertices 0..3 are the outer corners and 4..7 the hole's, both clockwise from the top, so
    // each pair of triangles fills one side of the ring. A new shape must add its four points in
    // this order.
    vh.AddTriangle(4, 0, 1);
    vh.AddTriangle(4, 1, 5);
    vh.AddTriangle(5, 1, 2);
    vh.AddTriangle(5, 2, 6);
    vh.AddTriangle(6, 2, 3);
    vh.AddTriangle(6, 3, 7);
    vh.AddTriangle(7, 3, 0);
    vh.AddTriangle(7, 0, 4);
}

} // namespace QuenFramework::UI::HollowOutMask
