/*
 * Holds what layout groups share: when to rebuild, which children take part and how one child is
 * placed. SetDirty queues an active group with CanvasUpdateRegistry, and Rebuild answers the
 * Layout stage by calling SetLayout. A layout then combines LayoutChildren, StartOffset and
 * SetChildAlongAxis, with insets measured from the left or top edge.
 */
#include "engine/UI/LayoutGroup.h"

#include "engine/Objects/GameObject.h"
#include "engine/UI/LayoutUtility.h"

namespace TesselEngine {

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

void LayoutGroup::LateUpdate() {
    const int count = transform()->childCount();
    // An unchanged count returns early, so this poll does not queue a rebuild every frame.
    if (count == _lastChildCount) return;
    _lastChildCount = count;
    SetDirty();
}

void LayoutGroup::Rebuild(CanvasUpdate executing) {
    // Activity is checked again because the group may have been disabled since it was queued.
    if (executing == CanvasUpdate::Layout && isActiveAndEnabled()) SetLayout();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        auto* rect = dynamic_cast<RectTransform*>(child->transform());
        if (rect == nullptr || LayoutUtility::IgnoresLayout(*rect)) continue;
        children.push_back(rect);
    }
    return children;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const RectTransform* rect = rectTransform();
    const float available = rect != nullptr ? (axis == 0 ? rect->rect().width : rect->rect().height) : 0;
    const auto paddingStart = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    const auto paddingTotal = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const auto anchor = static_cast<int>(_childAlignment);
    // Column 0 left / centre / right; row 0 upper / middle / lower.
    const int place = axis == 0 ? anchor % 3 : anchor / 3;
    const float surplus = available - paddingTotal - requiredSpace;
    // Width 200 with padding 10 on both sides and 100 required leaves a surplus of 80, so places
    // 0, 1 and 2 give 10, 50 and 90. A negative surplus makes centred content overflow both sides
    // equally.
    return paddingStart + surplus * static_cast<float>(place) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset) {
    // The size is read before the anchors move, since moving them can change the rect of a
    // stretched child.
    const Vector2 size = child.rect().size();
    SetChildAlongAxis(child, axis, inset, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset, float size) {
    Vector2 anchorMin = child.anchorMin();
    Vector2 anchorMax = child.anchorMax();
    Vector2 delta = child.sizeDelta();
    Vector2 position = child.anchoredPosition();
    if (axis == 0) {
        // Both anchors go to one edge so that the size delta is the size itself; the other axis is
        // written back unchanged.
        anchorMin.x = anchorMax.x = 0;
        delta.x = size;
        position.x = inset + size * child.pivot().x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        delta.y = size;
        // The anchor is at the top and y grows upwards, so inset 20, size 40 and pivot 0.5 give
        // -40.
        position.y = -inset - size * (1 - child.pivot().y);
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(position);
}

} // namespace TesselEngine
