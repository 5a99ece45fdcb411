/*
 * Measures and places children in one line. PreferredSize and SetLayout both take the children
 * from LayoutChildren and their sizes from ChildSize, so they agree before any stretching.
 * SetLayout turns sizes into insets through StartOffset and writes them with SetChildAlongAxis:
 * along the main axis the insets run on from child to child, across it each child is aligned by
 * itself.
 */
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "engine/UI/LayoutUtility.h"

#include <algorithm>

namespace TesselEngine {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    if (_childControl[axis]) return LayoutUtility::GetPreferredSize(child, axis);
    const Vector2 size = child.rect().size();
    return axis == 0 ? size.x : size.y;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    const RectOffset pad = padding();
    float total = static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
    float inner = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const float size = ChildSize(*children[i], axis);
        // Spacing counts between children only: three sizes of 50 with spacing 8 give 166. The
        // other axis takes the largest child.
        if (axis == _mainAxis) inner += size + (i > 0 ? _spacing : 0);
        else inner = std::max(inner, size);
    }
    return total + inner;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (self == nullptr) return;
    const auto children = LayoutChildren();
    const Vector2 area = self->rect().size();
    const RectOffset pad = padding();
    // Widths are written before heights are measured, so a preferred height that depends on the
    // width sees the new one.
    for (int axis = 0; axis < 2; ++axis) {
        const float available = (axis == 0 ? area.x - static_cast<float>(pad.horizontal()) : area.y - static_cast<float>(pad.vertical()));
        if (axis == _mainAxis) {
            float required = 0;
            std::vector<float> sizes;
            for (size_t i = 0; i < children.size(); ++i) {
                sizes.push_back(ChildSize(*children[i], axis));
                required += sizes.back() + (i > 0 ? _spacing : 0);
            }
            float extra = 0;
            // Free space is shared equally: children of 100 and 50 with spacing 10 need 160 of 300
            // available, so each grows by 70. Setting required to available then leaves
            // StartOffset no surplus to align.
            if (_childControl[axis] && _forceExpand[axis] && !children.empty() && available > required) {
                extra = (available - required) / static_cast<float>(children.size());
                required = available;
            }
            float at = StartOffset(axis, required);
            for (size_t i = 0; i < children.size(); ++i) {
                const float size = sizes[i] + extra;
                if (_childControl[axis]) SetChildAlongAxis(*children[i], axis, at, size);
                else SetChildAlongAxis(*children[i], axis, at);
                at += size + _spacing;
            }
            continue;
        }
        for (RectTransform* child : children) {
            float size = ChildSize(*child, axis);
            // A child that prefers more than the available space keeps its size and overflows.
            if (_childControl[axis] && _forceExpand[axis]) size = std::max(size, available);
            const float at = StartOffset(axis, size);
            if (_childControl[axis]) SetChildAlongAxis(*child, axis, at, size);
            else SetChildAlongAxis(*child, axis, at);
        }
    }
}

} // namespace TesselEngine
