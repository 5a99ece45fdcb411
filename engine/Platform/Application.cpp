/*
 * Gives static access to facts about the running application. Platform, build flag and folders
 * come from the current engine's settings, while reachability and the low-memory event are
 * process-wide and so shared by every engine in the process.
 */
#include "engine/Platform/Application.h"

#include "engine/Engine.h"

#include <atomic>

namespace TesselEngine {

namespace {

// Atomic, so one thread may set it while another reads.
std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};

} // namespace

const char* ToString(NetworkReachability value) {
    switch (value) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

RuntimePlatform Application::Platform() { return Engine::Current().Settings().platform; }
bool Application::IsDebugBuild() { return Engine::Current().Settings().isDebugBuild; }
const std::string& Application::DataPath() { return Engine::Current().Settings().dataPath; }
const std::string& Application::PersistentDataPath() { return Engine::Current().Settings().persistentDataPath; }
const std::string& Application::StreamingAssetsPath() { return Engine::Current().Settings().streamingAssetsPath; }
const std::string& Application::TemporaryCachePath() { return Engine::Current().Settings().temporaryCachePath; }

NetworkReachability Application::InternetReachability() { return reachability.load(); }
void Application::SetInternetReachability(NetworkReachability value) { reachability.store(value); }

Event<>& Application::LowMemory() {
    // Built on the first call, so it is ready even for code that subscribes during static
    // initialisation.
    static Event<> event;
    return event;
}

void Application::SimulateLowMemory() { LowMemory().Raise(); }

} // namespace TesselEngine
