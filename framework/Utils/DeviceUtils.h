// Questions about the device's screen that choose the UI layout (tablet canvas, tall screens).
// Main thread only, like the screen they read.
#pragma once

namespace QuenFramework::Utils {

class DeviceUtils final {
public:
    // The screen diagonal is at least 7 inches.
    [[nodiscard]] static bool IsIpad();
    // Width of the UI reference canvas: 1620 on tablets, else 1080.
    [[nodiscard]] static int GetCanvasWidth();
    // The screen is at least twice as high as wide (integer quotient above 1).
    [[nodiscard]] static bool IsLodCanvas();
    // On: the screen rotates with the device between portrait and both landscapes, never to
    // portrait upside-down. Off: those rotations are disallowed and the screen is held in portrait.
    static void OrientationAutoLandscape(bool isAutoRotation);
    // From portrait to landscape-left, from any other orientation to portrait. True when the
    // screen now turns to landscape; the caller sends the matching usage tag, since the log
    // server lives above the framework.
    static bool CutScreenOrientation();
};

} // namespace QuenFramework::Utils
