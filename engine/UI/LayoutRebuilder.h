// Layout of one rectangle on demand, outside the frame's canvas-layout phase: at once (the
// size fitters, then the layout groups of the rectangle and everything under it, shallow objects
// first, as the frame's rebuild runs them), or marked so that the next canvas-layout phase redoes
// it together with the layout groups above it that place it.
//
//   LayoutRebuilder::ForceRebuildLayoutImmediate(*content);   // sizes and places now
//   LayoutRebuilder::MarkLayoutForRebuild(*content);          // in this frame's layout phase
#pragma once

namespace TesselEngine {

class RectTransform;

class LayoutRebuilder final {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace TesselEngine
