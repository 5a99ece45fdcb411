// What the device reports about itself: screen, memory, disk, GPU and language. Every figure
// comes from the running engine's launch settings, so tests and the demo choose the device.
#pragma once

#include "engine/Platform/LaunchSettings.h"

#include <cstdint>
#include <string>

namespace TesselEngine {

[[nodiscard]] const char* ToString(SystemLanguage language);

enum class TextureFormat { RGBA32, ASTC_6x6 };

class SystemInfo final {
public:
    // Screen size in pixels and its dots per inch.
    [[nodiscard]] static int ScreenWidth();
    [[nodiscard]] static int ScreenHeight();
    [[nodiscard]] static float ScreenDpi();

    // Installed memory in megabytes.
    [[nodiscard]] static int SystemMemorySize();
    // Free space in megabytes of the storage that holds folder (which need not exist yet: its
    // nearest existing parent is measured); 0 when nothing of the path exists.
    [[nodiscard]] static int64_t FreeDiskSpaceMB(const std::string& folder);
    [[nodiscard]] static const std::string& GraphicsDeviceName();
    [[nodiscard]] static SystemLanguage Language();
    [[nodiscard]] static bool SupportsTextureFormat(TextureFormat format);
    [[nodiscard]] static bool supportsComputeShaders();
    // In MHz.
    [[nodiscard]] static int processorFrequency();
};

} // namespace TesselEngine
