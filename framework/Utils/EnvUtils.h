// What the module knows of its environment: the debug-build flag recorded at start-up and the
// platform it runs on.
#pragma once

#include <atomic>

namespace QuenFramework::Utils {

enum class Platform { Android = 0, IOS = 1, TesselEditor = 2, Unknown = 3 };

class EnvUtils final {
public:
    // Set once at start-up from the engine's development-build flag.
    static std::atomic<bool> IsDebugBuild;
    // Nothing sets it; the frame-rate view shows only while it is true.
    static std::atomic<bool> IsShowFps;

    [[nodiscard]] static Platform GetPlatform();
};

} // namespace QuenFramework::Utils
