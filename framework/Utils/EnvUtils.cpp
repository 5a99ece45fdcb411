/*
 * Holds the process-wide environment flags, both false until set, and maps the engine's runtime
 * platform to the module's own enumeration.
 */
#include "framework/Utils/EnvUtils.h"

#include "engine/Platform/Application.h"

namespace QuenFramework::Utils {

std::atomic<bool> EnvUtils::IsDebugBuild{false};
std::atomic<bool> EnvUtils::IsShowFps{false};

Platform EnvUtils::GetPlatform() {
    using TesselEngine::RuntimePlatform;
    switch (TesselEngine::Application::Platform()) {
    case RuntimePlatform::Android: return Platform::Android;
    case RuntimePlatform::IPhonePlayer: return Platform::IOS;
    case RuntimePlatform::Editor: return Platform::TesselEditor;
    case RuntimePlatform::LinuxPlayer: return Platform::Unknown;
    }
    // Reached only if the engine reports a value outside the cases above.
    return Platform::Unknown;
}

} // namespace QuenFramework::Utils
