// What a rectangle asks of a layout: its minimum and preferred size per axis, from the layout
// components on its object (a LayoutElement's explicit values win, then a layout group's, a
// label's text, an image's sprite); a rectangle without any asks for nothing (0).
#pragma once

namespace TesselEngine {

class RectTransform;

class LayoutUtility final {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform& rect, int axis);
    [[nodiscard]] static float GetPreferredSize(const RectTransform& rect, int axis);
    // A LayoutElement with ignoreLayout takes no part in its parent's layout group.
    [[nodiscard]] static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace TesselEngine
