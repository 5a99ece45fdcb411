/*
 * Spreads the active rect children of its object around a circle, either on demand through
 * RefreshAll or from Update while isAutoRefresh is on. Collect must run before Layout, which sizes
 * and places whatever the list holds by index.
 */
#include "uikit/Framework/UI/_UIScrollView/SimpleCricleLayout.h"

#include <cmath>
#include <numbers>

namespace Framework::UI::_UIScrollView {

using namespace TesselEngine;

// Moves nothing by itself: the new angle shows at the next Update with isAutoRefresh on, or at the
// next RefreshAll.
void SimpleCricleLayout::SetStartAngle(float value) {
    mStartAngle = value;
    _isChanged = true;
}

void SimpleCricleLayout::SetAngle(float value) {
    angle = value;
    _isChanged = true;
}

void SimpleCricleLayout::RefreshAll() {
    Collect();
    Layout();
}

// With radius 130 and both angles 30, index 0 lies at 30 degrees, about (112.6, 65), and index 2
// at 90 degrees, about (0, 130).
Vector2 SimpleCricleLayout::GerCurPosByIndex(int index) const {
    const float theta = (angle * static_cast<float>(index) + mStartAngle) * std::numbers::pi_v<float> / 180.0f;
    return {radius * std::cos(theta), radius * std::sin(theta)};
}

void SimpleCricleLayout::Update() {
    if (!isAutoRefresh) return;
    Collect();
    if (_isChanged) {
        Layout();
        return;
    }
    const auto count = static_cast<int>(listRect.size());
    if (count == _lastCheckCount) return;
    _lastCheckCount = count;
    _isChanged = true;
    Layout();
}

void SimpleCricleLayout::Collect() {
    listRect.clear();
    tempListRect.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        Transform* child = transform()->GetChild(i);
        // Skipped children take no index, so the ones after them close the gap.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child)) tempListRect.emplace_back(rect);
    }
    listRect.swap(tempListRect);
}

void SimpleCricleLayout::Layout() {
    for (size_t i = 0; i < listRect.size(); ++i) {
        RectTransform* rect = listRect[i].Get();
        if (rect == nullptr) continue;
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition(GerCurPosByIndex(static_cast<int>(i)));
    }
}

} // namespace Framework::UI::_UIScrollView
