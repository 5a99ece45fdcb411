// The flat widgets that float over the farm's lands, placed once after every frame by the
// farm's per-frame component. The widgets and their placement join with the land overlays;
// until then there is nothing to place.
#pragma once

namespace QuenGame {

class FarmOverlays final {
public:
    // Places every widget over its land (after the frame's updates).
    void UpdatePosition() {}
};

} // namespace QuenGame
