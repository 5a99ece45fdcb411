// The device screen: size in pixels and density, as the launch settings give them.
#pragma once

namespace TesselEngine {

class Screen final {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Dots per inch; 0 when the device does not report it.
    [[nodiscard]] static float dpi();
};

} // namespace TesselEngine
