/*
 * Answers questions about the device mostly from the current engine's settings. Screen size comes
 * from Screen instead, and free disk space is measured on the real file system when the settings
 * give no figure. No state is kept here, so each call sees the settings as they are at that
 * moment.
 */
#include "engine/Platform/SystemInfo.h"

#include "engine/Engine.h"
#include "engine/UI/Screen.h"

#include <filesystem>
#include <system_error>

namespace TesselEngine {

const char* ToString(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Spanish: return "Spanish";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

int SystemInfo::ScreenWidth() { return Screen::width(); }
int SystemInfo::ScreenHeight() { return Screen::height(); }
float SystemInfo::ScreenDpi() { return Engine::Current().Settings().dpi; }
int SystemInfo::SystemMemorySize() { return Engine::Current().Settings().systemMemorySize; }
int64_t SystemInfo::FreeDiskSpaceMB(const std::string& folder) {
    // A set figure wins even when it is 0, and folder is then not looked at.
    if (const auto& fixed = Engine::Current().Settings().freeDiskSpaceMB) return *fixed;
    std::error_code code;
    std::filesystem::path existing = std::filesystem::absolute(folder, code);
    if (code) return 0;
    // Climbs to the nearest existing parent: with only /data present, /data/a/b is measured at
    // /data. A bare root has no relative part, which ends the climb.
    while (!std::filesystem::exists(existing, code)) {
        if (!existing.has_relative_path()) return 0;
        existing = existing.parent_path();
    }
    const auto space = std::filesystem::space(existing, code);
    if (code) return 0;
    // Shifting by 20 divides by 1,048,576 and rounds down, so 5,000,000 bytes give 4.
    return static_cast<int64_t>(space.available >> 20);
}
bool SystemInfo::SupportsTextureFormat(TextureFormat format) {
    if (format == TextureFormat::ASTC_6x6) return Engine::Current().Settings().supportsAstc6x6;
    return true;
}

const std::string& SystemInfo::GraphicsDeviceName() { return Engine::Current().Settings().graphicsDeviceName; }
SystemLanguage SystemInfo::Language() { return Engine::Current().Settings().systemLanguage; }
bool SystemInfo::supportsComputeShaders() { return Engine::Current().Settings().supportsComputeShaders; }
int SystemInfo::processorFrequency() { return Engine::Current().Settings().processorFrequency; }

} // namespace TesselEngine
