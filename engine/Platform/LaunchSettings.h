// What the engine is launched with: platform, build flags, folders, screen. The demo and the
// tests choose these; nothing is read from the real device.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace TesselEngine {

enum class RuntimePlatform { Android, IPhonePlayer, Editor, LinuxPlayer };

// The device's language as the system reports it.
enum class SystemLanguage { Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, French, German, Spanish };

struct LaunchSettings {
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isDebugBuild = false;
    // Root under which the default folders are made when the folder fields are empty. Left
    // empty, the engine makes a temporary root of its own and removes it when it ends.
    std::string rootFolder;
    std::string dataPath;
    std::string persistentDataPath;
    std::string streamingAssetsPath;
    std::string temporaryCachePath;
    // The Android host activity's internal files folder.
    std::string androidFilesDir;
    // The integer extras of the host activity's launch intent ("ServerPort": the bridge port).
    std::map<std::string, int> androidIntentIntExtras;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 440;
    // Device figures: memory in MB, free disk space in MB, the GPU's name, the system language.
    // Free disk space unset: measured on the file system that holds the folder asked about.
    int systemMemorySize = 6144;
    std::optional<int64_t> freeDiskSpaceMB;
    std::string graphicsDeviceName = "Tessel Virtual GPU";
    // Whether the GPU samples ASTC 6x6 compressed textures (arm64 phones do).
    bool supportsAstc6x6 = true;
    // Whether the GPU runs compute shaders, and the processor's frequency in MHz.
    bool supportsComputeShaders = true;
    int processorFrequency = 2400;
    SystemLanguage systemLanguage = SystemLanguage::ChineseSimplified;
    // Folder of the built-in resources; empty means the one shipped with the build.
    std::string builtinResourcesFolder;
    // Virtual clock (tests): time moves only when the engine is stepped.
    bool virtualClock = true;
    double fixedDeltaTime = 0.02;
    // Seed of the engine's one random source (Random).
    uint32_t randomSeed = 20240601;
};

} // namespace TesselEngine
