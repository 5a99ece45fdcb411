// What the module knows of its environment: the debug-build flag recorded at start-up and the
// platform it runs on.
#pragma once

#include <atomic>
#include <cstdint>

namespace QuenFramework::Core {

// The runtime platform as the module sees it.
enum class Platform : int32_t {
    Android = 0,
    IOS = 1,
    TesselEditor = 2,  // inside the engine's editor
    Unknown = 3,
};

} // namespace QuenFramework::Core

namespace QuenFramework::Utils {

using Core::Platform;

class EnvUtils final {
public:
    // Set once at start-up from the engine's development-build flag.
    static std::atomic<bool> IsDebugBuild;
    // Nothing sets it; the frame-rate view shows only while it is true.
    static std::atomic<bool> IsShowFps;

    // The engine's runtime platform: the Android and iPhone players, the editor, or Unknown.
    [[nodiscard]] static Platform GetPlatform();
};

} // namespace QuenFramework::Utils
