/*
 * Answers size queries for one rectangle on one axis, where 0 means width and any other value
 * means height. An enabled LayoutElement is asked first, and a negative value in it counts as no
 * wish. Only then is the size taken from the content, and the minimum bounds the preferred size
 * from below in both cases.
 */
#include "engine/UI/LayoutUtility.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/Text.h"

#include <algorithm>

namespace TesselEngine {

namespace {

const LayoutElement* Element(const RectTransform& rect) {
    auto* element = rect.GetComponent<LayoutElement>();
    // A disabled element is treated like an absent one, so its sizes and its ignoreLayout flag
    // both lose effect.
    return element != nullptr && element->enabled() ? element : nullptr;
}

// What the object's content asks for, without explicit wishes.
float ContentSize(const RectTransform& rect, int axis) {
    // The largest request wins: a group asking for 120 beside a text asking for 90 gives 120.
    float size = 0;
    if (auto* group = rect.GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) size = std::max(size, group->PreferredSize(axis));
    if (auto* text = rect.GetComponent<Text>(); text != nullptr && text->enabled()) {
        size = std::max(size, axis == 0 ? text->preferredWidth() : text->preferredHeight());
    }
    if (auto* image = rect.GetComponent<Image>(); image != nullptr && image->enabled() && image->sprite() != nullptr) {
        size = std::max(size, axis == 0 ? image->sprite()->rect.width : image->sprite()->rect.height);
    }
    return size;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    const LayoutElement* element = Element(rect);
    if (element != nullptr) {
        const float wish = axis == 0 ? element->minWidth : element->minHeight;
        if (wish >= 0) return wish;
    }
    return 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float minimum = GetMinSize(rect, axis);
    const LayoutElement* element = Element(rect);
    if (element != nullptr) {
        const float wish = axis == 0 ? element->preferredWidth : element->preferredHeight;
        // A preferred width of 50 with a minimum of 80 yields 80. A wish of 0 is explicit too and
        // keeps the content from being measured.
        if (wish >= 0) return std::max(wish, minimum);
    }
    return std::max(ContentSize(rect, axis), minimum);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = Element(rect);
    return element != nullptr && element->ignoreLayout;
}

} // namespace TesselEngine
