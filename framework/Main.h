// Start-up and teardown of the module. The engine calls Load before the first scene each time it
// starts inside the host process: the first load builds everything, a later load only restarts
// what teardown stopped.
#pragma once

#include "engine/Scenes/Scene.h"
#include "framework/CrashReportSettings.h"

namespace QuenFramework {

class Main final {
public:
    Main() = delete;

    static void Load(const CrashReportSettings& crashReport = {});
    static void RegisterGlobalManagers();
    static void Unloaded();
    // The engine's scene notifications.
    static void OnSceneLoaded(TesselEngine::Scene scene, TesselEngine::LoadSceneMode mode);
    static void OnSceneUnloaded(TesselEngine::Scene scene);
    static void OnLowMemory();
};

} // namespace QuenFramework
