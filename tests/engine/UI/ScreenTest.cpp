// The screen's orientation: held where it is asked to be, or following the turned device into
// the orientations automatic rotation allows; a turn across portrait and landscape swaps sides.
#include "engine/UI/Screen.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TesselEngine;

// Walks one running engine through a chain of orientation changes and checks the shown orientation
// and width after each. The cases share the Screen state and run in order, each starting from what
// the one before left, so they can't be reordered or run alone. The flags and the requested
// orientation are read once at the end.
TEST(ScreenOrientation, FollowsTheDeviceOnlyWhileRotatingAutomaticallyAndOnlyWhereAllowed) {
    using O = ScreenOrientation;
    struct Case { const char* name; std::function<void()> act; O shown; int width; };
    // The device turned to portrait in the sixth case is still portrait when the seventh fixes
    // landscape, so the eighth returns to portrait and 1080. The last case shows landscape from
    // 2000 x 1000 although the device is still portrait.
    const Case cases[] = {
        {"starts as launched, the device held the same way", [] {}, O::Portrait, 1080},
        {"held portrait, a turned device changes nothing", [] { Screen::TurnDevice(O::LandscapeLeft); }, O::Portrait, 1080},
        {"automatic rotation follows the device at once", [] { Screen::SetOrientation(O::AutoRotation); }, O::LandscapeLeft, 1920},
        {"a turn to the other landscape keeps the sides", [] { Screen::TurnDevice(O::LandscapeRight); }, O::LandscapeRight, 1920},
        {"a disallowed orientation is not followed",
         [] {
             // Switched off before the turn, so the screen stays at LandscapeRight and 1920 wide.
             Screen::SetAutorotateToPortraitUpsideDown(false);
             Screen::TurnDevice(O::PortraitUpsideDown);
         },
         O::LandscapeRight, 1920},
        {"an allowed one is", [] { Screen::TurnDevice(O::Portrait); }, O::Portrait, 1080},
        {"a fixed orientation turns the screen whatever the device", [] { Screen::SetOrientation(O::LandscapeLeft); }, O::LandscapeLeft, 1920},
        {"asking for automatic rotation again follows the device", [] { Screen::SetOrientation(O::AutoRotation); }, O::Portrait, 1080},
        {"a resized screen reads its orientation from its sides", [] { Screen::SetResolution(2000, 1000); }, O::LandscapeLeft, 2000},
    };
    // The widths in the table come from these sides: 1080 upright, 1920 when swapped.
    LaunchSettings settings;
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    Engine engine(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(Screen::orientation(), c.shown);
        EXPECT_EQ(Screen::width(), c.width);
    }
    // Resizing changed the shown orientation but not the requested one.
    EXPECT_EQ(Screen::requestedOrientation(), O::AutoRotation);
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
}
