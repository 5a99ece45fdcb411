// The device screen: size in pixels, density and orientation. They start as the launch settings
// give them; tests and the demo may resize the screen while the engine runs (SetResolution) or
// turn the phone (TurnDevice), as a user would.
//
// Orientation: the screen is held in one orientation (SetOrientation with a fixed value turns it
// there at once) or, with AutoRotation, follows the device into each orientation that its
// autorotateTo... setting allows. A turn between portrait and landscape swaps width and height.
//
//   Screen::SetAutorotateToPortraitUpsideDown(false);
//   Screen::SetOrientation(ScreenOrientation::AutoRotation);
//   Screen::TurnDevice(ScreenOrientation::LandscapeRight);    // the screen follows: 2400 x 1080
//   Screen::SetOrientation(ScreenOrientation::Portrait);      // back to portrait, held there
#pragma once

namespace TesselEngine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen final {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Dots per inch; 0 when the device does not report it.
    [[nodiscard]] static float dpi();
    // The orientation the screen shows now (never AutoRotation). A resized screen reads as
    // LandscapeLeft when strictly wider than high, else Portrait.
    [[nodiscard]] static ScreenOrientation orientation();
    // What was asked for last: a fixed orientation or AutoRotation. At start: the orientation shown.
    [[nodiscard]] static ScreenOrientation requestedOrientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Which orientations automatic rotation may turn to; all allowed at start.
    [[nodiscard]] static bool autorotateToPortrait();
    [[nodiscard]] static bool autorotateToPortraitUpsideDown();
    [[nodiscard]] static bool autorotateToLandscapeLeft();
    [[nodiscard]] static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // The screen now has this size; seen from the next read on.
    static void SetResolution(int width, int height);
    // The user holds the device in this orientation (AutoRotation is ignored); the screen
    // follows while it rotates automatically and the orientation is allowed.
    static void TurnDevice(ScreenOrientation deviceOrientation);
    [[nodiscard]] static ScreenOrientation deviceOrientation();
};

} // namespace TesselEngine
