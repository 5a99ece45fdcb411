// The running application as the engine reports it: platform, build flag, folders,
// reachability, and the low-memory and unload notifications.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Platform/LaunchSettings.h"

#include <string>

namespace TesselEngine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

[[nodiscard]] const char* ToString(NetworkReachability reachability);

class Application final {
public:
    [[nodiscard]] static RuntimePlatform Platform();
    [[nodiscard]] static bool IsDebugBuild();
    [[nodiscard]] static const std::string& DataPath();
    [[nodiscard]] static const std::string& PersistentDataPath();
    [[nodiscard]] static const std::string& StreamingAssetsPath();
    [[nodiscard]] static const std::string& TemporaryCachePath();

    // The reachability the device reports now; tests and the demo set it.
    [[nodiscard]] static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Raised when the device runs low on memory (tests raise it through SimulateLowMemory).
    static Event<>& LowMemory();
    static void SimulateLowMemory();

    // Unloads the engine's content while the process goes on: at the end of the frame every
    // loaded scene (the persistent one included) is unloaded, each with its scene-unloaded
    // notification, the last thing this does; scenes may be loaded again afterwards.
    static void Unload();
    // The device sent the app to the background (true) or back (false): every active and
    // enabled behaviour gets OnApplicationPause (tests and the demo call this).
    static void SimulateApplicationPause(bool paused);

    // The frame rate the application asks the device for (-1: the platform's default). The
    // frame loop is stepped by its driver; this is what a driver running in real time reads.
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int rate);
};

} // namespace TesselEngine
