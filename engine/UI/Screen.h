// The device screen: size in pixels and density. They start as the launch settings give them;
// tests and the demo may turn or resize the screen while the engine runs (SetResolution), as a
// user turning the phone would.
#pragma once

namespace TesselEngine {

enum class ScreenOrientation { Portrait, LandscapeLeft };

class Screen final {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Dots per inch; 0 when the device does not report it.
    [[nodiscard]] static float dpi();
    // Landscape when strictly wider than high.
    [[nodiscard]] static ScreenOrientation orientation();
    // The screen now has this size (a turn swaps the two); seen from the next read on.
    static void SetResolution(int width, int height);
};

} // namespace TesselEngine
