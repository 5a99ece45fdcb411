/*
 * Derives layout choices from the screen's pixel size and density, and switches the engine's
 * screen orientation, keeping no state of its own.
 */
#include "framework/Utils/DeviceUtils.h"

#include "engine/Platform/SystemInfo.h"
#include "engine/UI/Screen.h"

#include <cmath>

namespace QuenFramework::Utils {

using TesselEngine::Screen;
using TesselEngine::ScreenOrientation;
using TesselEngine::SystemInfo;

// Pixels over dpi give inches, then Pythagoras the diagonal: 1600 x 2560 at 320 dpi is 5 x 8
// inches, about 9.4, so a tablet.
bool DeviceUtils::IsIpad() {
    const float dpi = SystemInfo::ScreenDpi();
    const float width = static_cast<float>(SystemInfo::ScreenWidth()) / dpi;
    const float height = static_cast<float>(SystemInfo::ScreenHeight()) / dpi;
    return std::sqrt(width * width + height * height) >= 7.0f;
}

int DeviceUtils::GetCanvasWidth() { return IsIpad() ? 1620 : 1080; }

bool DeviceUtils::IsLodCanvas() {
    const int width = SystemInfo::ScreenWidth();
    // An integer division by zero would be undefined.
    if (width == 0) return false;
    // 1080 x 1920 gives 1 and is not tall; 1080 x 2400 gives 2 and is.
    return SystemInfo::ScreenHeight() / width > 1;
}

void DeviceUtils::OrientationAutoLandscape(bool isAutoRotation) {
    Screen::SetAutorotateToPortrait(isAutoRotation);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(isAutoRotation);
    Screen::SetAutorotateToLandscapeRight(isAutoRotation);
    Screen::SetOrientation(isAutoRotation ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait);
}

bool DeviceUtils::CutScreenOrientation() {
    // Read before the orientation is set, so the result describes the turn being made.
    const bool toLandscape = Screen::orientation() == ScreenOrientation::Portrait;
    Screen::SetOrientation(toLandscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
    return toLandscape;
}

} // namespace QuenFramework::Utils
