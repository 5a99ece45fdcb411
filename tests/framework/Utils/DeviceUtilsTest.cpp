// Device questions answered from the launch settings: layout by screen, quality by memory and
// chip, platform mapping.
#include "engine/Engine.h"
#include "framework/Utils/DeviceUtils.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/QualityUtils.h"

#include "engine/UI/Screen.h"

#include <gtest/gtest.h>

using namespace QuenFramework::Utils;
using TesselEngine::LaunchSettings;
using TesselEngine::RuntimePlatform;

TEST(DeviceUtils, ChoosesTheCanvasByScreenSize) {
    struct Case { const char* name; int width, height; float dpi; bool ipad, lod; };
    // A tablet has a diagonal of at least 7 inches, in pixels divided by dpi: 1536 by 2048 gives
    // 2560 / 264, about 9.7, while the first phone gives about 5. The tall canvas needs a height
    // of at least twice the width, and a zero width counts as not tall.
    const Case cases[] = {
        {"phone", 1080, 1920, 440, false, false},
        {"tall phone", 1080, 2400, 400, false, true},
        {"exactly twice as high", 1000, 2000, 400, false, true},
        {"just under twice", 1000, 1999, 400, false, false},
        {"tablet", 1536, 2048, 264, true, false},
        {"7 inch diagonal", 0, 700, 100, true, false},
        {"just under 7 inches", 0, 699, 100, false, false},
        {"zero width", 0, 1920, 440, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchSettings settings;
        settings.screenWidth = c.width;
        settings.screenHeight = c.height;
        settings.dpi = c.dpi;
        // Screen size and dpi are taken from the launch settings, so every row needs an Engine of
        // its own.
        TesselEngine::Engine engine(settings);
        EXPECT_EQ(DeviceUtils::IsIpad(), c.ipad);
        EXPECT_EQ(DeviceUtils::GetCanvasWidth(), c.ipad ? 1620 : 1080);
        EXPECT_EQ(DeviceUtils::IsLodCanvas(), c.lod);
    }
}

// With automatic landscape on, the screen follows the device into both landscapes and back to
// portrait, never upside-down; off, it returns to portrait and stays there whatever the device does.
TEST(DeviceUtils, OrientationAutoLandscapeLetsTheScreenFollowTheDeviceOrHoldsItInPortrait) {
    using TesselEngine::Screen;
    using O = TesselEngine::ScreenOrientation;
    LaunchSettings settings;
    settings.screenWidth = 1080;
    settings.screenHeight = 2400;
    // One Engine serves all the rows, which form a sequence: each starts from the orientation the
    // row before left behind. The upside-down row shows LandscapeLeft only because the device was
    // turned left just before, so the rows can't be reordered.
    TesselEngine::Engine engine(settings);
    struct Case { const char* name; bool autoLandscape; O device; O shown; int width; };
    const Case cases[] = {
        {"on, held upright", true, O::Portrait, O::Portrait, 1080},
        {"on, turned left", true, O::LandscapeLeft, O::LandscapeLeft, 2400},
        {"on, upside down keeps the last allowed one", true, O::PortraitUpsideDown, O::LandscapeLeft, 2400},
        {"on, turned right", true, O::LandscapeRight, O::LandscapeRight, 2400},
        {"off while turned: back to portrait", false, O::LandscapeRight, O::Portrait, 1080},
        {"off, turned left", false, O::LandscapeLeft, O::Portrait, 1080},
        {"on again while turned: follows at once", true, O::LandscapeLeft, O::LandscapeLeft, 2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device turns before the setting is applied, so a row that switches the setting has
        // to act on a device already turned, without waiting for another turn.
        Screen::TurnDevice(c.device);
        DeviceUtils::OrientationAutoLandscape(c.autoLandscape);
        // The requested orientation is the mode asked for, AutoRotation or Portrait. What the
        // screen really shows is checked separately below.
        EXPECT_EQ(Screen::requestedOrientation(), c.autoLandscape ? O::AutoRotation : O::Portrait);
        EXPECT_EQ(Screen::autorotateToPortrait(), c.autoLandscape);
        EXPECT_EQ(Screen::autorotateToLandscapeLeft(), c.autoLandscape);
        EXPECT_EQ(Screen::autorotateToLandscapeRight(), c.autoLandscape);
        EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
        EXPECT_EQ(Screen::orientation(), c.shown);
        EXPECT_EQ(Screen::width(), c.width);
        // The two sides swap when the screen turns, so a width of 1080 means portrait with a
        // height of 2400, and otherwise the height is 1080.
        EXPECT_EQ(Screen::height(), c.width == 1080 ? 2400 : 1080);
    }
}

TEST(EnvUtils, MapsTheRuntimePlatform) {
    struct Case { RuntimePlatform runtime; Platform want; };
    // A runtime platform without a counterpart of its own, such as the Linux player, maps to
    // Unknown and raises no error.
    const Case cases[] = {
        {RuntimePlatform::Android, Platform::Android},
        {RuntimePlatform::IPhonePlayer, Platform::IOS},
        {RuntimePlatform::Editor, Platform::TesselEditor},
        {RuntimePlatform::LinuxPlayer, Platform::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.runtime));
        LaunchSettings settings;
        settings.platform = c.runtime;
        TesselEngine::Engine engine(settings);
        EXPECT_EQ(EnvUtils::GetPlatform(), c.want);
    }
}

TEST(QualityUtils, DefaultQualityFollowsMemoryOnAndroidAndTheChipOnIOS) {
    using Level = QualityUtils::QualityLevel;
    struct Case { const char* name; RuntimePlatform platform; int memory; const char* gpu; QualityUtils::QualityInfo want; };
    // The Android limits are exclusive: more than 7168 MB gives the top level, more than 3072 MB
    // the middle one. On iOS the number after the A decides: 7 is low, 8 to 10 middle at 30
    // frames, 11 and 12 middle at 60, and 13 the top. A name without a plain number there also
    // gets the top level, and so does the editor, whatever its memory.
    const Case cases[] = {
        {"android 8 GB", RuntimePlatform::Android, 8192, "", {Level::Height, 60}},
        {"android 7169 MB", RuntimePlatform::Android, 7169, "", {Level::Height, 60}},
        {"android 7168 MB", RuntimePlatform::Android, 7168, "", {Level::Middle, 30}},
        {"android 3073 MB", RuntimePlatform::Android, 3073, "", {Level::Middle, 30}},
        {"android 3072 MB", RuntimePlatform::Android, 3072, "", {Level::Low, 30}},
        {"A7", RuntimePlatform::IPhonePlayer, 0, "Apple A7 GPU", {Level::Low, 30}},
        {"A8", RuntimePlatform::IPhonePlayer, 0, "Apple A8 GPU", {Level::Middle, 30}},
        {"A10", RuntimePlatform::IPhonePlayer, 0, "Apple A10 GPU", {Level::Middle, 30}},
        {"A11", RuntimePlatform::IPhonePlayer, 0, "Apple A11 GPU", {Level::Middle, 60}},
        {"A12", RuntimePlatform::IPhonePlayer, 0, "Apple A12 GPU", {Level::Middle, 60}},
        {"A13", RuntimePlatform::IPhonePlayer, 0, "Apple A13 GPU", {Level::Height, 60}},
        {"no chip number", RuntimePlatform::IPhonePlayer, 0, "Apple GPU", {Level::Height, 60}},
        {"digits not after A", RuntimePlatform::IPhonePlayer, 0, "Apple M1", {Level::Height, 60}},
        {"dotted number", RuntimePlatform::IPhonePlayer, 0, "Apple A9.1", {Level::Height, 60}},
        {"editor", RuntimePlatform::Editor, 1024, "", {Level::Height, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchSettings settings;
        settings.platform = c.platform;
        // Rows set both memory and chip name although a platform looks at only one of them: the
        // iOS rows pass with a memory of 0, the Android rows with an empty name.
        settings.systemMemorySize = c.memory;
        settings.graphicsDeviceName = c.gpu;
        TesselEngine::Engine engine(settings);
        const auto got = QualityUtils::DefaultQuality();
        // Level and frame rate are compared one by one because they vary independently: A10 and
        // A11 share a level and differ only in frames.
        EXPECT_EQ(got.QualityLevel, c.want.QualityLevel);
        EXPECT_EQ(got.Fps, c.want.Fps);
    }
}
